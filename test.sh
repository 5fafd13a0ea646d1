#!/usr/bin/env bash
# Sets up what a fresh Debian machine lacks, then builds and runs every test:
# unit, scenario and terminal tests, the tests again under the address
# and undefined-behaviour sanitizers, and a short run of every fuzz target
# over its kept inputs (a clang build of its own).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh test
# The tests run side by side, as many at once as the machine has processors.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cmake --workflow --preset default
cmake --workflow --preset sanitize
cmake --workflow --preset fuzz
