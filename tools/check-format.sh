#!/usr/bin/env bash
# Checks that every C++ source file of the tree is as clang-format, with the
# tree's .clang-format, writes it, and names the files that are not.
# Usage: tools/check-format.sh   (CLANG_FORMAT may name the program)
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
command -v "$format" >/dev/null || { echo "clang-format is not installed (Debian package clang-format)"; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.hpp')
fi
"$format" --dry-run --Werror "${files[@]}" >/dev/null 2>&1 && { echo "format: ok"; exit 0; }
unformatted=()
for f in "${files[@]}"; do
  "$format" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted; run clang-format -i on:"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format: ok"
