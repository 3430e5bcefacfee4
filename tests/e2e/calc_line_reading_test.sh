#!/usr/bin/env bash
# calc_line_reading_test.sh BUILD SOURCE: how quirnel3 reads a line, in -e, --batch, --run and
# the stream mode: a word after a command that takes none is refused (a step read from a file
# keeps its lenient reading), a tab is a blank, a failed replayed step ends the replay and names
# itself, "=" and a number pair is a constant that a program keeps, and each refusal on standard
# error says what was wrong. Tables of cases: the lines, the standard output and standard error
# they must give, and the exit status.
set -uo pipefail
BUILD=$1
CALC=$BUILD/quirnel3
[[ -x $CALC ]] || { echo "FAIL: quirnel3 is not built" >&2; exit 1; }
# shellcheck source=tests/e2e/faults_lib.sh
source "$2/tests/e2e/faults_lib.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# lines_ NAME STATUS STDOUT STDERR LINE...: the lines given with -e, one each.
lines_() {
  local name=$1 status=$2 out=$3 err=$4 rc args=()
  shift 4
  for line in "$@"; do args+=(-e "$line"); done
  "$CALC" "${args[@]}" > got.out 2> got.err
  rc=$?
  [[ $rc -eq $status ]] || fail "$name: exit status $rc, not $status"
  [[ $(cat got.out) == "$out" ]] || fail "$name: standard output"$'\n'"$(cat got.out)"$'\n'"not"$'\n'"$out"
  [[ $(cat got.err) == "$err" ]] || fail "$name: standard error"$'\n'"$(cat got.err)"$'\n'"not"$'\n'"$err"
}

zero=0.0000000000E+00 one=1.0000000000E+00 two=2.0000000000E+00 three=3.0000000000E+00
four=4.0000000000E+00 nine=9.0000000000E+00
after="NO WORD MAY FOLLOW THIS COMMAND" invalid="INVALID COMMAND" pair="NOT A NUMBER PAIR"

# ---- A word after a command that takes none, and the reasons of refusals -----------------------
# Each line follows 4 and 9: a refused line leaves them.
while IFS=';' read -r line reason; do
  [[ -z $line ]] && continue
  lines_ "$line" 1 "$nine $zero" "quirnel3: line 3: $reason" 4 9 "$line"
done <<EOF
+ 3;$after: 3 follows +, which takes no word
PI 2;$after: 2 follows PI, which takes no word
SQRT FOO;$after: FOO follows SQRT, which takes no word
CLR 5;$after: 5 follows CLR, which takes no word
DUP 3;$after: 3 follows DUP, which takes no word
ABS 7;$after: 7 follows ABS, which takes no word
STO A B;$after: B follows STO A, which takes one word
NOSUCH;$invalid: NOSUCH is no command and no label
REC NOSUCH;$invalid: NOSUCH is no label
DEL NOSUCH;$invalid: NOSUCH is no label
STO 51;$invalid: 51 is no numbered store: they are 10 to 50
REC 51;$invalid: 51 is no store: they are 0 to 50
SWI 5;$invalid: 5 is no entry: the stack holds 2
SWI X;$invalid: X is no entry number
SREC;$invalid: SREC is no command, and no label is recalled by it
1,5;$pair: 1,5 is no number
3+4i;$pair: 3+4I is no number
10m;$pair: 10M is no number
-5X;$pair: -5X is no number
1.00000000000000000000000000000E-44X;$pair: 1.00000000000000000000000000000E-44X is no number
3 4i;$pair: 4I is no number
3 4 5;$pair: 5 follows the number pair
=;$pair: = needs a number pair after it
=X;$pair: X is no number
=3 X;$pair: X is no number
EOF
lines_ "+ on one entry names the word" 1 "$four $zero" \
  "quirnel3: line 2: $invalid: + needs two entries" 4 +
lines_ "an abbreviation is named as typed" 1 '' "quirnel3: line 1: $invalid: SQ needs one entry" SQ
lines_ "an empty line" 1 '' "quirnel3: line 1: $invalid: the line is empty" ''
# The six commands that take a word keep it.
lines_ "STO, REC, SWI, DEL keep their word" 0 "$four $zero" '' \
  4 9 'STO A' 'REC A' 'SWI 2' 'DEL A' CLR CLR
lines_ "a refused line is not recorded, the recording goes on" 1 "$four $zero" \
  "quirnel3: line 3: $after: 3 follows DUP, which takes no word" 1 MEM 'DUP 3' DUP + '!' RPT

# ---- Tabs are blanks ------------------------------------------------------------------------------
tab=$'\t'
lines_ "-e: a tab between the numbers" 0 "$three $four" '' "3${tab}4"
lines_ "-e: a tab between a command and its word" 0 "$three $four" '' "3${tab}4" "STO${tab}A" CLR 'REC A'
lines_ "-e: a tab before a word after a command that takes none" 1 "$three $zero" \
  "quirnel3: line 2: $after: 5 follows DUP, which takes no word" 3 "DUP${tab}5"
