#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests headless. The long
# runs (fuzzing, scripts under an X display) are left out unless --all is
# given. With --tsan the link and monitor tests then run once more, built
# with the thread sanitizer in build/tsan. CI passes both.
set -euo pipefail
cd "$(dirname "$0")"
tsan=0
all=0
args=()
for arg in "$@"; do
  case "$arg" in
    --tsan) tsan=1 ;;
    --all) all=1 ;;
    *) args+=("$arg") ;;
  esac
done
if [ "$all" = 0 ]; then args+=(-LE 'fuzz|gui-script'); fi
set -- "${args[@]+"${args[@]}"}"
source scripts/setup.sh
hx5_install
# Includes and link lines go to the own layer or below (cmake/Layers.cmake);
# fail early.
cmake -P cmake/CheckLayers.cmake
# Kinds are read from their row, not switched on outside the kind table.
cmake -P cmake/CheckKindSwitches.cmake
hx5_build
export QT_QPA_PLATFORM=offscreen
root=$PWD
cd "${HX5_BUILD_DIR:-$PWD/build}"
log=$(mktemp)
junit=$(mktemp)
status=0
# A ctest test is a whole suite of cases; the cases are counted from each
# suite's own output, which the JUnit file keeps in full.
ctest --output-on-failure --parallel "$(nproc)" --output-junit "$junit" \
  --test-output-size-passed 10000000 "$@" | tee "$log" || status=$?
# ctest lists skipped tests after its summary; close with one plain count line.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
failed=$(sed -n 's/.* \([0-9]*\) tests failed out of .*/\1/p' "$log" | tail -1)
skipped=$(grep -c '(Skipped)' "$log" || true)
cases() { sed -n "s/^\[  $1 *\] \([0-9]*\) tests\{0,1\}[.,].*/\1/p" "$junit" | awk '{n += $1} END {print n + 0}'; }
if [ -n "$total" ]; then
  echo "ctest: $((total - failed - skipped)) passed, $failed failed, $skipped skipped" \
       "(cases: $(cases PASSED) passed, $(cases FAILED) failed, $(cases SKIPPED) skipped)"
fi
rm -f "$log" "$junit"
if [ "$tsan" = 1 ] && [ "$status" = 0 ]; then
  "$root/tests/tsan/run_tsan.sh" "$PWD" || status=$?
fi
exit "$status"
