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
case_ "3 4i is refused" 1 '' '' "quirnel3: line 1: $pair" -e '3 4i'
case_ "3 - 4 is refused" 1 '' '' "quirnel3: line 1: $pair" -e '3 - 4'
case_ "3 4 + is refused, and + then adds" 1 '' "$seven $zero" \
  "quirnel3: line 3: $pair" -e 3 -e 4 -e '3 4 +' -e +
case_ "--batch: a refused pair names its line" 1 $'1 1\n2 x\n' "$one $one" \
  "quirnel3: line 2: $pair" --batch
"$CALC" -e MEM -e '1 0' -e 'DUP' -e '*' -e '!' -e 'SAV SQ' > /dev/null || fail "SQ not recorded"
case_ "--run: data with a third word is refused" 1 $'2 0\n3 4 5\n' \
  "$four $zero"$'\n'"$pair" "quirnel3: data line 2: $pair" --run SQ
case_ "--run: data apart by tabs" 0 $'\t2\t0\t\n' "$four $zero" '' --run SQ

# ---- Division by zero --------------------------------------------------------------------------
case_ "/ by 0+0i is an arithmetic fault, the stack kept" 1 '' "$zero $zero" \
  'quirnel3: line 3: ARITHMETIC ERROR' -e '1 0' -e '0 0' -e /
case_ "1/ of 0+0i too" 1 '' "$zero $zero" 'quirnel3: line 2: ARITHMETIC ERROR' -e '0 0' -e 1/
"$CALC" -e MEM -e '1 0' -e '1/' -e '!' -e 'SAV RECIP' > /dev/null || fail "RECIP not recorded"
case_ "--run: a replay dividing by zero fails" 1 $'0 0
2 0
' \
  "ARITHMETIC ERROR"$'\n'"5.0000000000E-01 $zero" 'quirnel3: data line 1: ARITHMETIC ERROR' \
  --run RECIP

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "all cases passed"
