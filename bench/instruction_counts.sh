#!/usr/bin/env bash
# instruction_counts.sh [--update] [--preload LIBRARY] [BUILD]: the instructions the programs
# execute, counted by callgrind, against the budgets committed in bench/instruction_budgets.txt.
#   - quirnel3 -e on one product (start-up and one line), --run of a recorded program over 10,000
#     multiply-adds and --batch typing the same work as lines: the whole process, start-up included;
#   - the main rows of numbers_bench: the instructions of 1,000 calls, from the difference of a
#     run of 20,000 calls and one of 10,000, so that the benchmark's own start-up and argument
#     tables fall out.
# Callgrind counts instructions, not time: a count does not move with the load of the machine. It
# does move with the compiler, the C library (the dynamic loader is most of a start-up) and the
# processor's kind, so the budgets are kept per kind: the processor's architecture (with AVX2 or
# without, on x86-64), the compiler and its major version, and the C library's version. Where this machine's kind has no budgets,
# nothing is judged and the script says so (status 0).
# Fails (status 1) when a count is more than 5% over its budget. A change that costs instructions
# on purpose, or saves them, updates the budgets in the same commit:
#   bash bench/instruction_counts.sh --update build
# rewrites the budgets of this machine's kind with the counts just made.
#   --preload LIBRARY  runs the measured programs with LIBRARY preloaded (how the test script
#                      plants a slowdown that this script must refuse)
# Needs valgrind (scripts/install-deps.sh --test installs it) and a release build with the
# benchmarks (default folder: build).
set -euo pipefail

update=false
preload=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --update) update=true; shift ;;
    --preload) preload=$(realpath "$2"); shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:-build}")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
budgets=$source_dir/bench/instruction_budgets.txt
source "$source_dir/tests/shell/own_home.sh"
command -v valgrind >/dev/null ||
  { echo "valgrind is missing: scripts/install-deps.sh --test installs it"; exit 1; }
program=$build/quirnel3
bench=$build/bench/numbers/numbers_bench
for file in "$program" "$bench"; do
  [[ -x $file ]] || { echo "$file was not built (a release build with the benchmarks is needed)"; exit 1; }
done

# The machine's kind: what a count depends on besides the code.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
compiler=gcc
"$cxx" -dM -E - </dev/null | grep -q __clang__ && compiler=clang
compiler_version=$("$cxx" -dumpversion)
glibc=$(getconf GNU_LIBC_VERSION | tr ' ' '-')
# The C library picks its string and memory routines by the processor's features: on x86-64 by
# AVX2 above all (valgrind offers no AVX-512).
architecture=$(uname -m)
if [[ $architecture == x86_64 ]]; then
  if grep -qw avx2 /proc/cpuinfo; then architecture+=-avx2; else architecture+=-sse; fi
fi
kind="$architecture/$compiler-${compiler_version%%.*}/$glibc"

work=$(mktemp -d)
own_home "$work/home"
trap 'own_home_end; rm -rf "$work"' EXIT
cd "$work"

# instructions COMMAND...: the instructions callgrind counts for COMMAND, its output dropped. It
# runs with an environment of its own, the same on every machine: a program's start-up reads it.
instructions() {
  local log
  log=$(mktemp "$work/callgrind.XXXXXX")
  env -i PATH=/usr/bin:/bin HOME="$HOME" ${preload:+LD_PRELOAD=$preload} valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$log" "$@" >/dev/null 2>&1 </dev/null || { echo "failed under callgrind: $*" >&2; return 1; }
  sed -n 's/^==[0-9]*== Collected : *//p' "$log"
}

# 10,000 multiply-adds (a+bi)*(c+di)+(e+fi), the operands from a fixed sequence: three data lines
# each for --run, six lines each for --batch.
"$program" -e MEM -e '1 0' -e '1 0' -e '*' -e '1 0' -e + -e '!' -e ACLR -e 'SAV MULADD'
awk 'BEGIN {
  x = 1
  for (k = 0; k < 10000; k++) {
    for (j = 0; j < 6; j++) { x = (x * 75 + 74) % 65537; v[j] = sprintf("%.3f", (x % 20000 - 10000) / 1000) }
    printf "%s %s\n%s %s\n%s %s\n", v[0], v[1], v[2], v[3], v[4], v[5] > "sets.txt"
    printf "%s %s\n%s %s\n*\n%s %s\n+\nCLR\n", v[0], v[1], v[2], v[3], v[4], v[5] > "batch.txt"
  }
}'

# The rows: quirnel3's three, then numbers_bench's, each counted in a job of its own.
numbers_rows=(add mul div sqrt exp ln sin parse_typed parse_shown format complex_mul complex_div
  complex_exp complex_ln complex_sqrt complex_sin complex_tan complex_atan complex_asin
  complex_acos complex_abs complex_pow)
count_row() {
  local row=$1 small large
  case $row in
    e_product) instructions "$program" -e '1 2' -e '3 4' -e '*' ;;
    run_muladd) instructions "$program" --run MULADD sets.txt ;;
    batch_muladd) instructions "$program" --batch batch.txt ;;
    *)
      small=$(instructions "$bench" --iterations=10000 "--benchmark_filter=^$row/Real48/")
      large=$(instructions "$bench" --iterations=20000 "--benchmark_filter=^$row/Real48/")
      echo $(((large - small) / 10))
      ;;
  esac
}
rows=(e_product run_muladd batch_muladd "${numbers_rows[@]}")
mkdir counts
for row in "${rows[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $(nproc) ]]; do wait -n || true; done
  { count_row "$row" >"counts/$row" || echo failed >"counts/$row"; } &
done
wait

if $update; then
  {
    grep -v -F "$kind " "$budgets" 2>/dev/null || true
    for row in "${rows[@]}"; do echo "$kind $row $(cat "counts/$row")"; done
  } >"$work/budgets"
  grep -q failed "$work/budgets" && { echo "a count failed; the budgets are left as they were"; exit 1; }
  cp "$work/budgets" "$budgets"
  echo "The budgets of $kind in bench/instruction_budgets.txt are now the counts of this build."
  exit 0
fi

if ! grep -q -F "$kind " "$budgets"; then
  echo "No instruction budgets for $kind in bench/instruction_budgets.txt: nothing judged."
  echo "(bash bench/instruction_counts.sh --update writes them for this kind.)"
  exit 0
fi
echo "Instructions on $kind, against the budgets (a count over 105% of its budget fails):"
printf '%-14s %14s %14s %8s\n' row count budget ratio
status=0
for row in "${rows[@]}"; do
  count=$(cat "counts/$row")
  budget=$(awk -v kind="$kind" -v row="$row" '$1 == kind && $2 == row { print $3 }' "$budgets")
  if [[ $count == failed ]]; then
    printf '%-14s %14s\n' "$row" "FAILED to run"
    status=1
    continue
  fi
  if [[ -z $budget ]]; then
    printf '%-14s %14s %14s\n' "$row" "$count" "no budget"
    continue
  fi
  verdict=$(awk -v c="$count" -v b="$budget" 'BEGIN { r = c / b; printf "%8.3f %s", r, (r > 1.05 ? "OVER" : "") }')
  printf '%-14s %14s %14s %s\n' "$row" "$count" "$budget" "$verdict"
  [[ $verdict == *OVER ]] && status=1
done
if [[ $status -ne 0 ]]; then
  echo "A count is over its budget by more than 5% (or failed). If the cost is meant, update the"
  echo "budgets in the same commit: bash bench/instruction_counts.sh --update"
fi
exit "$status"
