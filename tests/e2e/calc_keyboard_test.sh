#!/usr/bin/env bash
# The calculator at the keyboard of a real terminal (tmux, 80x25): the screen whatever TERM and
# standard output are (TERM unset or unknown with one line of warning, TERM=dumb refused, output
# redirected; the editor too), Home and End under TERM=vt100, Ctrl-C on a half-typed line and
# Ctrl-C or Esc at a data-entry pause, the line history across two sessions (its limit, a folder
# that cannot be written, QUIRNEL3_HISTORY=off), and characters beyond ASCII typed and read from
# a file.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
row() { screen_row "$1"; }
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
row_reads() { [[ $(row "$1") == "$2" ]]; }
# wait_row N TEXT: row N comes to read TEXT.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
wait_row() {
  tmux_wait_until row_reads "$1" "$2" && return 0
  echo "--- row $1 is '$(row "$1")', not '$2'" >&2
  return 1
}
keys() { tmux_keys "$@"; }
# start_calc COMMAND: runs the calculator by COMMAND in a fresh pane and passes the title screen.
start_calc() {
  tmux_start 80 25
  type_line "clear; $1; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" && keys x && tmux_wait_for "$prompt"
}
# fin_gives CODE: FIN ends the calculator with that exit code.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
fin_gives() { type_line FIN && tmux_wait_for "EXIT=$1"; }
lines_of() { [[ -f $1 ]] && wc -l <"$1" || echo none; }

# ---- The screen, whatever TERM and standard output are ---------------------------------------
# The database's vt100 description is used: nothing is made under TMPDIR.
mkdir tmp
for term in unset foo; do
  if [[ $term == unset ]]; then set_term="env -u TERM"; else set_term="env TERM=foo"; fi
  check "TERM $term: the title screen and the prompt" start_calc "$set_term TMPDIR=$PWD/tmp $CALC 2>err-$term.txt"
  keys -l "3 x5"; keys Left BSpace; keys -l "4"; keys End; keys BSpace; keys Enter
  check "TERM $term: the first line typed is a number entry, edited with the keys" \
    wait_row 3 ' 3.0000000000E+00 4.0000000000E+00'
  keys Up; keys Enter
  check "TERM $term: Up recalls it" wait_row 4 ' 3.0000000000E+00 4.0000000000E+00'
  check "TERM $term: nothing is left in TMPDIR" [ -z "$(ls -A tmp)" ]
  check "TERM $term: FIN gives exit code 0" fin_gives 0
  check "TERM $term: one line of warning" [ "$(lines_of err-$term.txt)" = 1 ]
done
check "TERM unset: the warning says so" grep -q 'TERM is not set; using the vt100' err-unset.txt
check "TERM foo: the warning names the type" grep -q "unknown terminal type 'foo'; using the vt100" err-foo.txt
check "TERM foo: the shell is usable" shell_restored

tmux_start 80 25
type_line "clear; TERM=dumb $CALC; echo EXIT=\$?"
check "TERM dumb: refused with exit code 2" tmux_wait_for "EXIT=2"
check "TERM dumb: the message says what to do" tmux_wait_for "Set TERM to the type of your terminal"
check "TERM dumb: ... or to pipe the input" tmux_wait_for "stream mode (quirnel3 < lines.txt)"

check "standard output redirected: the screen on the terminal" start_calc "$CALC >out.txt"
type_line "1 2"
check "standard output redirected: the line is a number entry" wait_row 3 ' 1.0000000000E+00 2.0000000000E+00'
check "standard output redirected: FIN gives exit code 0" fin_gives 0
check "standard output redirected: nothing went to the file" [ ! -s out.txt ]

# The editor shares the console: refused on TERM=dumb, its screen on the terminal when standard
# output is redirected.
tmux_start 80 25
type_line "clear; TERM=dumb $EDITOR; echo EXIT=\$?"
check "editor, TERM dumb: refused with exit code 2" tmux_wait_for "EXIT=2"
check "editor, TERM dumb: the message says what to do" tmux_wait_for "Set TERM to the type of your terminal"
type_line "clear; $EDITOR >editor-out.txt; echo EXIT=\$?"
check "editor, standard output redirected: the start screen on the terminal" \
  tmux_wait_for "Enter Filename without Extension"
type_line FIN
check "editor, standard output redirected: FIN gives exit code 0" tmux_wait_for "EXIT=0"
check "editor, standard output redirected: nothing went to the file" [ ! -s editor-out.txt ]

