#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan+UBSan) and runs each for the given seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=build-fuzz
CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWARODI_FUZZ=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
for target in "$build_dir"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build_dir/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  # As long as the texts the program meets; the compile target a little past the play limit.
  max_len=28000
  [ "$name" = fuzz_compile ] && max_len=30000
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=0 "${dirs[@]}" 2>"$build_dir/$name.log" \
    || { tail -50 "$build_dir/$name.log"; echo "$name found a fault"; exit 1; }
done
echo "fuzzing found no fault"
