#!/bin/sh
# ./run.sh on a machine without the test packages: in a clean build folder,
# run.sh configures, builds the two programs and drive A, and starts the
# trainer (here with --version); then the documented install steps build
# the rest. As root where mount namespaces are allowed, GoogleTest's
# headers and CMake files are hidden from this process alone (a private
# mount namespace, nothing of the system changed); otherwise CMake is told
# that GTest cannot be found, which stops a configure that requires it.
# Usage: run_sh_without_test_packages.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$1
build_dir=$2

if [ "${3:-}" != --hidden ] && [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null &&
  unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private sh "$0" "$source_dir" "$build_dir" --hidden
fi

scratch=$build_dir/run-sh-check
rm -rf "$scratch"
mkdir -p "$scratch"

if [ "${3:-}" = --hidden ]; then
  for place in /usr/include/gtest /usr/include/gmock /usr/src/googletest /usr/src/gtest /usr/src/gmock \
    /usr/lib/*/cmake/GTest /usr/lib/cmake/GTest; do
    [ -d "$place" ] && mount -t tmpfs none "$place"
  done
  for file in /usr/lib/*/libgtest* /usr/lib/*/libgmock* /usr/lib/*/pkgconfig/gtest* /usr/lib/*/pkgconfig/gmock*; do
    [ -e "$file" ] && mount --bind /dev/null "$file"
  done
  # The hiding holds: CMake finds no GTest now.
  mkdir "$scratch/probe"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe LANGUAGES CXX)\nfind_package(GTest REQUIRED)\n' \
    >"$scratch/probe/CMakeLists.txt"
  if cmake -S "$scratch/probe" -B "$scratch/probe/build" >/dev/null 2>&1; then
    echo "FAILED: GTest is still found with its files hidden"
    exit 1
  fi
  how="GTest's files hidden"
else
  printf 'set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)\nset(CMAKE_DISABLE_FIND_PACKAGE_GMock ON)\n' >>"$scratch/toolchain.cmake"
  how="GTest disabled in CMake"
fi
# What is built here is checked for being there and starting, not for its
# speed or its debugging information: it is built with light optimisation
# and none, each library's files compiled together (a unity build), which
# takes a third of the time of the preset's own way.
printf 'set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -DNDEBUG" CACHE STRING "")\nset(CMAKE_UNITY_BUILD ON CACHE BOOL "")\n' \
  >>"$scratch/toolchain.cmake"
export CMAKE_TOOLCHAIN_FILE="$scratch/toolchain.cmake"

tree=$scratch/build
if ! KESTRAVE_BUILD_DIR=$tree "$source_dir/run.sh" --version >"$scratch/run.log" 2>&1; then
  echo "FAILED: run.sh without the test packages ($how)"
  tail -20 "$scratch/run.log"
  exit 1
fi
version=$(tail -n 1 "$scratch/run.log")
case $version in
  "kvtrain (Kestrave)"*) ;;
  *) echo "FAILED: run.sh started no trainer: $version"; exit 1 ;;
esac

failures=0
for wanted in bin/kvtrain bin/kvrept share/kestrave/disk-a/KVTRAIN.EXE share/kestrave/disk-a/KVREPT.EXE \
  share/kestrave/disk-a/kvrx1; do
  [ -e "$tree/$wanted" ] || { echo "FAILED: run.sh did not build $wanted"; failures=$((failures + 1)); }
done
# Only what run.sh starts: no tests, no kvdisk, no printed manual.
for unwanted in bin/kvdisk share/doc/kestrave/kestrave-manual.pdf; do
  [ ! -e "$tree/$unwanted" ] || { echo "FAILED: run.sh built $unwanted"; failures=$((failures + 1)); }
done
if [ -n "$(find "$tree" -name 'unit_tests' -o -name 'scenario_tests' -o -name 'kvdisk_tests')" ]; then
  echo "FAILED: run.sh built tests"
  failures=$((failures + 1))
fi

# The README's install steps: the rest builds and installs as well.
if ! cmake --build "$tree" >"$scratch/build.log" 2>&1 ||
  ! cmake --install "$tree" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1; then
  echo "FAILED: the install steps without the test packages ($how)"
  tail -20 "$scratch/build.log" "$scratch/install.log"
  failures=$((failures + 1))
fi
for wanted in bin/kvtrain bin/kvrept bin/kvdisk share/man/man1/kvtrain.1.gz share/doc/kestrave/kestrave-manual.pdf; do
  [ -e "$scratch/prefix/$wanted" ] || { echo "FAILED: not installed: $wanted"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || exit 1
rm -rf "$scratch"
echo "run.sh without the test packages: ok ($how)"
