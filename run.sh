#!/usr/bin/env bash
# Sets up what a fresh Debian machine lacks, builds, and starts the trainer
# on the bundled disks (drive B in the user's data folder).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh build
cmake --preset default >/dev/null
cmake --build --preset default
exec build/bin/kvtrain "$@"
