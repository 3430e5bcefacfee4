#!/usr/bin/env bash
# planted_include_test.sh SOURCE: each library sees only its own headers and those of the
# libraries it may use. In a scratch copy of the tree, with an internal header of numbers planted
# in numbers/internal/, a file holding one include is compiled with the compile line of each
# library (from a scratch configure): an include the layering forbids must not be found, and one
# it allows must compile, so that a build which finds nothing cannot pass.
set -euo pipefail
source_dir=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
tree=$scratch/tree build=$scratch/build
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
mkdir -p "$tree/numbers/internal"
printf '#pragma once\ninline int PlantedInside() { return 1; }\n' >"$tree/numbers/internal/planted.h"
cmake -S "$tree" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DQX_CURSES=OFF \
  -DBUILD_TESTING=OFF -DQX_BENCHMARKS=OFF >configure.log 2>&1 ||
  { echo "the scratch configure failed:"; cat configure.log; exit 1; }

# compile LIBRARY HEADER: compiles a file that includes HEADER as a file of LIBRARY would be.
compile() {
  local flags=$build/$1/CMakeFiles/$1.dir/flags.make
  [[ -f $flags ]] || { echo "no compile line for $1 ($flags)" >compile.log; return 2; }
  local -a line
  read -r -a line <<<"$(sed -n 's/^CXX_\(DEFINES\|INCLUDES\|FLAGS\) = //p' "$flags" | tr '\n' ' ')"
  printf '#include "%s"\n' "$2" >"planted-$1.cpp"
  c++ "${line[@]}" -fsyntax-only "planted-$1.cpp" >compile.log 2>&1
}
first_header() { (cd "$tree" && find "$1" -maxdepth 1 -name '*.h' | sort | head -n 1); }

failures=0
# LIBRARY|HEADER|VERDICT (found: compiles; missing: the header is not found)
cases=(
  "numbers|numbers/internal/planted.h|found"
  "calc|numbers/internal/planted.h|missing"
  "editor|numbers/internal/planted.h|missing"
  "savefile|numbers/internal/planted.h|missing"
  "calc|$(first_header numbers)|found"
  "calc|$(first_header console)|found"
  "calc|$(first_header editor)|missing"
  "editor|$(first_header calc)|missing"
  "editor|$(first_header savefile)|found"
  "numbers|$(first_header calc)|missing"
  "numbers|$(first_header savefile)|missing"
  "savefile|$(first_header numbers)|found"
  "savefile|$(first_header console)|missing"
  "console|$(first_header numbers)|missing"
  "console|$(first_header console)|found"
)
for row in "${cases[@]}"; do
  IFS='|' read -r library header verdict <<<"$row"
  status=0
  compile "$library" "$header" || status=$?
  if [[ $verdict == found && $status -ne 0 ]]; then
    echo "FAIL: $library cannot include \"$header\", which it may:"
    head -n 5 compile.log
    failures=$((failures + 1))
  elif [[ $verdict == missing && ($status -ne 1 || $(grep -c 'No such file or directory' compile.log) == 0) ]]
  then
    echo "FAIL: $library can include \"$header\", which it may not (status $status)"
    head -n 5 compile.log
    failures=$((failures + 1))
  fi
done
if [[ $failures -gt 0 ]]; then
  echo "$failures of ${#cases[@]} includes were not as the layering says"
  exit 1
fi
echo "all ${#cases[@]} planted includes found or refused as the layering says"
