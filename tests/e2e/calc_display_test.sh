#!/usr/bin/env bash
# How the calculator shows numbers and hands them on at a real terminal (tmux): ENG shows the
# stack, the labeled stores and the POL lines with exponents in steps of three, SCI goes back,
# and the display is kept with the session; COPY puts X1 on the terminal's clipboard (tmux with
# set-clipboard on keeps it as a paste buffer) and says so on row 2 until the next line, changing
# nothing; where there is no terminal it is refused.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
export HOME=$PWD XDG_STATE_HOME=$PWD/state

# Without a terminal: refused with its message and status 1, the stack as it was.
status=0
out=$("$CALC" -e '3 -4.5' -e COPY 2>copy.err) || status=$?
check "-e: COPY is refused, the stack kept" [ "$out" == "3.0000000000E+00 -4.5000000000E+00" ]
check "-e: ... with its message" grep -qx "quirnel3: line 2: NO TERMINAL TO COPY TO" copy.err
check "-e: ... and status 1" [ "$status" == 1 ]
check "-e: COPY on an empty stack is refused" bash -c "! '$CALC' -e COPY 2>/dev/null"

require_tmux
source "$SOURCE/tests/shell/tmux.sh"
prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
tmux_start 80 25 "env -i PATH=$PATH HOME=$PWD XDG_STATE_HOME=$PWD/state TERM=screen $CALC"
tmux_ set-option -g set-clipboard on
tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt"
type_line '3 -4.5'
type_line 'COPY'
check "COPY says so on row 2" tmux_wait_for "X1 COPIED TO THE CLIPBOARD"
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
buffer_is() { [[ $(tmux_ show-buffer 2>/dev/null) == "$1" ]]; }
check "the clipboard holds X1 as its exact pair" tmux_wait_until buffer_is "3.0E+00 -4.5E+00"
check "the stack is as it was" pane_shows " 3.0000000000E+00-4.5000000000E+00"
type_line '1 0.1'
type_line 'COPY'
check "every digit is kept" tmux_wait_until buffer_is "1.0E+00 1.0E-01"
type_line 'DUP'
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
note_gone() { ! pane_shows "X1 COPIED TO THE CLIPBOARD" && pane_shows "$prompt"; }
check "the note goes with the next line" tmux_wait_until note_gone

# ENG and SCI: every number on the screen, the store lines included; the values stay.
type_line 'ACLR'
type_line '47000 -0.47'
type_line 'STO ZL'
type_line '0 2'
type_line 'STO POLZ'
type_line 'ENG'
check "ENG: the stack" tmux_wait_for " 47.000000000E+03-470.00000000E-03"
check "ENG: a labeled store" pane_shows " 47.000000000E+03-470.00000000E-03     ZL"
check "ENG: a POL store's amplitude and phase" \
  pane_shows " 2.0000000000E+00 1.5707963268E+00     POLZ"
type_line 'SCI'
check "SCI: the form of the start" tmux_wait_for " 4.7000000000E+04-4.7000000000E-01"
type_line 'ENG'
tmux_wait_for " 47.000000000E+03-470.00000000E-03"
type_line 'FIN'
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
session_kept() { [[ -s state/quirnel3/session ]]; }
check "FIN keeps the session" tmux_wait_until session_kept
tmux_start 80 25 "env -i PATH=$PATH HOME=$PWD XDG_STATE_HOME=$PWD/state TERM=screen $CALC"
check "the title names the display kept" tmux_wait_for ", ENG DISPLAY."
tmux_keys r
check "R brings the ENG display back" tmux_wait_for " 47.000000000E+03-470.00000000E-03"
type_line 'FIN'
tmux_stop
finish
