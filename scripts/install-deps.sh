#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  portaudio19-dev libasound2-dev libasound2-plugins libsndfile1-dev libaubio-dev nlohmann-json3-dev
  libfluidsynth-dev fluid-soundfont-gm fluidsynth
  pulseaudio pulseaudio-utils python3
  fonts-dejavu-core fonts-liberation2 fonts-noto-core poppler-utils
  googletest libgtest-dev libgmock-dev libbenchmark-dev libebur128-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-apps imagemagick xdotool
  aspell aspell-en
  librsvg2-bin gzip groff-base man-db dpkg-dev file desktop-file-utils appstream shared-mime-info
  debhelper lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
