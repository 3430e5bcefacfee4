#!/usr/bin/env bash
# The end of input at every kind of read, in stream mode: each program ends at once with exit
# code 0 (as FIN would), or the editor with 1 and a message once an edit has changed something
# that is not written (an edit gone through that changed nothing counts for nothing); neither writes a file it was not asked to write, and the save file stays as it was.
# Also standard input from /dev/null and closed, and a last line without its line end.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

make_record PROG.QXF "1 2 " "@ " "+ " "! "
cp PROG.QXF original
: >EMPTY.QXF

# ends_cleanly PROGRAM NAME INPUT [STATUS]: the program given INPUT ends within the time limit
# with exit code STATUS (0 unless given), and the folder holds the same files, unchanged.
ends_cleanly() {
  local program=$1 name=$2 input=$3 expected=${4:-0} out="out-$2"
  run_stream "$program" "$out" "$input"
  local files
  files=$(find . -mindepth 1 -maxdepth 1 ! -name 'out-*' -printf '%f\n' | sort | tr '\n' ' ')
  if [[ $status -ne $expected ]]; then
    fail "$name: exit code $status, not $expected"
  elif [[ $expected != 0 ]] && ! grep -q 'changes not written to PROG.QXF' "$out.err"; then
    fail "$name: no word of the changes not written"
  elif [[ $files != "EMPTY.QXF PROG.QXF original " ]] || ! cmp -s PROG.QXF original; then
    fail "$name: the files changed ($files)"
  else
    pass "$name"
  fi
}

# Calculator: the title key, the prompt, the memorizing prompt, both file-name prompts, the three
# help pages, a data-entry pause of a replay, the prompt after a failure message.
calc_cases=(
  "title key|"
  "prompt|\n"
  "prompt after a number|\n1 2\n"
  "memorizing prompt|\nMEM\n"
  "SAV file name|\nSAV\n"
  "LOAD file name|\nLOAD\n"
  "help page 1|\nH\n"
  "help page 2|\nH\n\n"
  "help page 3|\nH\n\n\n"
  "data-entry pause|\nLOAD PROG\nRPT\n"
  "second data-entry pause|\nLOAD PROG\nRPT\n3 4\n"
  "after a failure|\nXYZZY\n"
  "SAV name prompt while replaying|\nMEM\nSAV\n"
)
for case in "${calc_cases[@]}"; do
  ends_cleanly "$CALC" "calculator, ${case%%|*}" "${case#*|}"
done

# Editor: the file name, the key after each message, the menus, every prompt of the step and store
# editing (before and after an edit is made), the write-back question. A case ending in "|1" ends
# after an edit has begun: once a step or store number is given, the edit counts.
editor_cases=(
  "file name|"
  "key after FILE NOT FOUND|NOFILE\n"
  "key after FILE UNREADABLE|EMPTY\n"
  "main menu|PROG\n"
  "program view, count line|PROG\n1\n"
  "program view, listing|PROG\n1\n\n"
  "labeled stores view|PROG\n2\n"
  "numbered stores view|PROG\n3\n"
  "help|PROG\nH\n"
  "program menu|PROG\n4\n"
  "step number|PROG\n4\n1\n"
  "step number after INVALID ENTRY|PROG\n4\n1\nabc\n"
  "step text|PROG\n4\n1\n1\n"
  "step kept as it was|PROG\n4\n1\n1\n\n\n"
  "key after a change|PROG\n4\n1\n1\nX\n|1"
  "program menu after a change|PROG\n4\n1\n1\nX\n\n|1"
  "main menu after a change|PROG\n4\n1\n1\nX\n\n0\n|1"
  "write-back question|PROG\n4\n1\n1\nX\n\n0\n0\n|1"
  "highest-step message key|PROG\n4\n1\n9\n"
  "delete, first step|PROG\n4\n2\n"
  "delete, count|PROG\n4\n2\n1\n"
  "insert, step below|PROG\n4\n3\n"
  "insert, count|PROG\n4\n3\n1\n"
  "insert, text|PROG\n4\n3\n1\n1\n|1"
  "labeled store number|PROG\n5\n"
  "label|PROG\n5\n0\n"
  "labeled store kept as it was|PROG\n5\n0\n\n\n"
  "labeled value|PROG\n5\n0\nA\n|1"
  "another labeled store?|PROG\n5\n0\nA\n1 2\n|1"
  "numbered store number|PROG\n6\n"
  "numbered value|PROG\n6\n10\n"
  "numbered value after INVALID ENTRY|PROG\n6\n10\n1\n|1"
  "another numbered store?|PROG\n6\n10\n1 2\n|1"
)
for case in "${editor_cases[@]}"; do
  expected=0
  [[ $case == *'|1' ]] && expected=1 case=${case%|1}
  ends_cleanly "$EDITOR" "editor, ${case%%|*}" "${case#*|}" $expected
done

# Standard input from /dev/null is an input that ends; a closed one cannot be read, which is an
# error, not its end. A last line without its line end is still read.
for program in "$CALC" "$EDITOR"; do
  name=$(basename "$program")
  status=0; timeout 20 "$program" </dev/null >/dev/null 2>&1 || status=$?
  check "$name, input /dev/null: exit code 0" [ $status = 0 ]
  status=0; timeout 20 "$program" <&- >/dev/null 2>closed.err || status=$?
  check "$name, input closed: exit code 2" [ $status = 2 ]
  check "$name, input closed: says why" \
    grep -qx "$name: standard input: Bad file descriptor" closed.err
done
run_stream "$CALC" last-line '\n1 2'
check "calculator, last line without line end: exit 0" [ $status = 0 ]
check "calculator, last line without line end: the line is read" \
  grep -q '^ 1.0000000000E+00 2.0000000000E+00$' last-line
rm -f last-line*

# A line of a million characters is read as its first characters, at a prompt and as a key.
long_line=$(head -c 1000000 /dev/zero | tr '\0' '7')
for program in "$CALC" "$EDITOR"; do
  name=$(basename "$program")
  status=0
  printf '%s\n%s\nFIN\n' "$long_line" "$long_line" >long.in
  timeout 20 "$program" <long.in >long.out 2>&1 || status=$?
  check "$name, lines of a million characters: exit code 0" [ $status = 0 ]
  check "$name, lines of a million characters: frames within 80x25" frames_fit long.out
done
rm -f long.in long.out
finish
