#!/usr/bin/env bash
# windows_test.sh BUILD: the Windows form under Wine. The demo's Windows bundle
# (tsumugi-arc bundle --windows) is unpacked and its tsumugi.exe plays the demo headless under
# Wine with screenshots at a dozen frames and --dump-vars; both must equal the native engine's
# byte for byte. Then tsumugi.exe opens a real window on a virtual X server, and the screen must
# show the title there. Exits 77 (skipped) without Wine or the Windows build.
set -euo pipefail
build=$(realpath "$1")
wine=/usr/lib/wine/wine64
exe=$build/windows/src/tsumugi.exe
if [ ! -x "$wine" ] || [ ! -f "$exe" ]; then
  echo "skipped: needs wine64 and the Windows build ($exe)"
  exit 77
fi
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d "$build/windows-test.XXXXXX")
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  WINEPREFIX=$work/prefix "${wine%/*}/wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A prefix of its own; no Mono or Gecko (their installers would ask for a download).
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

"$build/tools/arc/tsumugi-arc" bundle --windows "$build/demo" "$work/tsumugi-demo.zip" >/dev/null || fail "tsumugi-arc bundle --windows"
python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; z.extractall(sys.argv[2])' \
  "$work/tsumugi-demo.zip" "$work/win" || fail "the bundle does not unpack"
bundle=$work/win/tsumugi-demo
[ -f "$bundle/tsumugi.exe" ] && [ -f "$bundle/game/Script.arc" ] && [ -f "$bundle/fonts/ipag.ttf" ] || fail "the bundle lacks a part"
mkdir -p "$work/native"
cp -r "$bundle/game" "$work/native/game"

# The same autoplay in both engines: the frames cover the title, the story's pages, choices and
# transitions (the screenshots and the variables land in the game folder).
frames=(30 90 160 240 330 420 520 640 760 900 1100 1400)
shots=()
for f in "${frames[@]}"; do shots+=(--screenshot "$f:shot$f.png"); done
args=(--headless --frames 1500 --autoplay=1 --dump-vars vars.txt "${shots[@]}")
"$build/src/tsumugi" "${args[@]}" "$work/native/game" >"$work/native.log" 2>&1 || { tail "$work/native.log"; fail "the native run"; }
# Opened without a game folder, the bundle's engine plays the game beside it.
(cd "$work" && timeout 300 "$wine" "$bundle/tsumugi.exe" "${args[@]}" >"$work/wine.log" 2>&1) \
  || { tail -20 "$work/wine.log"; fail "tsumugi.exe under Wine"; }
for f in "${frames[@]}"; do
  [ -f "$bundle/game/shot$f.png" ] || { tail "$work/wine.log"; fail "tsumugi.exe wrote no screenshot at frame $f"; }
  cmp -s "$work/native/game/shot$f.png" "$bundle/game/shot$f.png" || fail "the screenshots of frame $f differ"
done
tr -d '\r' <"$bundle/game/vars.txt" | cmp -s - "$work/native/game/vars.txt" || fail "--dump-vars differs"

# A real window: the title on a virtual X server's screen. The prefix's desktop process of the
# headless runs (made without a display) is ended first, so that Wine opens the X display.
"${wine%/*}/wineserver" -k 2>/dev/null || true
"${wine%/*}/wineserver" -w 2>/dev/null || true
if command -v Xvfb >/dev/null && command -v xwd >/dev/null; then
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 number <&"$fd" || fail "Xvfb did not start"
  export DISPLAY=:$number
  (cd "$work" && timeout 120 "$wine" "$bundle/tsumugi.exe" --frames 400 >"$work/window.log" 2>&1 &)
  shown=0
  for _ in $(seq 60); do
    sleep 1
    xwd -root -silent >"$work/screen.xwd" 2>/dev/null || continue
    if python3 - "$work/screen.xwd" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
header, width, height, bpp, line = h[0], h[4], h[5], h[11], h[12]
ncolours = h[19]
pixels = data[header + ncolours * 12:]
step = bpp // 8
colours, lit = set(), 0
for y in range(0, height, 4):
    row = pixels[y * line:(y + 1) * line]
    for x in range(0, width, 4):
        p = row[x * step:(x + 1) * step]
        if any(p[:3]):
            lit += 1
            colours.add(bytes(p[:3]))
# The title fills an 800x600 window with a picture of many colours.
sys.exit(0 if lit > 20000 and len(colours) > 200 else 1)
PY
    then shown=1; break; fi
  done
  [ "$shown" = 1 ] || { tail -20 "$work/window.log"; fail "no title showed in a real window"; }
fi
echo "windows: the bundle's tsumugi.exe under Wine equals the native engine at ${#frames[@]} frames and shows the title in a window"
