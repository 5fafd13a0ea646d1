#!/usr/bin/env bash
# Installs the Debian packages the project needs and the machine lacks.
# Usage: tools/install-packages.sh build|test
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libasound2-dev libcairo2-dev groff-base groff dpkg-dev)
# dpkg-dev declares the package's dependencies; man-db finds the installed
# manual pages. clang and its runtime (libFuzzer, the sanitizers) build the fuzz targets.
# poppler-utils' pdftotext reads the text of kvdisk's PDF charts.
test_packages=(googletest libgtest-dev tmux python3 man-db clang libclang-rt-14-dev clang-format poppler-utils)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the Debian packages this project needs: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
