#!/usr/bin/env bash
# Signals and Ctrl-C on a real terminal (tmux). SIGINT, SIGTERM, SIGHUP and a crash signal sent
# to either program at a prompt, and to the calculator in the middle of a replay that restarts
# itself forever: the program ends and the shell's terminal is restored (echo works, icanon and
# echo are on). Ctrl-C and Esc stop such a replay and give back the prompt with the stack as it
# was; Ctrl-C at the prompt ends the calculator with exit code 0; the editor ignores Ctrl-C while
# an edit is unsaved and ends with exit code 0 on it otherwise.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux

make_record LOOP.QXF "RPT"  # its one step restarts the replay, without a pause
make_record PROG.QXF "1 2 " "! "
trap 'tmux_stop' EXIT

# start_calc: the calculator at its prompt in a fresh 80x25 pane.
start_calc() {
  tmux_start 80 25 || return 1
  type_line "$CALC; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" || return 1
  tmux_ send-keys -t t Enter
  tmux_wait_for 'ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
}
start_editor() {
  tmux_start 80 25 || return 1
  type_line "$EDITOR; echo EXIT=\$?"
  tmux_wait_for "Enter Filename without Extension"
}
# A replay of LOOP with 1 2 on the stack, busy for a moment.
start_endless_replay() {
  start_calc || return 1
  type_line "1 2"
  type_line "LOAD LOOP"
  type_line "RPT"
  process_state_seen R pane_program_pid quirnel3 && return 0  # busy: the replay runs
  echo "no replay running" >&2
  return 1
}

# signal_ends NAME PROGRAM SIGNAL: the program ends on the signal and the terminal is restored.
signal_ends() {
  local what=$1 program=$2 signal=$3 pid
  pid=$(pane_program_pid "$program")
  if [[ -z $pid ]]; then fail "$what: the program is not running"; return; fi
  kill -s "$signal" "$pid"
  if ! poll_until 30 process_gone "$pid"; then fail "$what: the program did not end"; kill -9 "$pid"; return; fi
  local code
  code=$(screen_text | grep -o 'EXIT=[0-9]\+' | head -n 1)
  [[ -n $code ]] || code="the shell's list stopped by the signal"
  if shell_restored; then pass "$what: ends ($code), terminal restored"
  else fail "$what: terminal not restored"; fi
}

for signal in INT TERM HUP SEGV; do
  start_calc && signal_ends "calculator at the prompt, SIG$signal" quirnel3 "$signal"
  start_editor && signal_ends "editor at the start screen, SIG$signal" plovan3 "$signal"
  start_editor && type_line PROG && tmux_wait_for "now loaded." &&
    signal_ends "editor at its menu, SIG$signal" plovan3 "$signal"
  start_endless_replay && signal_ends "calculator in an endless replay, SIG$signal" quirnel3 "$signal"
done

# Ctrl-C and Esc stop the endless replay; the stack is as it was; FIN then ends with 0.
for key in C-c Escape; do
  if start_endless_replay; then
    tmux_ send-keys -t t "$key"
    check "endless replay stopped by $key: the prompt is back" tmux_wait_for 'ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
    check "endless replay stopped by $key: the stack holds 1 2" \
      bash -c "tmux -L '$tmux_socket' capture-pane -p -t t | sed -n 3p | grep -qx ' 1.0000000000E+00 2.0000000000E+00'"
    type_line FIN
    check "endless replay stopped by $key: FIN gives exit code 0" tmux_wait_for "EXIT=0"
    check "endless replay stopped by $key: terminal restored" shell_restored
  else
    fail "endless replay for $key did not start"
  fi
done

# Ctrl-C at the calculator's prompt is FIN.
start_calc && tmux_ send-keys -t t C-c
check "Ctrl-C at the prompt: exit code 0" tmux_wait_for "EXIT=0"
check "Ctrl-C at the prompt: terminal restored" shell_restored

# The editor: Ctrl-C at the start screen ends it; with an unsaved edit it is ignored.
start_editor && tmux_ send-keys -t t C-c
check "editor, Ctrl-C at the start screen: exit code 0" tmux_wait_for "EXIT=0"
check "editor, Ctrl-C at the start screen: terminal restored" shell_restored
if start_editor; then
  type_line PROG && tmux_wait_for "now loaded."
  for key in 6 1 0 Enter; do tmux_ send-keys -t t "$key"; done  # store 10 ...
  tmux_wait_for "ENTER NEW VALUE"
  type_line "3 4" && tmux_wait_for "Change another Numbered Store?"
  tmux_ send-keys -t t N && tmux_wait_for "now loaded."
  tmux_ send-keys -t t C-c
  tmux_ send-keys -t t C-d
  # The question that the next key brings shows that the editor read both keys and went on.
  tmux_ send-keys -t t 0
  check "editor, Ctrl-C and Ctrl-D with an unsaved edit: still running" \
    tmux_wait_for "Write changes to disk file PROG.QXF"
  check "editor, Ctrl-C and Ctrl-D with an unsaved edit: no exit" \
    bash -c "! tmux -L '$tmux_socket' -f /dev/null capture-pane -p -t t | grep -q EXIT="
  tmux_ send-keys -t t N && tmux_wait_for "Enter Filename without Extension"
  type_line FIN
  check "editor, after the question: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  check "editor: terminal restored" shell_restored
fi
finish
