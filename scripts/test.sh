#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, then a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SWARODI_AUDIO=null
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The window tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer; only
# what they need is built (the program itself for the test that kills and restarts it).
window_tests=$(sed -n 's/^add_ui_test(\([A-Za-z0-9_]*\).*)$/\1/p' tests/ui/CMakeLists.txt)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWARODI_SANITIZE=ON -DSWARODI_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build build-asan -j"$(nproc)" --target sound-data swarodi $window_tests
ctest --test-dir build-asan -L window --output-on-failure -j"$(nproc)"
bash scripts/package.sh --twice
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
