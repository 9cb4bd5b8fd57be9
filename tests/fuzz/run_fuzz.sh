#!/usr/bin/env bash
# Builds the fuzz targets with clang into their own build directory, against
# a built main build, and runs each for a bounded time from the seed corpus
# in tests/data/ladder and tests/data/fbd. Usage: run_fuzz.sh [main build dir] [seconds each]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
main_build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
fuzz_build=$main_build/fuzz
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp
CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$fuzz_build" -G Ninja \
  -DHX5_BUILD_DIR="$main_build" >/dev/null
cmake --build "$fuzz_build" --parallel "$(nproc)"
for target in fuzz_station_file fuzz_project_file; do
  corpus=$fuzz_build/corpus_$target
  mkdir -p "$corpus"
  cp "$root"/tests/data/ladder/*.mor "$root"/tests/data/ladder/*.hxp \
     "$root"/tests/data/fbd/*.mfb "$root"/tests/data/fbd/*.hxp "$corpus"/ 2>/dev/null || true
  # Reading a big project file builds a program object per station; -rss_limit
  # bounds what any input may make the reader allocate.
  "$fuzz_build/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=200000 -print_final_stats=1
done
