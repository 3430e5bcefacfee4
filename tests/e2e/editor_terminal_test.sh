#!/usr/bin/env bash
# One session of plovan3 in a real terminal (tmux, 80x25): open a file, show the program, change
# a step, see Ctrl-C refused while the change is unsaved, write the file back, FIN. Then a second
# session that Ctrl-C ends, nothing being unsaved.
set -euo pipefail
editor=$1/plovan3
[[ -x $editor ]] || { echo "plovan3 not built"; exit 77; }
command -v tmux > /dev/null || { echo "tmux not installed"; exit 77; }

source "$(dirname "$0")/../shell/tmux.sh"
trap tmux_stop EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  screen_text 2> /dev/null || true
  exit 1
}
shows_line() { screen_text | sed 's/ *$//' | grep -qxF -- "$1"; }
# Waits until the screen shows the text on a line of its own (trailing blanks aside).
wait_for() { tmux_wait_until shows_line "$1" || fail "the screen never showed: $1"; }
keys() { tmux_keys "$@"; }
# The editor's exit code, written by the pane's command when it ends.
editor_ended() { [[ -s exit_code ]]; }

# A save file of two steps, ABC and the end step; the rest of the record zero bytes.
{ printf '\003ABC\0\0\0\0\0\0\0\0\0\002! '; head -c $((2042 - 16)) /dev/zero; } > TERM.QXF
[[ $(stat -c %s TERM.QXF) == 2042 ]] || fail "the test file is not 2042 bytes"

tmux_start 80 25 "cd '$PWD' && '$editor'; echo \$? > exit_code; sleep 30"
wait_for 'Enter Filename without Extension'
keys TERM Enter
wait_for 'TERM.QXF now loaded.'
wait_for 'TOUCH YOUR SELECTION'

keys 1
wait_for 'TERM.QXF Program has 2 steps.'
keys Space
wait_for 'STEP COMMAND         STEP COMMAND         STEP COMMAND'
wait_for '   1        ABC'
wait_for '   2         !'
keys Space
wait_for '<4> = EDIT .QXF PROGRAM'

keys 4
wait_for 'To change Program on TERM.QXF'
keys 1
wait_for 'Enter Step #,(0 to return to menu)'
keys 1 Enter
wait_for 'Step #1'
wait_for 'OLD VALUE = "ABC" ENTER NEW VALUE'
keys 'sto 5' Enter
wait_for 'Change made in TERM.QXF in memory.'
keys Space
wait_for '<3> = INSERT ONE OR MORE STEPS'
keys 0
wait_for 'TERM.QXF now loaded.'

# With the change unsaved, Ctrl-C and Ctrl-D are refused: the menu stays and still takes keys.
# The question that the key after them brings shows that the editor read both and went on.
keys C-c
keys C-d
keys 0
wait_for 'Write changes to disk file TERM.QXF ? <Y> or <N>.'
[[ ! -e exit_code ]] || fail "Ctrl-C ended the editor with an unsaved change"
keys y
wait_for 'To end this program answer FIN for filename.'
keys FIN Enter
tmux_wait_until editor_ended
[[ $(cat exit_code 2> /dev/null) == 0 ]] || fail "plovan3 did not end with exit code 0"

[[ $(stat -c %s TERM.QXF) == 2042 ]] || fail "the written file is not 2042 bytes"
[[ $(od -An -tu1 -N 7 TERM.QXF | xargs) == '6 83 84 79 32 53 32' ]] || fail "step 1 is not STO 5 (with its blank)"
[[ $(od -An -tu1 -j 13 -N 3 TERM.QXF | xargs) == '2 33 32' ]] || fail "the end step moved"
rm -f exit_code
tmux_start 80 25 "cd '$PWD' && '$editor'; echo \$? > exit_code; sleep 30"
wait_for 'Enter Filename without Extension'
keys TERM Enter
wait_for 'TERM.QXF now loaded.'
keys C-c
tmux_wait_until editor_ended
[[ $(cat exit_code 2> /dev/null) == 0 ]] || fail "Ctrl-C without unsaved edits did not end plovan3 with 0"
echo "terminal sessions passed"
