#!/usr/bin/env bash
# Installs every Debian package Tsumugi needs to build, test and play; installs only what is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake pkg-config git clang
  # engine
  libsdl2-dev libimgui-dev libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libvorbis-dev libmpg123-dev libsndfile1-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libpng-dev
  # tools (the language server of tsumugi-lint)
  nlohmann-json3-dev
  # speech for players who read with help (speech-dispatcher's client, loaded when switched on)
  libspeechd2
  # tests, fuzzing, benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev zlib1g-dev libclang-rt-14-dev
  libmp3lame-dev
  # the durable-write test reads the engine's system calls
  strace
  # tests in a real window (with and without a window manager; xwd and xprop read the screen)
  xvfb xauth xdotool openbox x11-apps x11-utils
  # demo assets
  espeak-ng
  # the editor grammar's test (node modules below)
  nodejs
  # install tree, man pages, .deb (dpkg-shlibdeps), the clean-system test of the bundle and the .deb
  python3 dpkg-dev debootstrap
  # the web form: Debian's Emscripten and the browser its test drives (the libraries it links
  # come from Debian's source packages: apt-get source needs dpkg-dev, above)
  emscripten chromium
  # the Windows form: Debian's MinGW-w64 and, for its test, Wine
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64
)
# Debian's npm is a package of its own; a node from elsewhere brings its own npm.
if ! command -v npm >/dev/null; then packages+=(npm); fi

# The web form's libraries are built from Debian's source packages (cmake/third_party.cmake):
# apt-get source needs a deb-src entry for the suite the machine runs.
src_list=/etc/apt/sources.list.d/tsumugi-deb-src.sources
need_update=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "install-deps: adding the deb-src entry for $suite"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\nTypes: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" "$suite" "$suite" | $SUDO tee "$src_list" >/dev/null
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The editor grammar's test needs vscode-textmate and vscode-oniguruma from npm
# (tests/editors/package-lock.json); only what is missing, and a failure only skips that test.
install_node_modules() {
  local dir
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/editors"
  if command -v npm >/dev/null && [ ! -d "$dir/node_modules/vscode-textmate" ]; then
    echo "install-deps: installing the node modules of tests/editors"
    (cd "$dir" && npm ci --no-audit --no-fund --silent) || echo "install-deps: npm failed; the grammar test will be skipped"
  fi
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
  if [ $need_update = 1 ]; then $SUDO apt-get update -qq; fi
  install_node_modules
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_node_modules
