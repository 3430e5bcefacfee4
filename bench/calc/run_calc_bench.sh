#!/usr/bin/env bash
# The calculator program measured from outside:
#   - lines per second of a 100,000-line script through quirnel3 in stream mode, frames to
#     /dev/null, and its peak memory;
#   - 100,000 complex multiply-adds, z = z * i + (1.5 - 0.5i), through quirnel3 and through calc
#     (Debian apcalc) from a pipe, side by side (goal: quirnel3 at least 5 times faster): quirnel3
#     once with four typed lines per multiply-add, once with a recorded program replayed over a
#     data file of one line per multiply-add;
#   - bytes sent to a terminal (tmux, 80 x 25) per typed line over a 100-line session, and for the
#     one line that pushes an entry onto a stack of five (goal: under a quarter of the 2,000
#     cells of a full repaint).
# Usage: bench/calc/run_calc_bench.sh [--smoke] [build folder]   (default: build)
#   --smoke  every part once on a few lines, without calc: shows only that the benchmark still
#            runs, and fails when quirnel3's two ways of computing disagree.
# Everything runs with a home and a tmux socket folder of its own (tests/shell/own_home.sh).
set -euo pipefail

smoke=false
if [[ ${1:-} == --smoke ]]; then
  smoke=true
  shift
fi
build=${1:-build}
program=$(realpath "$build/quirnel3")
source "$(dirname "$0")/../../tests/shell/tmux.sh"
source "$(dirname "$0")/../../tests/shell/own_home.sh"
work=$(mktemp -d)
own_home "$work/home"  # the calculator on the terminal keeps its session and history there
trap 'tmux_stop; own_home_end; rm -rf "$work"' EXIT
cd "$work"

seconds_since() {  # the seconds since a date +%s%N reading
  echo "scale=3; ($(date +%s%N) - $1) / 1000000000" | bc
}

# A stream script: the key that leaves the title screen, 0+0i, then count multiply-adds of four
# lines each (the factor, *, the addend, +), then FIN.
write_script() {
  local count=$1
  {
    echo
    echo "0 0"
    for ((k = 0; k < count; k++)); do printf '0 1\n*\n1.5 -0.5\n+\n'; done
    echo FIN
  } >"$2"
}

echo "== stream mode"
if $smoke; then stream_count=250 count=1000 session_count=10; else stream_count=25000 count=100000 session_count=100; fi
write_script "$stream_count" lines.txt
line_count=$(wc -l <lines.txt)
start=$(date +%s%N)
"$program" <lines.txt >/dev/null
elapsed=$(seconds_since "$start")
echo "$line_count lines in $elapsed s: $(echo "$line_count / $elapsed" | bc) lines/s"
/usr/bin/time -f "peak memory (maximum resident set): %M KiB" "$program" <lines.txt >/dev/null

echo "== $count complex multiply-adds"
# calc: one line per multiply-add.
write_calc() {
  {
    echo "z = 0;"
    for ((k = 0; k < $1; k++)); do echo "z = z * 1i + (1.5-0.5i);"; done
    echo "print z;"
  } >"$2"
}
# quirnel3 as a user batches the work: 1.5 - 0.5i kept in the numbered store 10, a program
# recorded with MEM of ten multiply-adds (a data-entry step for the factor, "*", "REC 10", "+"),
# then RPT over a data file of one "0 1" line per multiply-add. The recording itself runs on a
# scratch stack.
write_batch() {
  local rounds=$(($1 / 10))
  {
    echo
    echo "1.5 -0.5"
    echo "STO 10"
    echo "CLR"
    echo "0 0"
    echo "MEM"
    for ((g = 0; g < 10; g++)); do printf '0 1\n*\nREC 10\n+\n'; done
    echo "!"
    echo "CLR"
    echo "0 0"
    for ((r = 0; r < rounds; r++)); do
      echo "RPT"
      for ((g = 0; g < 10; g++)); do echo "0 1"; done
    done
    echo FIN
  } >"$2"
}
# X1 as the last frame (the one before FIN) shows it: row 3.
last_x1() { awk 'BEGIN { RS = "\f\n" } { last = $0 } END { print last }' | sed -n 3p; }
write_script "$count" quirnel3.txt
write_batch "$count" batch.txt
$smoke || write_calc "$count" calc.txt
# The fastest of three runs of a command reading the given file (others may load the machine).
fastest_of_3() {
  local input=$1 best="" start elapsed
  shift
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" <"$input" >/dev/null
    elapsed=$(seconds_since "$start")
    if [ -z "$best" ] || [ "$(echo "$elapsed < $best" | bc)" = 1 ]; then best=$elapsed; fi
  done
  echo "$best"
}
typed=$(fastest_of_3 quirnel3.txt "$program")
batched=$(fastest_of_3 batch.txt "$program")
if $smoke; then
  echo "quirnel3, typed: $typed s, batched: $batched s"
  write_script 1010 check.txt
  write_batch 1010 check_batch.txt
  for input in check.txt check_batch.txt; do
    got=$("$program" <"$input" | last_x1)
    [[ $got == ' 2.0000000000E+00 1.0000000000E+00' ]] ||
      { echo "after 1,010 multiply-adds $input gives '$got', not 2 + i" >&2; exit 1; }
  done
