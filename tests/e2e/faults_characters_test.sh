#!/usr/bin/env bash
# Non-ASCII and control characters typed into lines, labels, step texts and file names, in stream
# mode and on a real terminal (tmux), and shown from a save file: no crash, every frame and every
# terminal row within 80x25, the rows of the screen where they belong, no file written under a
# name cut short by a NUL, and the programs going on.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"
require_tmux

odd_texts=($'\xc3\xa9\xe2\x82\xac' $'\xe9\xff' $'\x01\x02' $'\x1b[2J' $'\t\x7f' $'\x1b]0;X\x07' $'A\rB')

# ---- Stream mode: the calculator --------------------------------------------------------------
mkdir calc && cd calc || exit 1
input='\n1 2\n'
for t in "${odd_texts[@]}"; do
  input+="$t\n"            # as a command line
  input+="STO $t\n"        # as a label
  input+="SAV $t\n"        # as a file name on the line
  input+="SAV\n$t\n"       # as a file name at the prompt
  input+="LOAD $t\n"
done
printf 'precious' >A
input+='SAV A/B\nLOAD /\nSAV A\0B\nLOAD A\0B\n3 4\n+\nFIN\n'
run_stream "$CALC" calc.out "${input//%/%%}"
check "calculator: exit code 0" [ "$status" = 0 ]
check "calculator: no error output" [ ! -s calc.out.err ]
check "calculator: every frame has 25 rows of at most 80 bytes" frames_fit calc.out
check "calculator: goes on (1 2 + 3 4 = 4 6)" grep -q '^ 4.0000000000E+00 6.0000000000E+00$' calc.out
# Well-formed UTF-8 makes names; a control character or a byte of no UTF-8 names no file, nor
# does a name with '/': each is refused with its reason (SAV on the line, at the prompt, LOAD).
check "calculator: only the names that are text are saved, under their own bytes" \
  [ "$(LC_ALL=C find . -maxdepth 1 -name '*.QXF' -printf x | wc -c)" = 1 -a -f "${odd_texts[0]}.QXF" ]
check "calculator: each name that is no text refused, and each name with '/'" \
  [ "$(grep -c '^!! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !!$' calc.out):$(grep -c '^!! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !!$' calc.out)" = "20:2" ]
check "calculator: a name cut short by a NUL writes no other file" [ "$(cat A)" = precious ]
cd ..

# ---- Stream mode: the editor ------------------------------------------------------------------
mkdir editor && cd editor || exit 1
make_record PROG.QXF "1 2 " "! "
input=''
for t in "${odd_texts[@]}"; do input+="$t\n\n"; done   # file names: refused or not found, any key
input+='PROG\n'
input+=$'4\n1\n1\n\xc3\xa9\xc3\xa9\n\n'               # step 1: two two-byte letters
input+=$'3\n1\n1\n\x1b[2Jab\n\n'                      # insert after step 1
input+=$'0\n5\n0\n\x01\x1b]0;X\x07\n1 2\nN\n'          # label 0 with control characters
input+='1\n\n\n2\n\n0\nY\nFIN\n'
run_stream "$EDITOR" editor.out "${input//%/%%}"
check "editor: exit code 0" [ "$status" = 0 ]
check "editor: no error output" [ ! -s editor.out.err ]
check "editor: every frame has 25 rows of at most 80 bytes" frames_fit editor.out
check "editor: the UTF-8 name is not found, each name that is no text refused" \
  [ "$(grep -c '^! FILE NOT FOUND !$' editor.out):$(grep -c '^! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !$' editor.out)" = "1:$((${#odd_texts[@]} - 1))" ]
check "editor: the file written back is 2042 bytes" [ "$(stat -c %s PROG.QXF)" = 2042 ]
check "editor: step 1 stored as typed, with its blank" [ "$(head -c 6 PROG.QXF | od -An -tx1 | tr -d ' ')" = '05c3a9c3a920' ]
check "editor: the inserted step upper-cased a..z only" \
  [ "$(dd if=PROG.QXF bs=1 skip=13 count=8 2>/dev/null | od -An -tx1 | tr -d ' ')" = '071b5b324a414220' ]
