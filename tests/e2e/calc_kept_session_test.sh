#!/usr/bin/env bash
# The kept session on a real terminal (tmux, 80x25): a session ended by FIN, by Ctrl-C on an empty
# line, by a hangup or by SIGTERM comes back with R bit for bit (the stack, the stores, the
# labels, the program and the recording going on); any other key starts empty and keeps the old
# one; QUIRNEL3_SESSION=off and the modes without a terminal neither read nor write it; a damaged
# or short session is named in a warning, set aside, and never half taken.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
kept=state/quirnel3/session
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
row() { screen_text | sed -n "$1p" | sed 's/ *$//'; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
row_is() { [[ $(row "$1") == "$2" ]]; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
wait_row() {  # wait_row N TEXT: row N comes to read TEXT
  poll_until 30 row_is "$1" "$2" && return 0
  echo "--- row $1 is '$(row "$1")', not '$2'" >&2
  return 1
}
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
keys() { tmux_ send-keys -t t "$@"; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
not_shown() { ! pane_shows "$1"; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
not() { ! "$@"; }
# title ENV: runs the calculator (with the settings ENV) in a fresh pane, up to the title screen.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
title() {
  tmux_start 80 25
  type_line "clear; env $1 $CALC 2>err.txt; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY"
}
# The fields of the kept session that the session holds: all but the time and the hash.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
held() { tail -c +19 "$1" | head -c 4208 | od -An -tx1; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
same_held() { [[ $(held "$1") == "$(held "$2")" ]]; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
ended_with() { tmux_wait_for "EXIT=$1"; }
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
program_gone() { poll_until 30 process_gone "$1"; }

# ---- FIN: everything comes back with R ---------------------------------------------------------
title "" && keys x && tmux_wait_for "$prompt"
check "no session at first: nothing is offered" not_shown "A SESSION WAS KEPT"
# 1/3 holds more than the screen shows; a store with a label; a recording half done.
for line in "1" "3" "/" "2 5" "STO Z" "MEM" "DUP" "*"; do type_line "$line"; done
check "the recording goes on" tmux_wait_for ">>MEMORIZING<<"
type_line FIN
check "FIN: exit code 0" ended_with 0
check "FIN: the session is kept" test -s "$kept"
cp "$kept" kept-fin

title ""
check "the title screen tells the kept session" tmux_wait_for "IT HOLDS 2 ENTRIES, 1 ACTIVE STORE AND 2 STEPS, MEMORIZING."
check "the title screen names the key R" tmux_wait_for "THE KEY R BRINGS IT BACK; ANY OTHER KEY STARTS EMPTY."
keys R
check "R: the recording goes on" tmux_wait_for ">>MEMORIZING<< $prompt"
check "R: X1 is back" wait_row 3 '-2.1000000000E+01 2.0000000000E+01'
check "R: X2 is back" wait_row 4 ' 3.3333333333E-01 0.0000000000E+00'
check "R: the store is back" wait_row 24 ' 2.0000000000E+00 5.0000000000E+00     Z'
type_line FIN && ended_with 0
check "R then FIN: the session kept again is the same, bit for bit" same_held kept-fin "$kept"

# ---- Ctrl-C on an empty line, a hangup, SIGTERM ------------------------------------------------
title "" && keys r && tmux_wait_for "$prompt"
type_line "!"   # the recording ends: DUP * ! is the program
type_line "ONE"
keys C-c
check "Ctrl-C: exit code 0" ended_with 0
title ""
check "after Ctrl-C: three entries and a program of two steps" \
  tmux_wait_for "IT HOLDS 3 ENTRIES, 1 ACTIVE STORE AND 2 STEPS."
keys r && tmux_wait_for "$prompt"
check "after Ctrl-C: X1 is the ONE" wait_row 3 ' 1.0000000000E+00 0.0000000000E+00'
check "after Ctrl-C: memorizing is over" not_shown "MEMORIZING"

entry=70
for signal in HUP TERM; do
  entry=$((entry + 1))
  type_line "$entry"
  wait_row 3 " 7.${entry#7}000000000E+01 0.0000000000E+00"
  pid=$(pane_program_pid quirnel3)
  kill -s "$signal" "$pid"
  check "SIG$signal: the calculator ends" program_gone "$pid"
  check "SIG$signal: the terminal is restored" shell_restored
  check "SIG$signal: the line typed is kept in the history" grep -qx "$entry" state/quirnel3/history
  title "" && keys R && tmux_wait_for "$prompt"
  check "SIG$signal: the entry typed before it is back" \
    wait_row 3 " 7.${entry#7}000000000E+01 0.0000000000E+00"
done
type_line "RPT"
check "the kept program replays: DUP * of 72" wait_row 3 ' 5.1840000000E+03 0.0000000000E+00'
type_line FIN && ended_with 0
cp "$kept" kept-last

# ---- Any other key: an empty start that loses nothing ------------------------------------------
title "" && keys x && tmux_wait_for "$prompt"
check "another key: the stack is empty" wait_row 3 ''
type_line FIN && ended_with 0
check "another key, then FIN with nothing: the kept session stays" same_held kept-last "$kept"
title "" && keys x && tmux_wait_for "$prompt"
type_line "8" && type_line FIN && ended_with 0
title ""
check "a new session with something in it replaces the kept one" \
  tmux_wait_for "IT HOLDS 1 ENTRY, 0 ACTIVE STORES AND 0 STEPS."
keys x && tmux_wait_for "$prompt" && type_line FIN && ended_with 0
cp "$kept" kept-last

# ---- Off, and the modes without a terminal -----------------------------------------------------
title "QUIRNEL3_SESSION=off"
check "off: nothing is offered" not_shown "A SESSION WAS KEPT"
keys r && tmux_wait_for "$prompt"
check "off: R starts empty" wait_row 3 ''
type_line "9" && type_line FIN && ended_with 0
check "off: nothing is written" same_held kept-last "$kept"
printf '\n5\nFIN\n' > lines.txt
XDG_STATE_HOME=$PWD/state "$CALC" < lines.txt > frames.txt
check "stream mode: nothing is offered" not grep -q 'A SESSION WAS KEPT' frames.txt
check "stream mode: nothing is written" same_held kept-last "$kept"
XDG_STATE_HOME=$PWD/state "$CALC" -e 5 > /dev/null
XDG_STATE_HOME=$PWD/state "$CALC" -b < lines.txt > /dev/null
check "-e and --batch: nothing is written" same_held kept-last "$kept"

# ---- A session that cannot be read -------------------------------------------------------------
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
damaged_start() {  # damaged_start WHAT AS: the title warns, any key starts empty, stderr names it
  local what=$1 as=state/quirnel3/$2
  cp "$kept" damaged
  title ""
  check "$what: the title screen says it cannot be read" tmux_wait_for "THE KEPT SESSION CANNOT BE READ"
  check "$what: nothing is offered" not_shown "A SESSION WAS KEPT"
  keys r && tmux_wait_for "$prompt"
  check "$what: R starts empty" wait_row 3 ''
  type_line FIN && ended_with 0
  check "$what: the warning names the file" grep -q "the kept session $PWD/state/quirnel3/session cannot be read" err.txt
  check "$what: it is set aside as $2, named in the warning" \
    [ "$(grep -o 'it is set aside as .*' err.txt)" = "it is set aside as $PWD/$as" ]
  check "$what: the file set aside is the one read" cmp -s damaged "$as"
  check "$what: nothing was written in its place" test ! -e "$kept"
}
# A file set aside before is never replaced: each comes under a name of its own.
printf 'set aside before\n' > state/quirnel3/session.unreadable
cp kept-last "$kept"
printf '\x55' | dd of="$kept" bs=1 seek=500 conv=notrunc status=none
damaged_start "a changed byte" session.unreadable.2
check "a changed byte: the warning says why" grep -q "(it is damaged)" err.txt
head -c 100 kept-last > "$kept"
damaged_start "a short file" session.unreadable.3
check "a short file: the warning says why" grep -q "(it has the wrong size)" err.txt
cp kept-last "$kept"
printf '\x02' | dd of="$kept" bs=1 seek=8 conv=notrunc status=none
damaged_start "another version" session.unreadable.4
check "another version: the warning says why" grep -q "another version of quirnel3 kept it" err.txt
check "the file set aside before is as it was" \
  [ "$(cat state/quirnel3/session.unreadable)" = "set aside before" ]

finish
