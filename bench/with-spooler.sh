#!/usr/bin/env bash
# Runs a benchmark with a CUPS scheduler of its own as the default printer (the end-to-end tests'
# private spooler: everything under a temporary folder, the machine's scheduler left alone), e.g.
#   bench/with-spooler.sh build/bench/bench_review_bench --benchmark_filter=Spooler
# Needs root and cupsd, as those tests do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export ZOV_SOURCE_DIR=$root ZOV_BINARY_DIR=${ZOV_BINARY_DIR:-$root/build}
. "$root/tests/e2e/lib/common.sh"
. "$root/tests/e2e/lib/spooler.sh"
spooler_start
"$@"
