#!/usr/bin/env bash
# A save file goes from the calculator through the editor and back: quirnel3 records a program
# and saves it, plovan3 changes a step, inserts one and sets a labeled store, quirnel3 loads the
# file and replays the changed program. All three runs are scripted in stream mode.
set -euo pipefail
build=$1
calc=$build/quirnel3
editor=$build/plovan3
[[ -x $calc && -x $editor ]] || { echo "quirnel3 or plovan3 not built"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
# The last frame a stream-mode run wrote: the screen as it stood at its last read.
last_frame() { awk 'BEGIN { RS = "\f\n" } { frame = $0 } END { print frame }' "$1"; }

# 1. The calculator records @ (data entry), DUP, * and saves them with the stores.
printf '%s\n' '' 'MEM' '1 1' 'DUP' '*' '!' 'SAV RT' 'FIN' > calc1.in
"$calc" < calc1.in > calc1.out
[[ $(stat -c %s RT.QXF) == 2042 ]] || fail "the calculator's file is not 2042 bytes"
cp RT.QXF before.QXF

# 2. The editor: step 3 "* " becomes "+", "dup" is inserted after it, store 2 gets the label
#    lbl (kept as LBL, as the calculator keeps a label) and the value 7 8; the file is written back.
printf '%s\n' RT 4 1 3 + ' ' 3 3 1 dup ' ' 0 5 2 lbl '7 8' n 0 Y FIN > editor.in
rc=0
"$editor" < editor.in > editor.out || rc=$?
[[ $rc == 0 ]] || fail "plovan3 ended with $rc"
grep -qxF 'RT.QXF now loaded.' editor.out || fail "the editor did not load RT.QXF"
grep -qxF 'Change made in RT.QXF in memory.' editor.out || fail "no confirmation of the step edits"
grep -qxF 'Write changes to disk file RT.QXF ? <Y> or <N>.' editor.out || fail "no write-back question"
[[ $(stat -c %s RT.QXF) == 2042 ]] || fail "the written file is not 2042 bytes"

# Only the edited parts differ: the steps up to the new end step (slots 1..5) and store 2 with
# label 2. Everything else is byte for byte what the calculator wrote.
cmp -s -n $((1300 - 65)) -i 65:65 RT.QXF before.QXF || fail "the slots after the end step changed"
cmp -s -n 24 -i 1300:1300 RT.QXF before.QXF || fail "stores 0 and 1 changed"
cmp -s -n $((1912 - 1336)) -i 1336:1336 RT.QXF before.QXF || fail "stores 3..50 changed"
cmp -s -n 26 -i 1912:1912 RT.QXF before.QXF || fail "labels 0 and 1 changed"
cmp -s -i 1951:1951 RT.QXF before.QXF || fail "labels 3..9 changed"
[[ $(od -An -tu1 -j 26 -N 3 RT.QXF | xargs) == '2 43 32' ]] || fail "step 3 is not + (with its blank)"
[[ $(od -An -tu1 -j 1938 -N 4 RT.QXF | xargs) == '3 76 66 76' ]] || fail "label 2 is not LBL"

# 3. The calculator loads the edited file and replays it with the data 3 1:
#    3 1, DUP, +, DUP gives 6 2 twice; store 2 shows with its label.
printf '%s\n' '' 'LOAD RT' 'RPT' '3 1' 'FIN' > calc2.in
"$calc" < calc2.in > calc2.out
last_frame calc2.out > final.txt
[[ $(grep -cxF ' 6.0000000000E+00 2.0000000000E+00' final.txt) == 2 ]] \
  || { cat final.txt; fail "the replay did not leave 6 2 twice on the stack"; }
grep -F ' 7.0000000000E+00 8.0000000000E+00' final.txt | grep -qF LBL \
  || { cat final.txt; fail "store 2 with label LBL is not shown"; }
echo "round trip passed"
