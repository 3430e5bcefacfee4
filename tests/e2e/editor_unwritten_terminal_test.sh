#!/usr/bin/env bash
# Edits not written, at a real terminal (tmux). Ctrl-C and Ctrl-D with an edit that changed
# something are refused with two lines that say how to write it and how to leave without; an
# edit that changed nothing holds nothing up. SIGTERM and a hangup with edits not written keep
# them as text beside the save file, never over it. --edit asks before it makes again a save file
# removed during the edit.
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
wait_for() { tmux_wait_for "$1" || fail "the screen never showed: $1"; }

printf 'step "@ "\nstep "DUP "\n' > prog.txt
"$editor" --import prog.txt PROG
cp PROG.QXF original.QXF

# open_with_store10 VALUE: the editor on PROG with store 10 given VALUE (Enter: kept), back at
# the main menu.
open_with_store10() {
  tmux_start 80 25
  type_line "$editor PROG; echo EXIT=\$?"
  wait_for 'now loaded.'
  tmux_keys 6 && wait_for 'Enter Store# (10-50)'
  type_line 10 && wait_for 'ENTER NEW VALUE'
  type_line "$1" && wait_for 'Change another Numbered Store?'
  tmux_keys N && wait_for 'Changes not yet written to disk file PROG.QXF'
}
hint_rows() { screen_text | grep -cxF -e "$hint1" -e "$hint2" || true; }
hint1='Edits not written. To write them: key 0 of the main menu, then Y.'
hint2='To leave without writing: key 0 of the main menu, then N, then FIN.'

# A changed store: Ctrl-C and Ctrl-D are refused, and the first says how to go on; key 0 and N
# then leave without writing, and FIN ends with 0.
open_with_store10 '3 4'
tmux_keys C-c
wait_for "$hint2"
[[ $(hint_rows) == 2 ]] || fail "the hint is not its two rows: $(hint_rows) rows"
tmux_keys C-d
tmux_keys 0
wait_for 'Write changes to disk file PROG.QXF'
pane_shows 'EXIT=' && fail "Ctrl-C or Ctrl-D ended the editor"
tmux_keys N && wait_for 'Enter Filename without Extension'
type_line FIN && wait_for 'EXIT=0'
cmp -s PROG.QXF original.QXF || fail "the answer N wrote the file"

# A store edited and left as it was: Ctrl-C ends the editor at once, with 0 and no word.
open_with_store10 ''
tmux_keys C-c
wait_for 'EXIT=0'
pane_shows 'not written' && fail "an edit that changed nothing was said to be not written"

# SIGTERM, and a hangup of the terminal, with a changed store: the edits are kept in a text
# beside the save file, which stays as it was; the program ends by the signal.
for way in TERM hangup; do
  rm -f PROG.QXF.unsaved*.txt
  open_with_store10 '3 4'
  pid=$(pane_program_pid plovan3)
  [[ -n $pid ]] || fail "$way: the editor is not running"
  if [[ $way == TERM ]]; then
    kill -TERM "$pid"
    wait_for 'EXIT=143'
    wait_for 'plovan3: the edits not written to PROG.QXF are kept in PROG.QXF.unsaved.txt'
    wait_for 'plovan3: to write them: plovan3 --import PROG.QXF.unsaved.txt PROG.QXF'
  else
    tmux_stop
    poll_until 30 process_gone "$pid" || fail "a hangup did not end the editor"
    [[ -e PROG.QXF.unsaved.txt ]] || fail "a hangup lost the edits"
  fi
  grep -qxF 'store 10 3.0E+00 4.0E+00' PROG.QXF.unsaved.txt ||
    fail "$way: the kept text does not hold the edit: $(cat PROG.QXF.unsaved.txt)"
  cmp -s PROG.QXF original.QXF || fail "$way: the save file was written"
done
# The kept text writes the edits back.
"$editor" --import PROG.QXF.unsaved.txt PROG
[[ $("$editor" --export PROG | grep '^store 10 ') == 'store 10 3.0E+00 4.0E+00' ]] ||
  fail "the kept text does not write the edits back"

# --edit: a save file removed during the edit is made again only on the answer y.
cat > remove.sh <<'SCRIPT'
#!/bin/sh
echo 'store 12 1 2' >> "$1"
rm PROG.QXF
SCRIPT
chmod +x remove.sh
for answer in n y; do
  cp original.QXF PROG.QXF
  tmux_start 200 25
  type_line "EDITOR=$PWD/remove.sh $editor --edit PROG; echo EXIT=\$?"
  wait_for 'plovan3: PROG.QXF was removed while the text was edited.'
  wait_for 'Make it again from the text? [y/N]'
  type_line "$answer"
  if [[ $answer == y ]]; then
    wait_for 'EXIT=0'
    [[ $("$editor" --export PROG | grep '^store 12 ') == 'store 12 1.0E+00 2.0E+00' ]] ||
      fail "the answer y did not make the file from the text"
  else
    wait_for 'EXIT=2'
    wait_for 'PROG.QXF: removed while the text was edited; not made again'
    [[ ! -e PROG.QXF ]] || fail "the answer n made the file again"
  fi
done
echo "edits not written at a terminal passed"