fi
if ! $smoke; then
theirs=$(fastest_of_3 calc.txt calc -p)
calc_result=$(calc -p <calc.txt)
echo "fastest of three runs each; calc $theirs s (prints $calc_result)"
echo "quirnel3, 4 typed lines each ($(wc -l <quirnel3.txt) lines): $typed s," \
  "$(echo "scale=1; $theirs / $typed" | bc) times faster than calc"
echo "quirnel3, recorded program and RPT over one data line each ($(wc -l <batch.txt) lines):" \
  "$batched s, $(echo "scale=1; $theirs / $batched" | bc) times faster than calc"
echo "after 100,000: typed '$("$program" <quirnel3.txt | last_x1)'," \
  "batched '$("$program" <batch.txt | last_x1)', calc $calc_result"

# The three agree where the value is not the starting one: after 1,010 multiply-adds all hold
# (1.5 - 0.5i)(1 + i) = 2 + i.
write_script 1010 check.txt
write_batch 1010 check_batch.txt
write_calc 1010 check_calc.txt
echo "after 1,010 multiply-adds: typed '$("$program" <check.txt | last_x1)'," \
  "batched '$("$program" <check_batch.txt | last_x1)', calc $(calc -p <check_calc.txt)"
fi

echo "== terminal bytes (tmux, 80 x 25)"
if ! command -v tmux >/dev/null; then
  echo "tmux not installed: skipped"
  exit 0
fi
log="$work/terminal.log"
: >"$log"
tmux_start 80 25 "$program"
tmux_ pipe-pane -t t -o "cat >>'$log'"
settle() {  # waits until the terminal output has stopped growing, for at most 30 s
  local size=-1 looks=0
  while [ "$(stat -c %s "$log")" != "$size" ]; do
    size=$(stat -c %s "$log")
    looks=$((looks + 1))
    [ "$looks" -le 300 ] || { echo "the terminal output keeps growing" >&2; exit 1; }
    sleep 0.1
  done
}
typed() {  # types a line and waits for its output
  type_line "$1"
  settle
}
settle
tmux_keys Enter  # leave the title screen
settle
# Five entries, then the measured push of a sixth.
for entry in "1 2" "3 4" "5 6" "7 8" "9 10"; do typed "$entry"; done
before=$(stat -c %s "$log")
typed "11 12"
push_bytes=$(($(stat -c %s "$log") - before))
echo "pushing one entry onto a stack of five: $push_bytes bytes (a full repaint: at least 2000)"
# A 100-line session: pushes, arithmetic and drops around a depth of five.
session_lines=("13 14" "*" "DUP" "+" "CLR" "0.5 -0.25" "/" "SWAP" "SQRT" "CLR")
before=$(stat -c %s "$log")
for ((k = 0; k < session_count; k++)); do typed "${session_lines[k % 10]}"; done
session_bytes=$(($(stat -c %s "$log") - before))
echo "$session_count typed lines: $session_bytes bytes, $((session_bytes / session_count)) bytes per line"
type_line FIN
