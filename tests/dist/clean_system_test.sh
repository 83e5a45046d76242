#!/usr/bin/env bash
# clean_system_test.sh BUILD: the game bundle and the .deb on a clean Debian system, one that has
# never seen a developer package: a minbase chroot made with debootstrap from the same package
# registry as this machine (made once per build tree and cached there, with the packages apt
# fetches; each run unpacks a fresh copy and removes it). It checks that
#   - the bundle of the demo starts there headless, plays to its end with --autoplay and saves,
#     in its own folder and, when that folder cannot be written, in the per-user folder;
#   - `apt-get install ./tsumugi_*.deb` pulls only runtime packages, and the installed tsumugi
#     plays the demo headless and offers it when started with no game.
# Needs root (chroot, mount) and debootstrap; exits 77 (skipped) without them.
set -euo pipefail
build=$(realpath "$1")
if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null; then
  echo "skipped: needs root and debootstrap"
  exit 77
fi
fail() { echo "FAILED: $*" >&2; exit 1; }

suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
# The registry this machine installs from: the first Debian URI of its apt sources.
mirror=$(grep -hoE '^(URIs:|deb) +https?://[^ ]+' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null \
         | grep -v security | head -1 | awk '{print $2}' || true)
mirror=${mirror:-http://deb.debian.org/debian}
cache=$build/clean-system-cache
mkdir -p "$cache/debs" "$cache/apt"
base=$cache/minbase-$suite.tar
if [ ! -f "$base" ]; then
  boot=$(mktemp -d "$cache/bootstrap.XXXXXX")
  echo "clean system: debootstrap --variant=minbase $suite from $mirror"
  debootstrap --variant=minbase --cache-dir="$cache/debs" "$suite" "$boot" "$mirror" >"$cache/debootstrap.log" 2>&1 \
    || { tail -20 "$cache/debootstrap.log"; rm -rf "$boot"; fail "debootstrap"; }
  tar -C "$boot" -cf "$base.tmp" . && mv "$base.tmp" "$base"
  rm -rf "$boot"
fi

root=$(mktemp -d "$build/clean-system.XXXXXX")
cleanup() {
  for m in var/cache/apt/archives dev proc; do mountpoint -q "$root/$m" && umount -l "$root/$m"; done
  rm -rf "$root"
}
trap cleanup EXIT
[ -z "${KEEP_ROOT:-}" ] || trap - EXIT
tar -C "$root" -xf "$base"
chmod 755 "$root"  # the tarball keeps the mode of the folder debootstrap filled
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/home/player" && chown 1000:1000 "$root/home/player"
as_player() { chroot --userspec=1000:1000 "$root" env HOME=/home/player "$@"; }
save_input='200 key s
202 select 0
204 answer ok
204 control 1067'

# The system really is clean: no SDL, no FFmpeg, no fonts.
for lib in libSDL2-2.0.so.0 libavcodec.so.59; do
  [ -z "$(find "$root/usr/lib" "$root/lib" -name "$lib" 2>/dev/null)" ] || fail "the clean system already has $lib"
done

echo "clean system: the bundle"
"$build/tools/arc/tsumugi-arc" bundle "$build/demo" "$root/tmp/tsumugi-demo.tar.gz" >/dev/null || fail "tsumugi-arc bundle"
chroot "$root" tar -C /opt -xzf /tmp/tsumugi-demo.tar.gz
chroot "$root" /opt/tsumugi-demo/play --headless --frames 40000 --autoplay --dump-vars /tmp/vars.txt >"$root/tmp/play.log" 2>&1 \
  || { tail -20 "$root/tmp/play.log"; fail "the bundle's autoplay"; }
grep -qx 'G_clear=1' "$root/tmp/vars.txt" || { tail -20 "$root/tmp/play.log"; fail "the bundle did not play the demo to its end"; }
printf '%s\n' "$save_input" >"$root/tmp/save.txt"
chroot "$root" /opt/tsumugi-demo/play --headless --start main.txt --frames 240 --input /tmp/save.txt >"$root/tmp/save.log" 2>&1 \
  || fail "the bundle's save run"
[ -f "$root/opt/tsumugi-demo/game/save/File1.sav" ] || { cat "$root/tmp/save.log"; fail "the bundle did not save in its folder"; }
# A player who may not write the unpacked folder saves in the per-user folder.
as_player /opt/tsumugi-demo/play --headless --start main.txt --frames 240 --input /tmp/save.txt >"$root/tmp/save2.log" 2>&1 \
  || fail "the bundle's save run as a player"
[ -n "$(find "$root/home/player/.local/share/tsumugi" -name File1.sav 2>/dev/null)" ] \
  || { cat "$root/tmp/save2.log"; fail "the bundle did not save in the per-user folder"; }

echo "clean system: the .deb"
packages=$(mktemp -d "$build/clean-system-deb.XXXXXX")
(cd "$build" && cpack -G DEB -B "$packages" >"$packages/cpack.log" 2>&1) || { tail "$packages/cpack.log"; fail "cpack -G DEB"; }
deb=$(basename "$(ls "$packages"/tsumugi_*.deb)")
cp "$packages/$deb" "$root/tmp/"
rm -rf "$packages"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"
chroot "$root" apt-get update -qq >/dev/null 2>&1 || fail "apt-get update in the clean system"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$deb" \
  >"$root/tmp/apt.log" 2>&1 || { tail -20 "$root/tmp/apt.log"; fail "apt-get install ./tsumugi_*.deb"; }
dev=$(chroot "$root" dpkg-query -W -f '${Package}\n' | grep -E -- '-dev(:|$)' || true)
[ -z "$dev" ] || fail "the .deb pulled developer packages: $dev"
as_player tsumugi --headless --frames 40000 --autoplay --dump-vars /home/player/vars.txt /usr/share/tsumugi/demo \
  >"$root/tmp/deb.log" 2>&1 || { tail -20 "$root/tmp/deb.log"; fail "the installed tsumugi's autoplay"; }
grep -qx 'G_clear=1' "$root/home/player/vars.txt" || fail "the installed tsumugi did not play the demo to its end"
as_player sh -c 'cd /home/player && tsumugi --headless --frames 5' >"$root/tmp/offer.log" 2>&1 || fail "tsumugi with no game"
grep -q 'Play the Tsumugi demo?' "$root/tmp/offer.log" || { cat "$root/tmp/offer.log"; fail "tsumugi with no game did not offer the demo"; }
for f in /usr/share/man/man6/tsumugi.6.gz /usr/share/applications/tsumugi.desktop /usr/lib/tsumugi/tsumugi-movie.so; do
  [ -e "$root$f" ] || [ -e "$root${f%.gz}" ] || fail "the .deb lacks $f"
done
echo "clean system: the bundle and the .deb work"
