#!/usr/bin/env bash
# The editor's file replaced or removed by someone else while the editor has it loaded. The
# write-back then writes exactly the editor's own record (the bytes it read, with its edits copied
# over them), 2042 bytes, under the name; N leaves whatever is there alone.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$EDITOR"

make_record PROG.QXF "1 2 " "3 4 " "+ " "! " "OLD1" "OLD2"
cp PROG.QXF loaded
# What the write-back of "step 1 := X" must give: the loaded bytes with slot 1 = length 2, "X ".
cp loaded expected && printf '\x02X ' | dd of=expected bs=1 conv=notrunc 2>/dev/null
make_record other "OTHER " "! "

# edit_with ACTION ANSWER: loads PROG, changes step 1 to X, runs ACTION, leaves with ANSWER.
edit_with() {
  cp loaded PROG.QXF
  session_start "$EDITOR" "$PWD/editor.out"
  session_wait_frames 1
  for answer in PROG 4 1 1 X "" 0; do session_step "$answer"; done
  eval "$1"
  session_step 0
  session_step "$2"
  session_send FIN
  session_end
}
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
no_leftovers() {
  [[ $(find . -mindepth 1 -maxdepth 1 -printf '%f\n' |
       grep -cvE '^(PROG.QXF|loaded|expected|other|editor.out.*|session.in)$') == 0 ]]
}

edit_with 'cp other new && mv new PROG.QXF' Y
check "replaced, Y: exit code 0" [ "$status" = 0 ]
check "replaced, Y: the editor's record is written" cmp -s PROG.QXF expected
check "replaced, Y: nothing left behind" no_leftovers

edit_with 'cp other new && mv new PROG.QXF' N
check "replaced, N: the new file is left alone" cmp -s PROG.QXF other

edit_with 'rm PROG.QXF' Y
check "removed, Y: the editor's record is written anew" cmp -s PROG.QXF expected

edit_with '{ cat other; head -c 3000 /dev/zero; } >PROG.QXF' Y
check "rewritten longer in place, Y: 2042 bytes, the editor's record" cmp -s PROG.QXF expected

edit_with ': >PROG.QXF' Y
check "emptied in place, Y: the editor's record is written" cmp -s PROG.QXF expected
check "after all: nothing left behind" no_leftovers
finish
