#!/usr/bin/env bash
# Builds the fuzz targets in their own tree (clang; no Qt but for the picture target's Qt Gui) and runs
# each for SECONDS (default 60): `fuzz/run.sh SECONDS [TARGET...]`, every target when none is named.
set -euo pipefail
seconds=${1:-60}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
cmake -S "$root" -B "$build" -G Ninja -DZOV_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(questionnaire_fuzz answer_file_fuzz names_fuzz viewer_text_fuzz picture_fuzz)
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # No input may make a load hold more than a few hundred MB, nor ask for more at once.
  limits=(-rss_limit_mb=1024)
  if [ -z "$(ls -A "$corpus")" ]; then
    case $target in
      # Inputs grow a few bytes at a time and every size below 1380 takes the same path, so the loader
      # only reaches whole records from seeds of whole records.
      questionnaire_fuzz)
        head -c 1380 /dev/zero >"$corpus/one-record"
        head -c 27600 /dev/zero >"$corpus/twenty-records" ;;
      picture_fuzz) QT_QPA_PLATFORM=offscreen "$build/fuzz/picture_seeds" "$corpus" ;;
      # Flags (codes on), width, a full command line, then a text with every kind of code and break.
      viewer_text_fuzz)
        { printf '\001\120notes.txt 10 20 300 200 "Titre" closebox format\000'
          printf '%s' $'Un \\bgras\\b, \\iitalique\\i, \\usouligne\\u, \\c04rouge\\c00, \\\\.\r\n\r\nSuite  longue\nfin \\c'
        } >"$corpus/codes" ;;
    esac
  fi
  # A picture plays for at most a few seconds, whatever the file asks for.
  [ "$target" = picture_fuzz ] && limits+=(-malloc_limit_mb=256 -timeout=30)
  echo "== $target for ${seconds}s"
  (cd "$build" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=30000 "${limits[@]}" \
    -print_final_stats=1 "$corpus")
done
