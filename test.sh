#!/usr/bin/env bash
# Sets up what a fresh Debian machine lacks, then builds and runs every test
# in two builds: unit, scenario and terminal tests (default), and the tests
# again under the address and undefined-behaviour sanitizers together with a
# short run of every fuzz target over its kept inputs (sanitize, a clang
# build). The last line says how the whole run went: all tests passed, or
# which step failed.
set -euo pipefail
cd "$(dirname "$0")"
step="installing the packages"
total=0
log=$(mktemp)
trap 'status=$?; rm -f "$log"
  if [ "$status" -ne 0 ]; then echo "kestrave: FAILED in $step (status $status) after $SECONDS s" >&2; fi' EXIT
tools/install-packages.sh test
# The tests run side by side, four at once for each processor: a terminal
# test spends most of its time waiting for the program's next screen.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$((4 * $(nproc)))}"
for preset in default sanitize; do
  step="the $preset workflow"
  # A fresh configure each time: a build folder that an older version of a
  # preset left (another compiler) is configured anew; what is built stays.
  cmake --workflow --preset "$preset" --fresh 2>&1 | tee "$log"
  ran=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  total=$((total + ${ran:-0}))
done
echo "kestrave: all $total tests passed in $SECONDS s"
