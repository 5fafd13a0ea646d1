#!/usr/bin/env bash
# Sets up what a fresh Debian machine lacks, builds the two programs and
# drive A (no tests, so no test packages), and starts the trainer on the
# bundled disks (drive B in the user's data folder). KESTRAVE_BUILD_DIR
# names another build folder than build-programs.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh build
build_dir=${KESTRAVE_BUILD_DIR:-build-programs}
cmake --preset programs -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target kvtrain kvrept disk_a
exec "$build_dir/bin/kvtrain" "$@"
