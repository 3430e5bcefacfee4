#!/usr/bin/env bash
# What the terminal itself shows besides the program's screen (tmux): with TERM unset or unknown
# the warning of standard error also stands on the screen's last row until the first key, its
# control bytes shown as '?'; FIN clears the screen whatever the terminal type; a terminal
# smaller than 80x25 says on its last row which rows and columns are out of view.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
# start PROGRAM ENV... : the program in a fresh pane of `columns` x `rows` with the given
# environment changes, its standard error to err.txt.
columns=80 rows=25
start() {
  local program=$1
  shift
  tmux_start "$columns" "$rows" || return 1
  type_line "clear; env $* $program 2>err.txt; echo EXIT=\$?"
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row() { screen_row "$1"; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row_reads() { [[ $(row "$1") == "$2" ]]; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_row() {
  tmux_wait_until row_reads "$1" "$2" && return 0
  echo "--- row $1 is '$(row "$1")', not '$2'" >&2
  return 1
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
pane_lacks() { ! screen_text | grep -qF -- "$1"; }

# ---- The warning about TERM, on standard error and on the screen -----------------------------
# NAME|ENVIRONMENT|WARNING (after "quirnel3: ")
cases=(
  "unset|-u TERM|TERM is not set; using the vt100 terminal description"
  "unknown|TERM=foo|unknown terminal type 'foo'; using the vt100 terminal description"
  "with ESC|TERM=$'fo\\x1b[2Jo'|unknown terminal type 'fo?[2Jo'; using the vt100 terminal description"
  "with a tab|TERM=$'a\\tb'|unknown terminal type 'a?b'; using the vt100 terminal description"
)
for row_ in "${cases[@]}"; do
  IFS='|' read -r name environment warning <<<"$row_"
  start "$CALC" "$environment"
  check "TERM $name: the title screen" tmux_wait_for "PRESS ANY KEY"
  check "TERM $name: the warning on the screen's last row" wait_row 25 "$warning"
  check "TERM $name: the same on standard error" [ "$(cat err.txt)" = "quirnel3: $warning" ]
  tmux_keys x
  check "TERM $name: gone at the first key" wait_row 25 ""
  check "TERM $name: the calculator goes on" wait_row 1 "$prompt"
  type_line FIN
  check "TERM $name: FIN gives exit code 0" tmux_wait_for "EXIT=0"
done
start "$EDITOR" TERM=foo
check "editor, TERM unknown: the start screen" tmux_wait_for "Enter Filename without Extension"
check "editor, TERM unknown: the warning on the screen's last row" \
  wait_row 25 "unknown terminal type 'foo'; using the vt100 terminal description"
type_line FIN
check "editor, TERM unknown: FIN gives exit code 0" tmux_wait_for "EXIT=0"

# ---- FIN clears the screen, with or without an alternate screen in the description ------------
for term in vt100 ansi foo screen; do
  start "$CALC" "TERM=$term"
  tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt" && type_line "3 4"
  tmux_wait_for " 3.0000000000E+00 4.0000000000E+00"
  type_line FIN
  check "TERM $term: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  check "TERM $term: FIN leaves no row of the screen" pane_lacks "3.0000000000E+00"
  check "TERM $term: ... nor the prompt" pane_lacks "ENTER CMPLX"
done

# ---- A terminal smaller than the screen names what is out of view ------------------------------
columns=40 rows=10
start "$CALC" TERM=screen
tmux_wait_for "PRESS ANY KEY" && tmux_keys x
check "40x10: the prompt" wait_row 1 "${prompt:0:40}"
check "40x10: the last row names the rows and columns out of view" \
  wait_row 10 "HIDDEN: ROWS 10-25, COLUMNS 41-80"
type_line FIN
check "40x10: FIN gives exit code 0" tmux_wait_for "EXIT=0"
columns=80 rows=20
start "$EDITOR" TERM=screen
check "editor at 80x20: the start screen" tmux_wait_for "Enter Filename without Extension"
check "editor at 80x20: the last row names the rows out of view" wait_row 20 "HIDDEN: ROWS 20-25"
type_line FIN
check "editor at 80x20: FIN gives exit code 0" tmux_wait_for "EXIT=0"
columns=80 rows=25
start "$CALC" TERM=screen
tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt"
check "80x25: no notice" [ -z "$(screen_text | grep HIDDEN)" ]
type_line FIN
tmux_wait_for "EXIT=0"
finish