printf '3\t4\nSTO\tB\nACLR\nREC\tB\n' > tabs.txt
"$CALC" --batch tabs.txt > got.out 2> got.err || fail "--batch: tabs: status $?"
[[ $(cat got.out) == "$three $four" ]] || fail "--batch: tabs: $(cat got.out)"
run_stream "$CALC" tabs.out '\n3\t4\nSTO\tB\nACLR\nREC\tB\nFIN\n'
grep -qx "  *3.0000000000E+00 4.0000000000E+00     B" tabs.out ||
  fail "stream mode: a tab is a blank in a pair and after STO"

# ---- At the prompt: the screen names the word below the message --------------------------------
run_stream "$CALC" prompt.out '\n4\n+ 3\nFIN\n'
grep -qx "!! $after !!" prompt.out || fail "stream mode: + 3 is not refused"
grep -qx "3 FOLLOWS +, WHICH TAKES NO WORD" prompt.out || fail "stream mode: the word is not named"

# ---- Steps read from a file keep their lenient reading ------------------------------------------
make_record LENIENT.QXF "@ " "DUP 3 " "+ 9 " "! "
lines_ "a replayed step with a word after it runs as before" 0 "$four $zero" '' \
  'LOAD LENIENT' RPT 2
printf '2\n' > two.txt
[[ $("$CALC" --run LENIENT two.txt 2>&1) == "$four $zero" ]] || fail "--run: lenient steps"

# ---- A failed step ends the replay -------------------------------------------------------------
# The program divides X2 by X1, stores the result and ends: given 0 0 as its divisor it fails at
# step 3, and STO Q does not run.
make_record DIVIDE.QXF "@ " "@ " "/ " "STO Q " "ONE " "! "
lines_ "-e: the steps after a failed step do not run" 1 "$zero $zero" \
  "quirnel3: line 4: ARITHMETIC ERROR: step 3 (/) failed and ended the replay: / has no result for these entries"$'\n'"quirnel3: line 5: $invalid: Q is no label" \
  'LOAD DIVIDE' RPT 1 '0 0' 'REC Q'
lines_ "-e: UNDO takes the failed replay back whole" 1 "$nine $zero" \
  "quirnel3: line 5: ARITHMETIC ERROR: step 3 (/) failed and ended the replay: / has no result for these entries" \
  9 'LOAD DIVIDE' RPT 1 '0 0' UNDO
# --run: a set whose step fails passes over the rest of its data, so the sets stay in line.
make_record EARLY.QXF "@ " "SQRT " "LN " "@ " "+ " "! "
printf '4 0\n1 0\n0 0\n5 0\n9 0\n1 0\n' > sets.txt
"$CALC" --run EARLY sets.txt > got.out 2> got.err
rc=$?
[[ $rc -eq 1 ]] || fail "--run: a failed set: status $rc"
[[ $(cat got.out) == "1.6931471806E+00 $zero"$'\n'"ARITHMETIC ERROR"$'\n'"2.0986122887E+00 $zero" ]] ||
  fail "--run: the sets after a failed step are out of line:"$'\n'"$(cat got.out)"
[[ $(cat got.err) == "quirnel3: data line 3 of sets.txt: ARITHMETIC ERROR: step 3 (LN) failed and ended the replay: LN has no result for these entries" ]] ||
  fail "--run: the failed step is not named: $(cat got.err)"
run_stream "$CALC" divide.out '\nLOAD DIVIDE\nRPT\n1\n0 0\nFIN\n'
grep -qx "STEP 3 (/) FAILED AND ENDED THE REPLAY: / HAS NO RESULT FOR THESE ENTRIES" divide.out ||
  fail "stream mode: the failed step is not named on the screen"

# ---- Constants in programs ------------------------------------------------------------------------
lines_ "= and a pair pushes it" 0 "$three $four" '' '=3 4'
lines_ "=1E-3" 0 "1.0000000000E-03 $zero" '' '=1E-3'
# Recorded as a number step that pushes at every replay without a pause: 2 pi from one pause.
lines_ "a constant in a program" 0 "6.2831853072E+00 $zero" '' \
  MEM 1 '=2' '*' '!' 'SAV TWOPI' ACLR RPT 3.1415926536
bytes() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
[[ $(bytes TWOPI.QXF 13 3) == 023220 ]] || fail "=2 is not recorded as the step '2 '"
printf '1\n5\n' > twopi.txt
[[ $("$CALC" --run TWOPI twopi.txt) == "$two $zero"$'\n'"1.0000000000E+01 $zero" ]] ||
  fail "--run: the constant step paused for data"
lines_ "=1   2 is recorded with one blank" 0 "$one $two" '' MEM '=1   2' '!' ACLR RPT
lines_ "a constant step over 12 characters is refused" 1 '' \
  "quirnel3: line 2: STEP OVER 12 CHARACTERS: the number step 1.2345678901 " MEM '=1.2345678901'

# ---- --run: data that end inside a set ----------------------------------------------------------
make_record PAIRS.QXF "@ " "@ " "+ " "! "
printf '1 0\n2 0\n5 0\n' > odd.txt
"$CALC" --run PAIRS odd.txt > got.out 2> got.err
rc=$?
[[ $rc -eq 1 && $(cat got.out) == "$three $zero" ]] ||
  fail "--run: data ending in a set: status $rc, output $(cat got.out)"
[[ $(cat got.err) == "quirnel3: data line 3 of odd.txt: DATA ENDS INSIDE A REPLAY" ]] ||
  fail "--run: data ending in a set: $(cat got.err)"

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "all cases passed"
