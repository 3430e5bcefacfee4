#!/usr/bin/env bash
# SAV at the terminal (tmux, 80x25) over a file that this session neither loaded nor saved asks
# first, naming the file: Y writes it, any other key keeps it as it was. A file loaded or saved
# by the session is written without a question, unless another file has been put at its name
# since. A successful SAV says so on row 2 until the next line. Replays, the stream mode and
# the scripting modes write as they always have. SAV removes the old temporaries of its name.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
question_of() { echo "$1 IS A FILE THIS SESSION HAS NOT LOADED OR SAVED."; }
ask='PRESS Y TO REPLACE IT; ANY OTHER KEY KEEPS IT.'
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
row_is() { [[ $(screen_row "$1") == "$2" ]]; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
wait_row() {  # wait_row N TEXT: row N comes to read TEXT
  poll_until 30 row_is "$1" "$2" && return 0
  echo "--- row $1 is '$(screen_row "$1")', not '$2'" >&2
  return 1
}
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
same() { cmp -s "$1" "$2"; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
not() { ! "$@"; }

make_record OTHER.QXF "@ " "DUP " "* " "! "
make_record PROG.QXF "@ " "+ " "! "
cp OTHER.QXF other.orig
cp PROG.QXF prog.orig

tmux_start 80 25
type_line "clear; QUIRNEL3_SESSION=off $CALC; echo EXIT=\$?"
tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt"
type_line "7"
type_line "STO SEVEN"

# ---- A file the session never opened -----------------------------------------------------------
type_line "SAV OTHER"
check "SAV over a file not opened asks, naming it" wait_row 1 "$(question_of OTHER.QXF)"
check "... and says which keys do what" wait_row 2 "$ask"
tmux_keys n
check "n: back at the prompt" wait_row 1 "$prompt"
check "... the file kept as it was" same OTHER.QXF other.orig
check "... no confirmation" not row_is 2 "SAVED IN OTHER.QXF"
type_line "SAV OTHER"
check "asked again" wait_row 1 "$(question_of OTHER.QXF)"
tmux_keys Y
check "Y: a confirmation on row 2 names the file" wait_row 2 "SAVED IN OTHER.QXF"
check "... the file written" not same OTHER.QXF other.orig
type_line "8"
check "the confirmation goes with the next line" wait_row 2 ""
type_line "SAV OTHER"
check "a file the session saved is written without a question" wait_row 2 "SAVED IN OTHER.QXF"

# ---- A file the session loaded, and another file put at its name since -------------------------
type_line "LOAD PROG"
check "LOAD, then SAV of the same file: no question" tmux_wait_for "$prompt"
type_line "SAV PROG"
check "... written at once" wait_row 2 "SAVED IN PROG.QXF"
type_line "5"
type_line "STO FIVE"  # what a SAV would write now differs from the file
cp prog.orig replaced.tmp && mv replaced.tmp PROG.QXF
type_line "SAV PROG"
check "another file put at the name since: asked" wait_row 1 "$(question_of PROG.QXF)"
tmux_keys Escape
check "Esc keeps it" wait_row 1 "$prompt"
check "... as it was" same PROG.QXF prog.orig

# ---- A new file, and the recording ---------------------------------------------------------------
type_line "SAV NEWFILE"
check "a new file: no question, confirmed" wait_row 2 "SAVED IN NEWFILE.QXF"
check "... written" test -s NEWFILE.QXF
type_line "MEM"
type_line "SAV OTHER2"
check "while memorizing, a new file too" wait_row 2 "SAVED IN OTHER2.QXF"
type_line "!"
type_line "FIN"
check "the calculator ends with 0" tmux_wait_for "EXIT=0"

# ---- Replays, the stream mode and the scripts write as before -------------------------------
cp other.orig OTHER.QXF
make_record SAVES.QXF "SAV OTHER " "! "
tmux_start 80 25
type_line "clear; QUIRNEL3_SESSION=off $CALC; echo EXIT=\$?"
tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt"
type_line "LOAD SAVES"
type_line "RPT"
check "a replay's SAV writes without a question" poll_until 30 not same OTHER.QXF other.orig
check "... and the prompt is back" wait_row 1 "$prompt"
type_line "FIN"
tmux_wait_for "EXIT=0"
for mode in stream -e; do
  cp other.orig OTHER.QXF
  if [[ $mode == stream ]]; then
    printf '\n1\nSAV OTHER\nFIN\n' | QUIRNEL3_SESSION=off "$CALC" >/dev/null 2>&1
  else
    "$CALC" -e 1 -e 'SAV OTHER' >/dev/null 2>&1
  fi
  check "$mode: SAV writes without a question" not same OTHER.QXF other.orig
done

# ---- Temporaries that a killed SAV left beside the file ----------------------------------------
echo left > .OLD.QXF.abc123 && touch -d '2 hours ago' .OLD.QXF.abc123
echo left > .OLD.QXF.new123
echo left > .OTHER.QXF.abc123 && touch -d '2 hours ago' .OTHER.QXF.abc123
"$CALC" -e 1 -e 'SAV OLD' >/dev/null 2>&1
check "SAV removes its name's temporaries an hour old" [ ! -e .OLD.QXF.abc123 ]
check "... and leaves a new one and another name's" [ -e .OLD.QXF.new123 -a -e .OTHER.QXF.abc123 ]

finish