check "editor: the label stored as typed" \
  [ "$(dd if=PROG.QXF bs=1 skip=1912 count=8 2>/dev/null | od -An -tx1 | tr -d ' ')" = '07011b5d303b5807' ]
cd ..

# ---- On a terminal ----------------------------------------------------------------------------
# A file whose label 0 holds escape sequences and non-ASCII bytes, store 0 active.
make_record ODD.QXF "! "
printf '\x81\x00\x00\x00\x00\x00' | dd of=ODD.QXF bs=1 seek=1300 conv=notrunc 2>/dev/null
printf '\x0c\x1b[2J\x07\xc3\xa9\x01XYZ\x1b[H' | dd of=ODD.QXF bs=1 seek=1912 conv=notrunc 2>/dev/null
trap 'tmux_stop' EXIT
tmux_start 80 25
type_line "$CALC; echo EXIT=\$?"
tmux_wait_for "PRESS ANY KEY"
tmux_ send-keys -t t Enter
tmux_wait_for 'ENTER CMPLX NO.OR ORDER'
# Ctrl-A and Ctrl-B are line editing (to the start, one left); other control characters and
# bytes beyond ASCII are not taken into the line.
type_line "1 2"
tmux_ send-keys -t t -l $'STO \xc3\xa9Q\x01\x02W\x1b[2J'
tmux_ send-keys -t t Enter
tmux_ send-keys -t t -l $'\xe2\x82\xac\x07\x1b[2J'
tmux_ send-keys -t t Enter
type_line "LOAD ODD"
tmux_wait_for "XYZ"
screen=$(screen_text)
check "terminal: the prompt stays on row 1" grep -q '^ENTER CMPLX NO.OR ORDER ("H" FOR HELP)' <<<"$(sed -n 1p <<<"$screen")"
check "terminal: the stack entry stays on row 3" [ "$(sed -n 3p <<<"$screen")" = " 1.0000000000E+00 2.0000000000E+00" ]
row24=$(sed -n 24p <<<"$screen")
check "terminal: the loaded store line is on row 24, with its label in one row" \
  grep -qE '^ 1.0000000000E\+00 0.0000000000E\+00     .*XYZ' <<<"$row24"
check "terminal: row 25 stays empty" [ -z "$(sed -n 25p <<<"$screen" | tr -d ' ')" ]
check "terminal: no row beyond 80 columns" [ "$(awk '{ if (length($0) > 80) n++ } END { print n + 0 }' <<<"$screen")" = 0 ]
type_line "FIN"
check "terminal: FIN gives exit code 0" tmux_wait_for "EXIT=0"
check "terminal: the shell is usable" shell_restored

tmux_start 80 25
type_line "$EDITOR; echo EXIT=\$?"
tmux_wait_for "Enter Filename without Extension"
tmux_ send-keys -t t -l $'\x01\xc3\xa9'
tmux_ send-keys -t t Enter
tmux_wait_for "! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !" && tmux_ send-keys -t t Enter
type_line ODD && tmux_wait_for "now loaded."
tmux_ send-keys -t t 2
tmux_wait_for "PRESS ANY KEY TO CONTINUE"
screen=$(screen_text)
check "terminal, editor: the labeled store row keeps its place" \
  grep -qE '^0       1\.0000000000E\+00  0\.0000000000E\+00          .*XYZ' <<<"$(sed -n 5p <<<"$screen")"
check "terminal, editor: no row beyond 80 columns" [ "$(awk '{ if (length($0) > 80) n++ } END { print n + 0 }' <<<"$screen")" = 0 ]
tmux_ send-keys -t t Enter
tmux_wait_for "TOUCH YOUR SELECTION" && tmux_ send-keys -t t 0
type_line FIN
check "terminal, editor: exit code 0" tmux_wait_for "EXIT=0"
check "terminal, editor: the shell is usable" shell_restored
finish
