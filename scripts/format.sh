#!/usr/bin/env bash
# format.sh [--check] [FILE...]: lays out the C++ files of this checkout (every tracked *.cpp and
# *.h, or the FILEs given) by .clang-format, in place. With --check it changes nothing, lists the
# files that differ with the lines that would change, and exits 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [[ ${1:-} == --check ]]; then
  check=true
  shift
fi
command -v clang-format >/dev/null ||
  { echo "format.sh: clang-format is missing: scripts/install-deps.sh --test installs it" >&2; exit 2; }
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
if ! $check; then
  clang-format -i --style=file -- "${files[@]}"
  exit 0
fi
differing=0
for file in "${files[@]}"; do
  if ! changes=$(clang-format --style=file -- "$file" |
      diff -u --label "$file" --label "$file (formatted)" "$file" -); then
    differing=$((differing + 1))
    printf '%s\n' "$changes"
  fi
done
if [[ $differing -gt 0 ]]; then
  echo "format.sh: $differing file(s) differ from .clang-format; scripts/format.sh lays them out" >&2
  exit 1
fi
