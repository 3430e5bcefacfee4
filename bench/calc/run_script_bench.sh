#!/usr/bin/env bash
# The scripting modes of quirnel3 measured from outside, side by side with other calculators:
#   - 100,000 complex multiply-adds (a+bi)*(c+di)+(e+fi), different operands on each: quirnel3
#     --run of a recorded program over a data file of 100,000 sets, against calc -p (Debian
#     apcalc) on the same 100,000 expressions (goal: at least 40 times faster), and against
#     quirnel3 --batch typing the same work as lines (a+bi, c+di, *, e+fi, +, CLR for each set;
#     goal: --batch within 1.5 times --run);
#   - start-up and one evaluation with -e, against dc -e (goal: within 1.3 times), and the peak
#     memory of such a run (goal: at most 4 MiB);
#   - heap allocations of --run, counted by a malloc wrapper preloaded into the process, for
#     1,000 and for 100,000 sets (goal: the same count, so none per replay).
# The programs compared are timed in turn, round after round (interleaved_timer.cpp), so that a
# load on the machine falls on each of them alike. The comparisons are given two ways: as the
# ratio of the programs' medians (with the fastest and slowest rounds for the spread), and round
# by round, as the median of each round's own ratio. A machine that runs faster or slower for
# minutes at a time (a virtual machine may) moves the first apart whenever a change
# falls within the rounds, since a program's rounds then fall on both sides of it unevenly; the
# second, of programs run within a second or two of each other, keeps still. The goals are met by
# the second.
# Usage: bench/calc/run_script_bench.sh [build folder]   (default: build)
set -euo pipefail

build=${1:-build}
program=$(realpath "$build/quirnel3")
for tool in calc dc bc /usr/bin/time c++; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh --test installs it"; exit 1; }
done
source "$(dirname "$0")/../../tests/shell/own_home.sh"
work=$(mktemp -d)
own_home "$work/home"
trap 'own_home_end; rm -rf "$work"' EXIT
timer=$work/interleaved_timer
c++ -O2 -o "$timer" "$(dirname "$0")/interleaved_timer.cpp"
cd "$work"
ratio() { echo "scale=2; $1 / $2" | bc; }

# ---- 100,000 multiply-adds -----------------------------------------------------------------------
# The program: three data-entry pauses (a+bi, c+di, e+fi), "*" after the second and "+" after the
# third; recorded and saved with -e.
"$program" -e MEM -e '1 0' -e '1 0' -e '*' -e '1 0' -e + -e '!' -e ACLR -e 'SAV MULADD'
# The same pseudo-random operands for both: three pairs for quirnel3 (one line each), one
# expression for calc.
awk -v count=100000 'BEGIN {
  srand(11)
  for (k = 0; k < count; k++) {
    for (j = 0; j < 6; j++) v[j] = sprintf("%.4f", rand() * 20 - 10)
    printf "%s %s\n%s %s\n%s %s\n", v[0], v[1], v[2], v[3], v[4], v[5] > "sets.txt"
    printf "(%s+%s*1i)*(%s+%s*1i)+(%s+%s*1i)\n", v[0], v[1], v[2], v[3], v[4], v[5] > "calc.txt"
    printf "%s %s\n%s %s\n*\n%s %s\n+\nCLR\n", v[0], v[1], v[2], v[3], v[4], v[5] > "batch.txt"
  }
}'
# 21 rounds: on a shared machine single runs of a few hundredths of a second spread widely, and
# the median of a few rounds moves with them.
echo "== 100,000 complex multiply-adds, each on operands of its own (21 rounds, interleaved)"
"$timer" 21 -- "$program" --run MULADD sets.txt -- "$program" --batch batch.txt \
  -- sh -c 'calc -p < calc.txt' > muladd.txt
read -r ours ours_min ours_max _ < <(sed -n 1p muladd.txt)
read -r batch batch_min batch_max batch_ratio batch_ratio_min batch_ratio_max \
  < <(sed -n 2p muladd.txt)
read -r theirs theirs_min theirs_max theirs_ratio theirs_ratio_min theirs_ratio_max \
  < <(sed -n 3p muladd.txt)
echo "quirnel3 --run: median $ours s (fastest $ours_min, slowest $ours_max)"
echo "quirnel3 --batch: median $batch s (fastest $batch_min, slowest $batch_max)"
echo "calc -p: median $theirs s (fastest $theirs_min, slowest $theirs_max)"
echo "--batch against --run: $(ratio "$batch" "$ours") times as long (goal: at most 1.5);" \
  "fastest runs $(ratio "$batch_min" "$ours_min"), slowest $(ratio "$batch_max" "$ours_max")"
