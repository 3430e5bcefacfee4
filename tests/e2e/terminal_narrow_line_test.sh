#!/usr/bin/env bash
# The line being typed on a terminal narrower than the screen (tmux), at sizes down to 20
# columns: the part of the line around the cursor stays in view as at 80 columns, while typing,
# after Home and End, and for a line longer than the terminal is wide; the last row keeps its
# HIDDEN notice; the prompt shows from its first column again once the line is entered.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row() { screen_row "$1"; }
# The text on the cursor's row from the cursor on (ending blanks dropped), and before it.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
after_cursor() {
  local at=$1 line
  line=$(screen_row $((${at#*,} + 1)))
  echo "${line:${at%,*}}"
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
before_cursor() {
  local at=$1 line
  line=$(screen_row $((${at#*,} + 1)))
  echo "${line:0:${at%,*}}"
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
cursor_after() { [[ $(before_cursor "$(pane_cursor)") == *"$1" ]]; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
cursor_on() { [[ $(after_cursor "$(pane_cursor)") == "$1"* ]]; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_cursor_after() {
  tmux_wait_until cursor_after "$1" && return 0
  echo "--- the cursor $(pane_cursor) is not after '$1':" >&2
  screen_text >&2
  return 1
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_cursor_on() {
  tmux_wait_until cursor_on "$1" && return 0
  echo "--- the cursor $(pane_cursor) is not on '$1':" >&2
  screen_text >&2
  return 1
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
last_row_is_notice() { [[ $(row "$1") == HIDDEN:* ]]; }

long='ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456'  # 33 characters: wider than the narrowest terminals
entry=' 1.0000000000E+00 2.0000000000E+00'

# COLUMNS ROWS: the calculator in a pane of that size.
for size in "20 6" "30 8" "40 10" "45 12" "60 15" "80 25"; do
  columns=${size% *} rows=${size#* }
  at="${columns}x$rows"
  tmux_start "$columns" "$rows" || { fail "$at: tmux did not start"; continue; }
  type_line "$CALC; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY" || { fail "$at: the calculator did not start"; continue; }
  tmux_keys Enter
  check "$at: the prompt shows from its first column" tmux_wait_for "${prompt:0:columns}"
  tmux_keys -l HELLOWORLD123
  check "$at: the typed line is in view up to the cursor" wait_cursor_after HELLOWORLD123
  if [[ $columns -lt 80 ]]; then
    check "$at: the last row keeps the notice" last_row_is_notice "$rows"
  fi
  tmux_keys Home
  check "$at: after Home the line is in view from the cursor on" wait_cursor_on HELLOWORLD123
  tmux_keys End
  check "$at: after End the line is in view up to the cursor" wait_cursor_after HELLOWORLD123
  tmux_keys C-u
  tmux_keys -l "$long"
  visible=$((columns - 1))
  [[ $visible -gt ${#long} ]] && visible=${#long}
  check "$at: a long line shows its last $visible characters before the cursor" \
    wait_cursor_after "${long: -visible}"
  tmux_keys Home
  check "$at: after Home a long line shows its first characters from the cursor on" \
    wait_cursor_on "${long:0:visible}"
  tmux_keys C-k
  type_line "1 2"
  check "$at: the line entered, the prompt shows from its first column again" \
    tmux_wait_for "${prompt:0:columns}"
  check "$at: ... and the entry is on the stack" tmux_wait_for "${entry:0:columns}"
  type_line FIN
  check "$at: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  tmux_stop
done

# The editor's file prompt at 20 columns: the name typed is in view.
tmux_start 20 6
type_line "$EDITOR; echo EXIT=\$?"
check "editor 20x6: the file prompt is shown" tmux_wait_for "Enter Filename"
tmux_keys -l ABCDEFGH
check "editor 20x6: the name typed is in view up to the cursor" wait_cursor_after ABCDEFGH
tmux_keys Enter
check "editor 20x6: the name is taken" tmux_wait_for "! FILE NOT FOUND !"
tmux_keys Enter
type_line FIN
check "editor 20x6: FIN gives exit code 0" tmux_wait_for "EXIT=0"
finish
