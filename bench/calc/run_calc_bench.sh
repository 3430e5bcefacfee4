#!/usr/bin/env bash
# The calculator program measured from outside:
#   - lines per second of a 100,000-line script through quirnel3 in stream mode, frames to
#     /dev/null, and its peak memory;
#   - 100,000 complex multiply-adds, z = z * i + (1.5 - 0.5i), through quirnel3 and through calc
#     (Debian apcalc) from a pipe, side by side (goal: quirnel3 at least 5 times faster);
#   - bytes sent to a terminal (tmux, 80 x 25) per typed line over a 100-line session, and for the
#     one line that pushes an entry onto a stack of five (goal: under a quarter of the 2,000
#     cells of a full repaint).
# Usage: bench/calc/run_calc_bench.sh [build folder]   (default: build)
set -euo pipefail

build=${1:-build}
program=$(realpath "$build/quirnel3")
work=$(mktemp -d)
trap 'tmux kill-session -t "qxbench$$" 2>/dev/null || true; rm -rf "$work"' EXIT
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
write_script 25000 lines.txt
line_count=$(wc -l <lines.txt)
start=$(date +%s%N)
"$program" <lines.txt >/dev/null
elapsed=$(seconds_since "$start")
echo "$line_count lines in $elapsed s: $(echo "$line_count / $elapsed" | bc) lines/s"
/usr/bin/time -f "peak memory (maximum resident set): %M KiB" "$program" <lines.txt >/dev/null

echo "== 100,000 complex multiply-adds"
write_script 100000 quirnel3.txt
{
  echo "z = 0;"
  for ((k = 0; k < 100000; k++)); do echo "z = z * 1i + (1.5-0.5i);"; done
  echo "print z;"
} >calc.txt
start=$(date +%s%N)
"$program" <quirnel3.txt >/dev/null
ours=$(seconds_since "$start")
start=$(date +%s%N)
calc_result=$(calc -p <calc.txt)
theirs=$(seconds_since "$start")
echo "quirnel3 $ours s, calc $theirs s (calc printed $calc_result): quirnel3 $(echo "scale=1; $theirs / $ours" | bc) times faster"

# The two agree: after 1,001 multiply-adds both hold 1.5 - 0.5i.
write_script 1001 check.txt
ours_check=$("$program" <check.txt | grep -E '^[ -][0-9]\.' | tail -1)
echo "after 1,001 multiply-adds: quirnel3 shows '$ours_check', calc prints" \
  "$( (echo "z = 0;"; for ((k = 0; k < 1001; k++)); do echo "z = z * 1i + (1.5-0.5i);"; done; echo "print z;") | calc -p)"

echo "== terminal bytes (tmux, 80 x 25)"
if ! command -v tmux >/dev/null; then
  echo "tmux not installed: skipped"
  exit 0
fi
session="qxbench$$"
log="$work/terminal.log"
: >"$log"
tmux new-session -d -s "$session" -x 80 -y 25 "$program"
tmux pipe-pane -t "$session" -o "cat >>'$log'"
settle() {  # waits until the terminal output has stopped growing
  local size=-1
  while [ "$(stat -c %s "$log")" != "$size" ]; do
    size=$(stat -c %s "$log")
    sleep 0.1
  done
}
type_line() {
  tmux send-keys -t "$session" -l "$1"
  tmux send-keys -t "$session" Enter
  settle
}
settle
tmux send-keys -t "$session" Enter  # leave the title screen
settle
# Five entries, then the measured push of a sixth.
for entry in "1 2" "3 4" "5 6" "7 8" "9 10"; do type_line "$entry"; done
before=$(stat -c %s "$log")
type_line "11 12"
push_bytes=$(($(stat -c %s "$log") - before))
echo "pushing one entry onto a stack of five: $push_bytes bytes (a full repaint: at least 2000)"
# A 100-line session: pushes, arithmetic and drops around a depth of five.
session_lines=("13 14" "*" "DUP" "+" "CLR" "0.5 -0.25" "/" "SWAP" "SQRT" "CLR")
before=$(stat -c %s "$log")
for ((k = 0; k < 100; k++)); do type_line "${session_lines[k % 10]}"; done
session_bytes=$(($(stat -c %s "$log") - before))
echo "100 typed lines: $session_bytes bytes, $((session_bytes / 100)) bytes per line"
tmux send-keys -t "$session" -l "FIN"
tmux send-keys -t "$session" Enter
