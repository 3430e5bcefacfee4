#!/usr/bin/env bash
# Steps and file names as both programs share them, through real files in stream mode: a step
# typed in the editor replays as the same line typed at the calculator; a name typed in another
# case finds its file; a writable file in a folder that takes no new file is written in place;
# and a name holding '/' reaches no file outside the current folder, typed or replayed.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
lacks_frame_with() { ! has_frame_with "$@"; }

# ---- A step typed in the editor is stored as the calculator records it ----------------------
# The program pauses twice for data and adds; the editor turns the + into a minus, which the
# calculator records as "- " (the lone minus), and inserts "!" and "rpt" behind it, which become
# the end step and the replay step.
make_record SUB.QXF "@ " "@ " "+ " "! "
run_stream "$EDITOR" editor-sub.out 'SUB\n4\n1\n3\n-\n\n3\n3\n1\n!\n\n0\n0\nY\nFIN\n'
check "editor: exit code 0" [ "$status" = 0 ]
check "editor: '-' is stored as the lone minus '- '" \
  [ "$(dd if=SUB.QXF bs=1 skip=26 count=3 2>/dev/null | od -An -tx1 | tr -d ' ')" = '022d20' ]
check "editor: '!' inserted after it is the end step '! '" \
  [ "$(dd if=SUB.QXF bs=1 skip=39 count=3 2>/dev/null | od -An -tx1 | tr -d ' ')" = '022120' ]
run_stream "$CALC" calc-sub.out '\nLOAD SUB\nRPT\n7 0\n2 0\nFIN\n'
check "calculator: the edited program replays 7 - 2 = 5" \
  grep -qx ' 5.0000000000E+00 0.0000000000E+00' <(frame -1 calc-sub.out)
check "calculator: no step of it is refused" lacks_frame_with calc-sub.out '!! INVALID COMMAND !!'

# ---- Names found as typed ------------------------------------------------------------------
run_stream "$CALC" calc-save.out '\n3 4\nSTO UNO\nSAV mydata\nFIN\n'
check "SAV mydata writes MYDATA.QXF" [ -f MYDATA.QXF ]
run_stream "$CALC" calc-load.out '\nLOAD\nmydata\nFIN\n'
check "LOAD at the name prompt: mydata finds MYDATA.QXF" \
  grep -q '^ 3.0000000000E+00 4.0000000000E+00     UNO$' <(frame -1 calc-load.out)
run_stream "$EDITOR" editor-case.out 'mydata\n5\n0\nTWO\n\nN\n0\nY\nFIN\n'
check "editor: mydata opens MYDATA.QXF" has_frame_with editor-case.out 'MYDATA.QXF now loaded.'
check "editor: the write-back goes to the file it read" \
  [ "$(dd if=MYDATA.QXF bs=1 skip=1912 count=4 2>/dev/null)" = $'\x03TWO' ]
check "editor: no second file under the typed case" [ ! -e mydata.QXF ]
cp MYDATA.QXF Mydata.QXF
run_stream "$CALC" calc-two.out '\nLOAD\nmydata\nFIN\n'
check "LOAD: with two files of other cases neither is taken" has_frame_with calc-two.out '!! FILE NOT FOUND !!'
rm Mydata.QXF

# ---- Nothing outside the current folder ----------------------------------------------------
mkdir inner
make_record X.QXF "! "
printf 'precious' >>X.QXF
cp X.QXF X.before
# Programs (in the folder's own files) whose replays save to ../X and to /TMP/Q; a failed step
# ends its replay, so each is a program of its own.
make_record inner/P.QXF "SAV ../X" "ONE" "! "
make_record inner/Q.QXF "SAV /TMP/Q" "! "
(cd inner && run_stream "$CALC" ../calc-out.out '\nLOAD P\n1 2\nRPT\nLOAD Q\nRPT\nLOAD ../X\nLOAD\n../X\nSAV\n../X\nFIN\n')
check "replayed SAV ../X and SAV /TMP/Q, typed LOAD ../X, LOAD and SAV ../X at the prompt: the reason" \
  [ "$(grep -c '^!! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !!$' calc-out.out)" = 5 ]
check "the stack is kept through all of it" grep -qx ' 1.0000000000E+00 2.0000000000E+00' <(frame -1 calc-out.out)
check "the step after the failed SAV did not run" \
  [ "$(frame -1 calc-out.out | grep -cx ' 1.0000000000E+00 0.0000000000E+00')" = 0 ]
check "../X.QXF is untouched" cmp -s X.QXF X.before
check "nothing was written outside the folder" [ ! -e /TMP/Q.QXF ] && [ ! -e /tmp/Q.QXF ]
check "nothing new inside the folder" [ "$(cd inner && echo *)" = "P.QXF Q.QXF" ]
(cd inner && run_stream "$EDITOR" ../editor-out.out '../X\n\nFIN\n')
check "editor: ../X is refused with its reason" \
  has_frame_with editor-out.out '! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !'

# ---- A writable file in a folder that takes no new file ------------------------------------
# Permission bits do not bind root, so the programs run as an unprivileged user there; the
# folder and copies of the programs live under /tmp, where that user can reach them.
as_user=()
if [[ $(id -u) == 0 ]]; then
  nobody=$(id -u nobody 2>/dev/null) || { echo "SKIP part: no user nobody"; finish; }
  command -v setpriv >/dev/null || { echo "SKIP part: no setpriv"; finish; }
  as_user=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
fi
place=$(mktemp -d /tmp/qx-readonly.XXXXXX)
trap 'chmod -R u+w "$place"; rm -rf "$place"' EXIT
chmod 755 "$place"
cp "$CALC" "$EDITOR" "$place/"
mkdir "$place/ro"
make_record "$place/ro/RO.QXF" "@ " "! "
chmod 0666 "$place/ro/RO.QXF"
chmod 0555 "$place/ro"
run_as() {  # run_as PROGRAM OUT INPUT, in the read-only folder
  status=0
  # shellcheck disable=SC2059  # INPUT is a printf format by design
  printf "$3" >"$2.in"
  (cd "$place/ro" && timeout 20 "${as_user[@]}" "$place/$1" <"$2.in" >"$2" 2>"$2.err") || status=$?
}
run_as plovan3 "$PWD/ro-editor.out" 'RO\n4\n1\n1\ndup\n\n0\n0\nY\nFIN\n'
check "editor: write-back in place, no ! FILE NOT WRITTEN !" lacks_frame_with ro-editor.out '! FILE NOT WRITTEN !'
check "editor: the record written in place, 2042 bytes" \
  [ "$(stat -c %s "$place/ro/RO.QXF")" = 2042 ]
check "editor: step 1 is DUP" [ "$(head -c 5 "$place/ro/RO.QXF" | od -An -tx1 | tr -d ' ')" = '0444555020' ]
run_as quirnel3 "$PWD/ro-calc.out" '\n5 6\nSTO FIVE\nSAV RO\nSAV NEWNAME\nFIN\n'
check "SAV of a writable file in a 0555 folder: no file error for it" \
  [ "$(grep -c '^!! FILE ERROR !!$' ro-calc.out)" = 1 ]
check "... holding the new label" [ "$(dd if="$place/ro/RO.QXF" bs=1 skip=1912 count=5 2>/dev/null)" = $'\x04FIVE' ]
check "... a new name cannot be made there" [ "$(ls "$place/ro")" = RO.QXF ]
finish
