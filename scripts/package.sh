#!/usr/bin/env bash
# Builds the program and its Debian package build/swarodi_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
(cd "$build_dir" && cpack -G DEB > cpack.log) || { cat "$build_dir/cpack.log"; exit 1; }
package=$(ls "$build_dir"/swarodi_*.deb)
# The package must hold both programs, their data and the desktop files. The listing is read
# whole first: grep -q leaving early would break the pipe and fail the check under pipefail.
listing=$(dpkg-deb -c "$package" | awk '{print $6}')
for f in ./usr/bin/swarodi ./usr/bin/swarodi-cli ./usr/share/swarodi/talsnd10.wav ./usr/share/swarodi/talsnd10-44100.wav \
  ./usr/share/applications/swarodi.desktop; do
  grep -qx "$f" <<<"$listing" || { echo "$package lacks $f"; exit 1; }
done
echo "$package"
