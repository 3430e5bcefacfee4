#!/usr/bin/env bash
# quirnel3 --lines, the plain line mode, and --eng: through a pipe, a table of inputs and the
# lines that answer them; then at a real terminal (tmux), where the answers come as the lines
# are typed, no escape byte is written, and the typed lines go to the history. --keep-session
# brings the kept session back and keeps the one that ends.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
export HOME=$PWD XDG_STATE_HOME=$PWD/state

# answers NAME INPUT EXPECTED [OPTIONS...]: INPUT (\n between lines) through a pipe to
# quirnel3 --lines OPTIONS gives EXPECTED on standard output, nothing on standard error, status 0.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
answers() {
  local input=$1 expected=$2 status=0
  shift 2
  printf '%b' "$input" >answers.in
  "$CALC" --lines "$@" <answers.in >answers.out 2>answers.err || status=$?
  printf -v expected '%b' "$expected"
  [[ $status == 0 && $(cat answers.out) == "$expected" && ! -s answers.err ]] && return 0
  echo "--- status $status, output:" >&2
  cat answers.out answers.err >&2
  return 1
}
z=0.0000000000E+00
check "each line answered by X1" answers '3 4\nDUP\n*\n' \
  "3.0000000000E+00 4.0000000000E+00\n3.0000000000E+00 4.0000000000E+00\n-7.0000000000E+00 2.4000000000E+01"
check "an empty stack is an empty line" answers '1\nCLR\n2\n' "1.0000000000E+00 $z\n\n2.0000000000E+00 $z"
check "a refusal is the line of its message and reason" answers '1\nNOSUCH\n+\nPI 2\n' \
  "1.0000000000E+00 $z\nINVALID COMMAND: NOSUCH is no command and no label\nINVALID COMMAND: + needs two entries\nNO WORD MAY FOLLOW THIS COMMAND: 2 follows PI, which takes no word"
check "a replay names each data pause, then answers X1" \
  answers 'MEM\n2\n3\n*\n!\nRPT\n5\n6\n' \
  "\n2.0000000000E+00 $z\n3.0000000000E+00 $z\n6.0000000000E+00 $z\n6.0000000000E+00 $z\n!!AUTO!! ENTER CMPLX NO. STEP 1\n!!AUTO!! ENTER CMPLX NO. STEP 2\n3.0000000000E+01 $z"
check "FIN ends the lines" answers '1\nFIN\n2\n' "1.0000000000E+00 $z"
check "--polar and --eng" answers '0 0.47\n' "470.00000000E-03 1.5707963268E+00" --polar --eng
check "--exact" answers '1 0.1\n' "1.0E+00 1.0E-01" --exact

# The pages come as their rows, without "PRESS ANY KEY" and the empty rows above it.
printf 'WORDS\n1\n' >words.in
"$CALC" --lines <words.in >words.out 2>&1
check "WORDS gives its rows, then the next line its answer" \
  diff <(sed -n '1p;$p' words.out) <(printf '%s\n' \
  "THESE WORDS ARE TYPED IN FULL, NEVER SHORTENED. A LABELED STORE WHOSE LABEL IS" \
  "1.0000000000E+00 $z")
check "no page row says PRESS ANY KEY" bash -c '! grep -q "PRESS ANY KEY" words.out'

# --eng in the other modes.
check "-e --eng" [ "$("$CALC" --eng -e 47000 -e 'DUP' -e '*')" == "2.2090000000E+09 $z" ]
check "-e --eng, a negative exponent" [ "$("$CALC" --eng -e '-0.047')" == "-47.000000000E-03 $z" ]
check "--eng with --exact is refused" bash -c "! '$CALC' --eng --exact -e 1 2>/dev/null"
check "--keep-session without --lines is refused" \
  bash -c "! '$CALC' --keep-session -e 1 2>/dev/null"

# --keep-session: the second run finds the stack and the store of the first.
printf '3 4\nSTO A\n' >keep1.in
printf 'REC A\n+\n' >keep2.in
"$CALC" --lines --keep-session <keep1.in >/dev/null 2>&1
check "--keep-session brings the stack and the stores back" \
  [ "$("$CALC" --lines --keep-session <keep2.in 2>&1 | tail -n 1)" == \
    "6.0000000000E+00 8.0000000000E+00" ]
rm -rf state
"$CALC" --lines <keep1.in >/dev/null 2>&1
check "without --keep-session nothing is kept from a pipe" [ ! -e state/quirnel3/session ]

# At a terminal: the answers come line by line, with no escape byte, and the lines are kept.
if command -v tmux >/dev/null; then
  source "$SOURCE/tests/shell/tmux.sh"
  tmux_start 80 25 "env -i PATH=$PATH HOME=$PWD XDG_STATE_HOME=$PWD/state TERM=screen $CALC --lines"
  tmux_ pipe-pane -t t -o "cat >>$PWD/terminal.raw"
  type_line '2 3'
  check "the answer of a typed line" tmux_wait_for "2.0000000000E+00 3.0000000000E+00"
  type_line 'DUP'
  type_line '*'
  check "the answer of the next lines" tmux_wait_for "-5.0000000000E+00 1.2000000000E+01"
  type_line 'FIN'
  check "FIN ends it" tmux_wait_until bash -c "grep -qx FIN '$PWD/state/quirnel3/history'"
  tmux_stop
  check "the typed lines are in the history" \
    diff <(printf '%s\n' '2 3' DUP '*' FIN) state/quirnel3/history
  check "no escape byte reached the terminal" bash -c "! grep -q $'\\x1b' terminal.raw"
  check "the terminal saw the answers" grep -q -- "-5.0000000000E+00" terminal.raw
fi
finish
