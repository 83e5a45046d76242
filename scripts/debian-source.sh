#!/usr/bin/env bash
# debian-source.sh PACKAGE DEST — unpacks the Debian source package PACKAGE (of the suite the
# machine's deb-src entry names; scripts/install-deps.sh adds it) into the folder DEST, with
# Debian's patches applied, and writes its version into DEST/.debian-version. Does nothing when
# DEST/.debian-version is there already, so a build tree fetches each package once.
# Used by cmake/third_party.cmake for every library a cross build (web, windows) builds itself.
set -euo pipefail
package=$1
dest=$2
if [ -f "$dest/.debian-version" ]; then exit 0; fi
work="$dest.download"
rm -rf "$work" "$dest"
mkdir -p "$work"
cd "$work"
# apt-get source unpacks with dpkg-source; when the mirror lacks a signature file the .dsc names
# (seen: mpg123's .orig.tar.bz2.asc), it stops after fetching the tarballs, so unpack them here.
if ! apt-get source -qq "$package" >log 2>&1; then
  if ! ls ./*.dsc >/dev/null 2>&1 || ! ls ./*.debian.tar.* >/dev/null 2>&1; then
    cat log >&2
    echo "debian-source: apt-get source $package failed (is there a deb-src entry? run scripts/install-deps.sh)" >&2
    exit 1
  fi
fi
dsc=$(ls ./*.dsc | head -n1)
version=$(sed -n 's/^Version: //p' "$dsc")
tree=$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)
if [ -z "$tree" ]; then
  # Unpack by hand: the upstream tarball, its component tarballs (each into its own folder),
  # Debian's folder, then Debian's patches in series order.
  tree=./source
  mkdir -p "$tree"
  orig=$(ls ./*.orig.tar.* | grep -v -- '-[A-Za-z0-9]*\.tar\.' | grep -v '\.asc$' | head -n1)
  tar -xf "$orig" -C "$tree" --strip-components=1
  for component in $(ls ./*.orig-*.tar.* 2>/dev/null | grep -v '\.asc$'); do
    name=${component##*.orig-}; name=${name%%.tar.*}
    mkdir -p "$tree/$name"
    tar -xf "$component" -C "$tree/$name" --strip-components=1
  done
  tar -xf ./*.debian.tar.* -C "$tree"
  if [ -f "$tree/debian/patches/series" ]; then
    while read -r patch options; do
      case "$patch" in ''|'#'*) continue ;; esac
      patch -d "$tree" -s -f ${options:--p1} < "$tree/debian/patches/$patch"
    done < "$tree/debian/patches/series"
  fi
fi
mv "$tree" "$dest"
echo "$version" > "$dest/.debian-version"
cd /
rm -rf "$work"
