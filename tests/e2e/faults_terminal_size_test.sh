#!/usr/bin/env bash
# Both programs on a terminal of 40x10 and of 200x60, and through resizes: they keep working; a
# small terminal shows the part of the screen that fits with the cursor's row in view, a large
# one shows the 80x25 screen at the top left and nothing beyond it; FIN ends with exit code 0 and
# the shell is usable afterwards.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux
trap 'tmux_stop' EXIT

steps=()
for ((i = 1; i <= 70; i++)); do steps+=("S$i"); done
make_record PROG.QXF "${steps[@]}" "! "
prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
entry=' 1.0000000000E+00 2.0000000000E+00'

start_calc() {  # start_calc COLUMNS ROWS
  tmux_start "$1" "$2" || return 1
  type_line "$CALC; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY" || return 1
  tmux_ send-keys -t t Enter
  tmux_wait_for "${prompt:0:$1}"
}
row() { screen_row "$1"; }
without_trailing_blanks() { echo "${1%"${1##*[! ]}"}"; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
left_for_key_prompt() {
  local shown
  shown=$(screen_text)
  [[ $shown != *"$1"* && $shown == *"PRESS ANY KEY TO CONTINUE"* ]]
}
# wait_until_screen_leaves TEXT: a screen ending in the key prompt, without TEXT.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_until_screen_leaves() {
  tmux_wait_until left_for_key_prompt "$1" && return 0
  echo "--- the screen still shows '$1':" >&2
  screen_text >&2
  return 1
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row_reads() { [[ $(row "$1") == "$(without_trailing_blanks "$2")" ]]; }
# wait_for_row N TEXT: row N comes to read TEXT (trailing blanks aside).
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_for_row() {
  tmux_wait_until row_reads "$1" "$2" && return 0
  echo "--- row $1 is not '$2':" >&2
  screen_text >&2
  return 1
}
# Nothing on screen beyond column 80 or row 25.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
nothing_beyond_80x25() {
  screen_text | awk 'NR > 25 && $0 != "" { bad = 1 } length($0) > 80 { bad = 1 } END { exit bad }'
}

# ---- 40x10 ------------------------------------------------------------------------------------
if start_calc 40 10; then
  check "40x10: the prompt shows as far as it fits" [ "$(row 1)" = "${prompt:0:40}" ]
  for i in 1 2 3; do type_line "1 2"; done
  tmux_wait_for "$entry"
  check "40x10: the stack shows from row 3" [ "$(row 5)" = "$entry" ]
  type_line "H"
  check "40x10: the help page shows its last rows, with the cursor" \
    tmux_wait_for "THEY ARE ACTIVE WHEN LABELED AND LOADED"
  tmux_ send-keys -t t Enter
  check "40x10: help page 2 in view" tmux_wait_for "OMITTED.TO LOAD SEQUENCE"
  tmux_ send-keys -t t Enter
  check "40x10: help page 3 in view" tmux_wait_for "STORED DATA WILL NOT BE AFFECTED"
  tmux_ send-keys -t t Enter
  check "40x10: back at the prompt after the help" tmux_wait_for "${prompt:0:40}"
  type_line "FIN"
  check "40x10: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  check "40x10: the shell is usable" shell_restored
else
  fail "40x10: the calculator did not start"
fi

tmux_start 40 10
type_line "$EDITOR; echo EXIT=\$?"
check "40x10 editor: the start prompt is in view" tmux_wait_for "Enter Filename without Extension"
type_line PROG
check "40x10 editor: the menu's last row, where the cursor is, is in view" tmux_wait_for "TOUCH YOUR SELECTION"
tmux_ send-keys -t t 1
check "40x10 editor: the step count, written after the menu, is in view" \
  tmux_wait_for "PROG.QXF Program has"
tmux_ send-keys -t t Enter
check "40x10 editor: the listing's foot, with the cursor, is in view" \
  tmux_wait_for "  20        S20        40        S40"
check "40x10 editor: no row beyond 40 columns" [ -z "$(screen_text | awk 'length($0) > 40')" ]
tmux_ send-keys -t t Enter
check "40x10 editor: the listing's second page" wait_until_screen_leaves "  20        S20"
tmux_ send-keys -t t Enter
check "40x10 editor: back at the menu after two pages" tmux_wait_for "TOUCH YOUR SELECTION"
tmux_ send-keys -t t 0
tmux_wait_for "Enter Filename without Extension"
type_line FIN
check "40x10 editor: FIN gives exit code 0" tmux_wait_for "EXIT=0"
check "40x10 editor: the shell is usable" shell_restored

# ---- 200x60 -----------------------------------------------------------------------------------
if start_calc 200 60; then
  check "200x60: the prompt at the top left" [ "$(row 1)" = "$(without_trailing_blanks "$prompt")" ]
  type_line "1 2"
  tmux_wait_for "$entry"
  check "200x60: the entry on row 3 from column 1" [ "$(row 3)" = "$entry" ]
  check "200x60: nothing beyond column 80 or row 25" nothing_beyond_80x25
  type_line "FIN"
  check "200x60: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  check "200x60: the shell is usable" shell_restored
else
  fail "200x60: the calculator did not start"
fi

# ---- Resizes while running --------------------------------------------------------------------
if start_calc 80 25; then
  type_line "1 2"
  type_line "STO KEEP"
  tmux_wait_for "KEEP"
  for size in "40 10" "200 60" "80 25"; do
    tmux_ resize-window -t t -x "${size% *}" -y "${size#* }"
    local_width=${size% *}
    check "resized to ${size/ /x}: the calculator runs and redraws its prompt" \
      wait_for_row 1 "${prompt:0:$local_width}"
    check "resized to ${size/ /x}: the calculator is still running" [ -n "$(pane_program_pid quirnel3)" ]
  done
  tmux_ resize-window -t t -x 40 -y 10
  check "resized to 40x10 again: the prompt redrawn" wait_for_row 1 "${prompt:0:40}"
  type_line "3 4"
  check "3 4 typed at 40x10" tmux_wait_for " 3.0000000000E+00 4.0000000000E+00"
  tmux_ resize-window -t t -x 80 -y 25
  check "resized back to 80x25: the prompt redrawn" wait_for_row 1 "$prompt"
  check "back at 80x25: the stack on row 3" wait_for_row 3 " 3.0000000000E+00 4.0000000000E+00"
  check "back at 80x25: the stack on row 4" wait_for_row 4 "$entry"
  check "back at 80x25: the store line on row 24" wait_for_row 24 "$entry     KEEP"
  type_line "FIN"
  check "after resizes: FIN gives exit code 0" tmux_wait_for "EXIT=0"
  check "after resizes: the shell is usable" shell_restored
else
  fail "resizes: the calculator did not start"
fi
finish
