#!/usr/bin/env bash
# typed_lines_test.sh BUILD SOURCE: every line given to quirnel3 is carried out as typed or
# refused with a message, in -e, --batch, --run and the stream mode: number pairs, long lines,
# steps and labels, a full program, division by zero, labels that cannot be recalled, SAV and
# LOAD without a name, bytes outside printable ASCII. A table of cases, each with its standard
# input, the standard output and standard error it must give, and its exit status.
set -uo pipefail
CALC=$1/quirnel3
[[ -x $CALC ]] || { echo "FAIL: quirnel3 is not built" >&2; exit 1; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# case_ NAME STATUS STDIN STDOUT STDERR ARGUMENTS...: one row of the table. Standard input comes
# from a file, so that no writer can outlive the program.
case_() {
  local name=$1 status=$2 out=$4 err=$5 rc
  printf '%s' "$3" > got.in
  shift 5
  "$CALC" "$@" < got.in > got.out 2> got.err
  rc=$?
  [[ $rc -eq $status ]] || fail "$name: exit status $rc, not $status"
  [[ $(cat got.out) == "$out" ]] || fail "$name: standard output"$'\n'"$(cat got.out)"$'\n'"not"$'\n'"$out"
  [[ $(cat got.err) == "$err" ]] || fail "$name: standard error"$'\n'"$(cat got.err)"$'\n'"not"$'\n'"$err"
}

zero=0.0000000000E+00 one=1.0000000000E+00 two=2.0000000000E+00 three=3.0000000000E+00
four=4.0000000000E+00 seven=7.0000000000E+00

# ---- Number pairs ------------------------------------------------------------------------------
pair="NOT A NUMBER PAIR"
case_ "3 alone is 3+0i" 0 '' "$three $zero" '' -e 3
case_ "words apart by several blanks" 0 '' "$one $two" '' -e '1   2'
case_ "3 4i is refused" 1 '' '' "quirnel3: line 1: $pair: 4I is no number" -e '3 4i'
case_ "3 - 4 is refused" 1 '' '' "quirnel3: line 1: $pair: - is no number" -e '3 - 4'
case_ "3 4 + is refused, and + then adds" 1 '' "$seven $zero" \
  "quirnel3: line 3: $pair: + follows the number pair" -e 3 -e 4 -e '3 4 +' -e +
case_ "--batch: a refused pair names its line" 1 $'1 1\n2 x\n' "$one $one" \
  "quirnel3: line 2: $pair: X is no number" --batch
"$CALC" -e MEM -e '1 0' -e 'DUP' -e '*' -e '!' -e 'SAV SQ' > /dev/null || fail "SQ not recorded"
case_ "--run: data with a third word is refused" 1 $'2 0\n3 4 5\n' \
  "$four $zero"$'\n'"$pair" "quirnel3: data line 2: $pair: 3 4 5 is no number pair" --run SQ
case_ "--run: data apart by tabs" 0 $'\t2\t0\t\n' "$four $zero" '' --run SQ

# ---- Long lines, steps and labels, a full program -----------------------------------------------
# The terminal takes 37 characters; -e and --batch take a number pair of up to 41 (the longest
# that --exact prints), and refuse a longer one.
long="3.14159265358979323846264338327950 2.5"
longer="3.14159265358979323846264338327950 2.50000"
case_ "-e: a line over 41 characters is refused whole" 1 '' '' \
  'quirnel3: line 1: LINE OVER 37 CHARACTERS' -e "$longer"
case_ "--batch: the same" 1 "$longer"$'\n1 1\n' "$one $one" \
  'quirnel3: line 1: LINE OVER 37 CHARACTERS' --batch
printf '\n%s\n1 1\nFIN\n' "$long" > long.in
"$CALC" < long.in > long.out 2>&1 || fail "stream mode: a long line ends it with status $?"
grep -qx '!! LINE OVER 37 CHARACTERS !!' long.out || fail "stream mode: the long line is not refused"
grep -qx ' 1.0000000000E+00 1.0000000000E+00' long.out || fail "stream mode: the next line is lost"
grep -q '2.0000000000E+00' long.out && fail "stream mode: the long line was cut and carried out"
case_ "-e: a line of 37 characters is carried out" 0 '' "$(printf '1.%.0s' 1)1111111111E+35 $zero" '' \
  -e "$(printf '1%.0s' {1..36})"
case_ "a step over 12 characters is refused, nothing recorded" 1 '' "$one $zero" \
  'quirnel3: line 3: STEP OVER 12 CHARACTERS'$'\n''quirnel3: line 8: INVALID COMMAND: IMPEDANC is no label' \
  -e MEM -e 1 -e 'STO IMPEDANCE' -e '!' -e ACLR -e RPT -e 1 -e 'REC IMPEDANC'
case_ "a label over 12 characters is refused, not cut" 1 '' "$one $zero" \
  'quirnel3: line 2: LABEL OVER 12 CHARACTERS'$'\n''quirnel3: line 3: INVALID COMMAND: ABCDEFGHIJKL is no command and no label' \
  -e 1 -e 'STO ABCDEFGHIJKLMN' -e 'ABCDEFGHIJKL'
fifty=()
for ((i = 0; i < 25; i++)); do fifty+=(-e ONE -e CLR); done
case_ "the 51st line of a recording is refused: the program is full" 1 '' "$two $zero" \
  'quirnel3: line 52: PROGRAM FULL AT 50 STEPS' -e MEM "${fifty[@]}" -e ONE -e 'SAV FULL' -e 2
bytes() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
[[ $(bytes FULL.QXF 637 5) == 04434c5220 && $(bytes FULL.QXF 650 3) == 022120 ]] ||
  fail "the full program does not end with CLR and the end step in slot 51"

# ---- Labels that the bare word cannot recall ---------------------------------------------------
for label in F D S M CO SQ EX ON SW R RE DE SR SS; do
  case_ "STO $label is refused" 1 '' "$one $zero" \
    'quirnel3: line 2: LABEL READS AS A COMMAND OR NUMBER' -e 1 -e "STO $label"
done

# ---- SAV and LOAD need their name on the line ----------------------------------------------------
case_ "--batch: SAV without a name takes no line as its name" 2 $'1 1\nSAV\n3 4\n' "$three $four" \
  'quirnel3: line 2: NO FILE NAME ON THE LINE' -b
[[ -e '3 4.QXF' ]] && fail "SAV without a name wrote '3 4.QXF'"
case_ "-e: LOAD without a name" 2 '' "$one $zero" 'quirnel3: line 1: NO FILE NAME ON THE LINE' \
  -e LOAD -e 1
# A program of two steps, "SAV " and the end step, as the editor writes it.
{ printf '\x04SAV \0\0\0\0\0\0\0\0\x02! '; head -c $((2042 - 16)) /dev/zero; } > BARESAV.QXF
case_ "--run: a bare SAV step is refused, the data line stays data" 2 $'2 0\n' \
  'NO FILE NAME ON THE LINE' \
  'quirnel3: replay 1: NO FILE NAME ON THE LINE: step 1 (SAV) failed and ended the replay' --run BARESAV
[[ -e '2 0.QXF' ]] && fail "a bare SAV step wrote '2 0.QXF'"

# ---- --batch: blank lines, comments, blanks around a line ---------------------------------------
case_ "--batch skips blank and # lines and trims blanks and tabs" 0 \
  $'# the sum\n\n   \n\t1 2\t\n  # indented comment\n  3 4  \n\t+\n' "$four 6.0000000000E+00" '' -b

# ---- Division by zero --------------------------------------------------------------------------
case_ "/ by 0+0i is an arithmetic fault, the stack kept" 1 '' "$zero $zero" \
  'quirnel3: line 3: ARITHMETIC ERROR: / has no result for these entries' -e '1 0' -e '0 0' -e /
case_ "1/ of 0+0i too" 1 '' "$zero $zero" 'quirnel3: line 2: ARITHMETIC ERROR: 1/ has no result for these entries' -e '0 0' -e 1/
"$CALC" -e MEM -e '1 0' -e '1/' -e '!' -e 'SAV RECIP' > /dev/null || fail "RECIP not recorded"
case_ "--run: a replay dividing by zero fails" 1 $'0 0
2 0
' \
  "ARITHMETIC ERROR"$'\n'"5.0000000000E-01 $zero" 'quirnel3: data line 1: ARITHMETIC ERROR: step 2 (1/) failed and ended the replay: 1/ has no result for these entries' \
  --run RECIP

# ---- Bytes outside printable ASCII in a file are shown as ? on their own row ---------------------
# Stores 0 to 3 hold 1+0i under labels holding a line end, a carriage return, a tab and Esc.
{
  printf '\x02! '; head -c $((1300 - 3)) /dev/zero
  for _ in 1 2 3 4; do printf '\x81\0\0\0\0\0\0\0\0\0\0\0'; done
  head -c $((1912 - 1300 - 48)) /dev/zero
  for label in $'A\nB' $'C\rD' $'E\tF' $'G\eH'; do
    printf '\x03%s\0\0\0\0\0\0\0\0\0' "$label"
  done
  head -c $((2042 - 1912 - 52)) /dev/zero
} > ODDBYTES.QXF
printf '%s\n' '' 'LOAD ODDBYTES' FIN > odd.in
"$CALC" < odd.in > odd.out 2>&1 || fail "stream mode with odd bytes: exit status $?"
last_frame=$(awk -v ff=$'\f' '$0 == ff { last = frame; frame = ""; next } { frame = frame $0 "\n" }
  END { printf "%s", last }' odd.out)
for label in 'A?B' 'C?D' 'E?F' 'G?H'; do
  grep -qx " 1.0000000000E+00 0.0000000000E+00     $label" <<< "$last_frame" ||
    fail "the store labeled $label is not shown on a row of its own"
done
[[ $(grep -c . <<< "$last_frame") -eq 5 ]] || fail "the screen holds more rows than prompt and stores"

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "all cases passed"