echo "--run against calc -p: $(ratio "$theirs" "$ours") times faster (goal: 40);" \
  "fastest runs $(ratio "$theirs_min" "$ours_min"), slowest $(ratio "$theirs_max" "$ours_max")"
echo "round by round: --batch $(ratio "$batch_ratio" 1) times as long as --run (goal: at most 1.5;" \
  "rounds from $(ratio "$batch_ratio_min" 1) to $(ratio "$batch_ratio_max" 1)), --run" \
  "$(ratio "$theirs_ratio" 1) times faster than calc -p (goal: 40; rounds from" \
  "$(ratio "$theirs_ratio_min" 1) to $(ratio "$theirs_ratio_max" 1))"
# They agree: the first results of both, side by side.
echo "first results: quirnel3 '$("$program" --run MULADD sets.txt | head -n 1)'," \
  "calc '$(head -n 1 calc.txt | calc -p)'"
[[ $("$program" --run MULADD sets.txt | wc -l) -eq 100000 ]] || echo "WARNING: quirnel3 did not give 100,000 results"
# --batch did the same work: its last result is the last multiply-add, which CLR then dropped.
[[ $("$program" --batch <(head -n -1 batch.txt)) == $("$program" --run MULADD sets.txt | tail -n 1) ]] ||
  echo "WARNING: quirnel3 --batch did not give the last result of --run"

# ---- Start-up and one evaluation ---------------------------------------------------------------
echo "== start-up and one evaluation, -e against dc -e (500 rounds, interleaved)"
"$timer" 500 -- "$program" -e '3 4' -e '1 2' -e '*' -- "$program" -e '3 4' -- dc -e '3 4 * p' \
  > startup.txt
read -r evaluation evaluation_min _ < <(sed -n 1p startup.txt)
read -r line line_min _ < <(sed -n 2p startup.txt)
read -r dc dc_min _ < <(sed -n 3p startup.txt)
echo "medians: quirnel3 -e (3+4i)(1+2i) $evaluation s, -e with one line $line s, dc -e $dc s:" \
  "$(ratio "$evaluation" "$dc") and $(ratio "$line" "$dc") times as long as dc (goal: at most 1.3)"
echo "fastest runs: $evaluation_min s, $line_min s, dc -e $dc_min s:" \
  "$(ratio "$evaluation_min" "$dc_min") and $(ratio "$line_min" "$dc_min") times"
/usr/bin/time -f "peak memory of quirnel3 -e (maximum resident set): %M KiB (goal: at most 4096)" \
  "$program" -e '3 4' -e '1 2' -e '*' >/dev/null
/usr/bin/time -f "peak memory of dc -e: %M KiB" dc -e '3 4 * p' >/dev/null
/usr/bin/time -f "peak memory of quirnel3 --run over 100,000 sets: %M KiB" \
  "$program" --run MULADD sets.txt >/dev/null

# ---- Heap allocations of --run -------------------------------------------------------------------
echo "== heap allocations of --run"
cat > count_malloc.cpp <<'EOF'
// Counts the calls of malloc, calloc and realloc in a process and writes the count to standard
// error at its end.
#include <unistd.h>

#include <cstddef>
#include <cstdio>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
static long calls = 0;
void* malloc(std::size_t size) { ++calls; return __libc_malloc(size); }
void* calloc(std::size_t n, std::size_t size) { ++calls; return __libc_calloc(n, size); }
void* realloc(void* p, std::size_t size) { ++calls; return __libc_realloc(p, size); }
}
__attribute__((destructor)) static void Report() {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "heap allocations: %ld\n", calls);
  if (write(2, text, static_cast<std::size_t>(length)) < 0) return;
}
EOF
c++ -O2 -shared -fPIC -o count_malloc.so count_malloc.cpp
allocations() {  # allocations SETS: the count for a run over the first SETS sets
  head -n $((3 * $1)) sets.txt > part.txt
  LD_PRELOAD=$work/count_malloc.so "$program" --run MULADD part.txt 2>&1 >/dev/null |
    sed -n 's/^heap allocations: //p'
}
few=$(allocations 1000) many=$(allocations 100000)
echo "quirnel3 --run: $few heap allocations over 1,000 replays, $many over 100,000:" \
  "$(echo "scale=6; ($many - $few) / 99000" | bc) per replay (goal: 0)"
