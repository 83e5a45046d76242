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
)
# Debian's npm is a package of its own; a node from elsewhere brings its own npm.
if ! command -v npm >/dev/null; then packages+=(npm); fi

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

if [ ${#missing[@]} -eq 0 ]; then
  install_node_modules
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_node_modules