# ---- Home and End under TERM=vt100, whose description names neither -------------------------
check "TERM vt100: the screen" start_calc "TERM=vt100 $CALC"
keys -l "4 5"; keys Home; keys -l "1"; keys End; keys -l "6"; keys Enter
check "TERM vt100: Home and End move in the line (14 56)" wait_row 3 ' 1.4000000000E+01 5.6000000000E+01'
check "TERM vt100: FIN gives exit code 0" fin_gives 0

# ---- Ctrl-C on a half-typed line, Ctrl-C and Esc at a data-entry pause -----------------------
make_record P.QXF "ONE " "@ " "+ " "! "
start_calc "$CALC"
keys -l "12 34"; keys C-c
check "Ctrl-C on a half-typed line clears it" wait_row 1 "$prompt"
type_line "5 6"
check "... and the calculator goes on" wait_row 3 ' 5.0000000000E+00 6.0000000000E+00'
type_line "LOAD P"
for key in C-c Escape; do
  type_line "RPT"
  check "$key: the replay pauses at step 2" tmux_wait_for '!!AUTO!! ENTER CMPLX NO. STEP 2'
  keys -l "9"; keys "$key"
  check "$key at the pause: the normal prompt comes back" wait_row 1 "$prompt"
  check "$key at the pause: the stack as the replay left it" wait_row 3 ' 1.0000000000E+00 0.0000000000E+00'
  type_line "CLR"
done
type_line "I"
check "after both stops the calculator goes on" wait_row 3 ' 0.0000000000E+00 1.0000000000E+00'
type_line "SAV"
tmux_wait_for "ENTER FILE NAME" && type_line "named"
type_line "7 8"
check "FIN ends the first session" fin_gives 0

# ---- The line history across sessions --------------------------------------------------------
history=state/quirnel3/history
check "the history file is written" [ -f "$history" ]
check "it keeps the lines in their order, a name prompt's answer among them" \
  [ "$(tail -n 4 "$history" | tr '\n' '|')" = 'SAV|named|7 8|FIN|' ]
start_calc "$CALC"
keys Up Up; keys Enter
check "Up Up in the next session recalls the line before FIN" wait_row 3 ' 7.0000000000E+00 8.0000000000E+00'
check "FIN ends the second session" fin_gives 0

seq -f 'L%g' 1 600 >"$history"
start_calc "$CALC"
check "a session over a history of 600 lines" fin_gives 0
check "the history keeps the last 500 lines" \
  [ "$(lines_of "$history"):$(head -n 1 "$history"):$(tail -n 1 "$history")" = '500:L102:FIN' ]

: >not-a-folder
start_calc "XDG_STATE_HOME=$PWD/not-a-folder $CALC 2>err-history.txt"
type_line "1 2"
check "a history folder that cannot be made: the calculator works" wait_row 3 ' 1.0000000000E+00 2.0000000000E+00'
check "... and FIN gives exit code 0" fin_gives 0
check "... with one line on standard error" [ "$(lines_of err-history.txt)" = 1 ]
check "... which says that nothing is kept there" grep -q "nothing is kept in $PWD/not-a-folder/quirnel3: Not a directory" err-history.txt

start_calc "QUIRNEL3_HISTORY=off XDG_STATE_HOME=$PWD/off $CALC"
check "QUIRNEL3_HISTORY=off: FIN gives exit code 0" fin_gives 0
check "QUIRNEL3_HISTORY=off: no history is written" [ ! -e off ]

# ---- Characters beyond ASCII -------------------------------------------------------------------
# Typed: é goes into the label as its Latin-1 byte, π rings the bell and stays out. Read from a
# file: the bytes above 127 of a label show as '?', on the terminal as in the stream mode.
start_calc "$CALC"
type_line "1 0"
keys -l $'STO X\xc3\xa9'; keys Enter
type_line "2 0"
keys -l $'STO Y\xcf\x80'; keys Enter
type_line "SAV LAT"
check "the typed é shows as ?" tmux_wait_for ' 1.0000000000E+00 0.0000000000E+00     X?'
label_bytes() { dd if=LAT.QXF bs=1 skip=$((1912 + 13 * $1)) "count=$2" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
check "typed Latin-1 is one byte in the file, π is left out" [ "$(label_bytes 0 3):$(label_bytes 1 2)" = '0258e9:0159' ]
type_line "LOAD LAT"
terminal_row=$(row 23)
check "FIN" fin_gives 0
run_stream "$CALC" stream.out '\nLOAD LAT\nFIN\n'
check "a label read from a file shows alike on the terminal and as a frame" \
  [ "$terminal_row" = "$(frame -1 stream.out | sed -n 23p)" ]
check "... as ? for its byte above 127" [ "$terminal_row" = ' 1.0000000000E+00 0.0000000000E+00     X?' ]
finish
