#!/usr/bin/env bash
# Builds with the thread sanitizer, into their own build directory, and
# runs: the link model tests (the exchange under the connection mutex, the
# serial and TCP connections), the monitor worker's tests, and the tests
# that read live values while the worker runs: the instruction pages, the
# tool windows, the ladder frame's monitor commands and the FBD monitor and
# its frame ticks. Any report fails the run.
# Usage: run_tsan.sh [main build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
main_build=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
tsan_build=$main_build/tsan
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
flags="-fsanitize=thread -g -O1"
cmake -S "$root" -B "$tsan_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
  "${launcher[@]}" >/dev/null
cmake --build "$tsan_build" --parallel "$(nproc)" \
  --target tests_link_model tests_ladder_model tests_ladder_editor tests_settings tests_app tests_fbd
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$root/tests/tsan/tsan.supp"
export QT_QPA_PLATFORM=offscreen
export HX5_TEST_TMP="$tsan_build/testtmp"
mkdir -p "$HX5_TEST_TMP"
cd "$tsan_build/bin"
./tests_link_model --gtest_brief=1
./tests_ladder_model --gtest_brief=1 --gtest_filter='MonitorWorker*'
./tests_ladder_editor --gtest_brief=1 --gtest_filter='*PageTest*:*Live*'
./tests_settings --gtest_brief=1 --gtest_filter='*ToolTest*:*ToolsTest*'
./tests_app --gtest_brief=1 --gtest_filter='LadderMonitorCommandsTest*:LadderFrameTimersTest*'
./tests_fbd --gtest_brief=1 --gtest_filter='FbdMonitor*:FbdFrameTimers*'
