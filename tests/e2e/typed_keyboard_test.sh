#!/usr/bin/env bash
# typed_keyboard_test.sh BUILD SOURCE: what is typed at the calculator's keyboard, in a real
# terminal (tmux, 80x25): the line takes no 38th character and never wraps, Ctrl-C and Esc at
# the name prompt and at a help page return to the calculator, a running replay says so and
# keeps a line typed meanwhile, Ctrl-C stops a looping replay after 1,000 typed keys, and a
# calculator whose terminal hangs up ends by its ordinary way out, with SIGHUP ignored too.
source "$(dirname "$0")/faults_lib.sh"
source "$SOURCE/tests/shell/tmux.sh"
require_programs "$CALC"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row_is() { [[ $(screen_row "$1") == "$2" ]]; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row_starts() { [[ $(screen_row "$1") == "$2"* ]]; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_row() {  # wait_row N TEXT: row N reads TEXT within the limit
  tmux_wait_until row_is "$1" "$2" && return 0
  echo "--- row $1 is '$(screen_row "$1")', not '$2'" >&2
  return 1
}
# start_calc [PREFIX]: the calculator in a fresh pane, past its title screen.
start_calc() {
  tmux_start 80 25
  type_line "clear; ${1:-} $CALC; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt"
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
calc_alive() { [[ -n $(pane_program_pid quirnel3) ]]; }
# A program that replays itself for ever: RP is RPT, but not the exact step "RPT ".
make_record LOOP.QXF 'ONE ' 'CLR ' 'RP ' '! '

# ---- The line takes 37 characters and never wraps ----------------------------------------------
start_calc
tmux_keys -l "$(printf '1%.0s' {1..40})"
check "a 38th character is not taken" wait_row 1 "$prompt   $(printf '1%.0s' {1..37})"
check "the line does not wrap" [ -z "$(screen_row 2)" ]
tmux_keys Enter
check "the 37 digits are the entry" wait_row 3 ' 1.1111111111E+36 0.0000000000E+00'
type_line MEM
tmux_keys -l "STO ABCDEFGHIJKL 1234567890123456789"
check "while memorizing, the long line shows its end on row 1" \
  wait_row 1 ">>MEMORIZING<< $prompt   JKL 1234567890123456789"
check "... and does not wrap" [ -z "$(screen_row 2)" ]
tmux_keys C-c
type_line '!'

# ---- Ctrl-C and Esc at the name prompt and at a help page ------------------------------------
type_line SAV
tmux_wait_for "ENTER FILE NAME" && tmux_keys -l half && tmux_keys C-c
check "Ctrl-C at the SAV prompt returns to the calculator" wait_row 1 "$prompt"
type_line LOAD
tmux_wait_for "ENTER FILE NAME" && tmux_keys Escape
check "Esc at the LOAD prompt returns to the calculator" wait_row 1 "$prompt"
type_line SAV
tmux_wait_for "ENTER FILE NAME" && tmux_keys Enter
check "an empty name returns to the calculator" wait_row 1 "$prompt"
check "... and saves nothing" [ ! -e .QXF ] && [ ! -e half.QXF ]
type_line H
tmux_wait_for "THIS SIMULATES A CALCULATOR" && tmux_keys C-c
check "Ctrl-C at a help page returns to the calculator" wait_row 1 "$prompt"
type_line H
tmux_wait_for "THIS SIMULATES A CALCULATOR" && tmux_keys x
tmux_wait_for "41 NUMBERED STORAGE AREAS" && tmux_keys Escape
check "Esc at the second help page returns to the calculator" wait_row 1 "$prompt"
check "the stack is as it was" wait_row 3 ' 1.1111111111E+36 0.0000000000E+00'
check "the calculator runs on" calc_alive

# ---- A running replay: its notice, a line typed meanwhile, the stop after 1,000 keys ----------
type_line ACLR
type_line 'LOAD LOOP'
type_line RPT
check "row 1 says that the replay runs" wait_row 1 '!!AUTO!! PROGRAM RUNNING (CTRL-C OR ESC STOPS IT)'
type_line '3 4'
tmux_keys -l "$(printf 'x%.0s' {1..1000})"
tmux_keys C-c
check "Ctrl-C after 1,000 typed keys stops the looping replay" \
  wait_row 3 ' 3.0000000000E+00 4.0000000000E+00'
check "... and the line typed meanwhile is carried out after it" \
  tmux_wait_until row_starts 1 "$prompt   x"
tmux_keys C-c
type_line FIN
check "FIN ends it with exit code 0" tmux_wait_for "EXIT=0"

# ---- A terminal that hangs up -------------------------------------------------------------------
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
hangup_ends() {  # hangup_ends WHAT PREFIX: the calculator in a looping replay loses its terminal
  local what=$1 pid
  start_calc "$2"
  type_line 'LOAD LOOP'
  type_line RPT
  tmux_wait_for '!!AUTO!! PROGRAM RUNNING' || return 1
  pid=$(pane_program_pid quirnel3)
  [[ -n $pid ]] || return 1
  tmux_stop
  poll_until 30 process_gone "$pid" && return 0
  echo "--- $what: the calculator $pid still runs" >&2
  kill "$pid"
  return 1
}
rm -rf state
check "a hangup ends the calculator in a replay" hangup_ends "SIGHUP" ""
check "... by its ordinary way out: the history is kept" grep -qx 'LOAD LOOP' state/quirnel3/history
check "with SIGHUP ignored the calculator ends too" hangup_ends "SIGHUP ignored" "trap '' HUP;"

finish
