#!/usr/bin/env bash
# Sets up what a fresh Debian machine lacks, then builds and runs every test:
# unit, scenario and terminal tests, and the tests again under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh test
cmake --workflow --preset default
cmake --workflow --preset sanitize
