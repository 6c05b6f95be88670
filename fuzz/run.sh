#!/usr/bin/env bash
# Builds the fuzz targets in their own tree (clang, no Qt) and runs each for SECONDS (default 60).
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
cmake -S "$root" -B "$build" -G Ninja -DZOV_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build"
for target in questionnaire_fuzz answer_file_fuzz names_fuzz; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # Inputs grow a few bytes at a time and every size below 1380 takes the same path, so the loader
  # only reaches whole records from seeds of whole records.
  if [ "$target" = questionnaire_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
    head -c 1380 /dev/zero >"$corpus/one-record"
    head -c 27600 /dev/zero >"$corpus/twenty-records"
  fi
  echo "== $target for ${seconds}s"
  (cd "$build" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=30000 -print_final_stats=1 "$corpus")
done
