#!/usr/bin/env bash
# Files of lines and data that are not regular files: a named pipe whose writer has written and
# gone before the calculator reads, /dev/stdin, and a terminal, with --batch and --run. Each file
# is opened once and read through that descriptor, so nothing is lost and nothing hangs.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"

make_record SQUARE.QXF "@ " "DUP " "* " "! "
four="4.0000000000E+00 6.0000000000E+00"
squares=$'9.0000000000E+00 0.0000000000E+00\n-3.0000000000E+00 4.0000000000E+00'

# fed_by_pipe TEXT COMMAND...: runs COMMAND (within 20 s) while a writer puts TEXT into the
# named pipe ff and closes it as soon as a reader has opened it; the output in got.out.
fed_by_pipe() {
  local text=$1
  shift
  rm -f ff && mkfifo ff
  (printf '%s' "$text" >ff) &
  local writer=$!
  status=0
  timeout 20 "$@" >got.out 2>got.err || status=$?
  kill "$writer" 2>/dev/null
  wait "$writer" 2>/dev/null
}
# gave STATUS OUTPUT: the last run ended so, with nothing on standard error.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
gave() {
  [[ $status == "$1" && $(cat got.out) == "$2" && ! -s got.err ]] && return 0
  echo "status $status, output: $(cat got.out), errors: $(cat got.err)" >&2
  return 1
}

fed_by_pipe $'1 2\n3 4\n+\n' "$CALC" --batch ff
check "--batch from a named pipe whose writer is gone" gave 0 "$four"
fed_by_pipe $'3\n1 2\n' "$CALC" --run SQUARE ff
check "--run data from a named pipe whose writer is gone" gave 0 "$squares"
fed_by_pipe $'3\n1 2\n' "$CALC" --run SQUARE - ff </dev/null
check "--run: standard input, then the pipe" gave 0 "$squares"

status=0
printf '1 2\n3 4\n+\n' | timeout 20 "$CALC" --batch /dev/stdin >got.out 2>got.err || status=$?
check "--batch /dev/stdin from a pipe" gave 0 "$four"
status=0
printf '3\n1 2\n' | timeout 20 "$CALC" --run SQUARE /dev/stdin >got.out 2>got.err || status=$?
check "--run SQUARE /dev/stdin from a pipe" gave 0 "$squares"

# A folder, a missing file: refused before anything runs (status 2, nothing printed).
mkdir -p folder
for bad in folder missing; do
  status=0
  timeout 20 "$CALC" --batch /dev/null "$bad" </dev/null >got.out 2>got.err || status=$?
  check "--batch $bad: refused before anything runs" \
    [ "$status:$(cat got.out):$(grep -c "quirnel3: $bad: " got.err)" = "2::1" ]
done

# ---- A terminal as the file of lines -----------------------------------------------------------
if command -v tmux >/dev/null; then
  trap 'tmux_stop' EXIT
  for mode in "--batch /dev/tty" "--run SQUARE /dev/tty"; do
    tmux_start 80 25
    type_line "clear; $CALC $mode; echo EXIT=\$?"
    type_line "3"
    type_line "1 2"
    [[ $mode == --batch* ]] && type_line "*"
    tmux_ send-keys -t t C-d
    want="-3.0000000000E+00 4.0000000000E+00"
    [[ $mode == --batch* ]] && want="3.0000000000E+00 6.0000000000E+00"
    check "$mode: the lines typed are read until Ctrl-D" tmux_wait_for "EXIT=0"
    check "... and carried out" tmux_wait_for "$want"
  done
fi

finish
