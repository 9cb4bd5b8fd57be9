#!/usr/bin/env bash
# Builds the fuzz targets with clang into their own build directory, against
# a built main build, and runs each from its seed corpus: the station and
# project files in tests/data/ladder and tests/data/fbd for the file readers,
# tests/fuzz/seeds/<target> for the readers of controller replies.
# Usage: run_fuzz.sh [main build dir] [seconds each] [executions each] [jobs]
#   run_fuzz.sh build 15                 # CI: 15 s per reader, one process
#   run_fuzz.sh build 0 10000000 6       # 10^7 executions per reader in 6 jobs
# With an execution count the run ends when the jobs together reach it (or
# after the seconds, when not 0); docs/FUZZING.md records such runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
main_build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
executions=${3:-0}
jobs=${4:-1}
fuzz_build=$main_build/fuzz
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp
# A small quarantine still catches use after free of recent blocks; the
# default quarantine of 256 MB, refilled by every program object, made each
# execution fault in fresh pages. Freed pages stay mapped for the next
# execution instead of going back to the system in between.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1}
CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$fuzz_build" -G Ninja \
  -DHX5_BUILD_DIR="$main_build" >/dev/null
cmake --build "$fuzz_build" --parallel "$(nproc)"
for target in fuzz_station_file fuzz_project_file fuzz_hmi_render fuzz_upload_replies fuzz_monitor_replies \
              fuzz_link_exchange; do
  corpus=$fuzz_build/corpus_$target
  mkdir -p "$corpus"
  if [ -d "$root/tests/fuzz/seeds/$target" ]; then
    cp "$root/tests/fuzz/seeds/$target"/* "$corpus"/
    max_len=4096   # a few replies, each at most the link's 200-byte buffer
  else
    cp "$root"/tests/data/ladder/*.mor "$root"/tests/data/ladder/*.hxp \
       "$root"/tests/data/fbd/*.mfb "$root"/tests/data/fbd/*.hxp "$corpus"/ 2>/dev/null || true
    max_len=200000
  fi
  limits=(-timeout=10 -rss_limit_mb=2048 -max_len=$max_len -print_final_stats=1)
  [ "$seconds" != 0 ] && limits+=(-max_total_time="$seconds")
  if [ "$executions" != 0 ]; then
    # Each job runs its share; the jobs' logs stay in the fuzz build.
    share=$(( (executions + jobs - 1) / jobs ))
    rm -f "$fuzz_build"/fuzz-*.log
    (cd "$fuzz_build" && "$fuzz_build/$target" "$corpus" "${limits[@]}" -runs="$share" \
      -jobs="$jobs" -workers="$jobs")
    grep -h -E "^stat::|cov:.*(DONE|INITED)|ERROR|SUMMARY" "$fuzz_build"/fuzz-*.log || true
  else
    # Reading a big project file builds a program object per station; -rss_limit
    # bounds what any input may make the reader allocate.
    "$fuzz_build/$target" "$corpus" "${limits[@]}"
  fi
done
