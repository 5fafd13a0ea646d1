#!/usr/bin/env bash
# Installs the Debian packages the project needs and the machine lacks.
# Usage: tools/install-packages.sh build|test
# When another apt or dpkg holds the package manager's lock (as just after a
# machine starts, when the daily update runs), it waits up to
# KESTRAVE_APT_LOCK_TIMEOUT seconds (300) for it. KESTRAVE_APT_ROOT points
# apt and dpkg at another root folder than / (a test's own, with its own
# status file and locks), where no sudo is needed. A user other than root
# installs through sudo; one who may not use it is told in one line which
# packages to ask an administrator for.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libasound2-dev libcairo2-dev groff-base groff dpkg-dev libzip-dev libxml2-dev libpoppler-glib-dev libhunspell-dev libmd4c-dev libicu-dev wordnet-dev wordnet-base)
# dpkg-dev declares the package's dependencies; libzip, libxml2, poppler-glib
# and md4c read the student's own books in kvdisk (EPUB, HTML, PDF,
# Markdown); hunspell mends a PDF's words broken at a line end (its
# American English dictionary, hunspell-en-us, for the tests); libicu
# spells the letters of other alphabets in Latin ones; WordNet (its library
# and database) gives kvdisk the word classes of the questions it makes;
# man-db finds the installed manual pages. clang and its runtime
# (libFuzzer, the sanitizers) build the fuzz targets; poppler-utils'
# pdftotext reads the text of kvdisk's PDF charts (drawn in DejaVu Sans);
# lintian checks the Debian package; GNU time counts the benchmarks' peak
# memory of kvdisk text beside pdftotext's.
test_packages=(googletest libgtest-dev tmux python3 man-db clang libclang-rt-14-dev clang-format poppler-utils lintian fonts-dejavu-core hunspell-en-us time)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

lock_timeout=${KESTRAVE_APT_LOCK_TIMEOUT:-300}
root=${KESTRAVE_APT_ROOT:-}
dpkg_query=(dpkg-query)
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$lock_timeout")
through_sudo=
if [ -n "$root" ]; then
  dpkg_query+=("--admindir=$root/var/lib/dpkg")
  apt_get+=(-o "Dir=$root" -o "Dir::State::status=$root/var/lib/dpkg/status")
elif [ "$(id -u)" -ne 0 ]; then
  apt_get=(sudo "${apt_get[@]}")
  through_sudo=yes
fi

# A package counts as there once it is unpacked and configured, also when
# its configuration was cut short (half-configured) or its triggers are
# still to run: apt finishes those on its next run.
missing=()
for p in "${wanted[@]}"; do
  status=$("${dpkg_query[@]}" -W -f='${Status}' "$p" 2>/dev/null || true)
  case $status in
    "install ok installed" | "install ok half-configured" | "install ok triggers-pending" | \
      "install ok triggers-awaited" | "hold ok installed" | "hold ok triggers-pending") ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo asks for the user's password here, if it needs one, before any
# work; without sudo, or without the right to use it, the last line says
# what to do.
if [ -n "$through_sudo" ] && ! { command -v sudo >/dev/null 2>&1 && sudo -v; }; then
  echo "$(basename "$0"): cannot install without root rights; run it as root, or ask an administrator to install these Debian packages: ${missing[*]}" >&2
  exit 1
fi

# apt-get update does not wait for the lock of the package lists itself:
# try again until the other apt is done or the time is up.
update() {
  local waited=0 errors
  errors=$(mktemp)
  while ! "${apt_get[@]}" update -qq 2>"$errors"; do
    if grep -q "Could not get lock" "$errors" && [ "$waited" -lt "$lock_timeout" ]; then
      [ "$waited" -eq 0 ] && echo "Waiting for the other package manager to finish (up to $lock_timeout s)" >&2
      sleep 1
      waited=$((waited + 1))
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return 1
  done
  rm -f "$errors"
}

echo "Installing the Debian packages this project needs: ${missing[*]}"
update
"${apt_get[@]}" install -y -q "${missing[@]}"
