#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, then a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SWARODI_AUDIO=null
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/package.sh
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
