#!/usr/bin/env bash
# The words typed in full through the built calculator: each word by -e, a script by --batch, a
# saved program replayed by --run, and the words at the keyboard of a real terminal (tmux) with
# WORDS, UNDO and STO. Labels and abbreviations keep their meaning: a label ABS from a program is
# still recalled by ABS, and A, AB and T are no words.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"

# gives "LINE|LINE|..." EXPECTED: the -e lines print EXPECTED, the messages of standard error
# first (\n between lines).
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
gives() {
  local IFS='|' lines=() got expected
  for line in $1; do lines+=(-e "$line"); done
  got=$("$CALC" "${lines[@]}" 2>&1)
  printf -v expected '%b' "$2"
  [[ $got == "$expected" ]] || { echo "--- $1 gives: $got" >&2; return 1; }
}
while IFS=';' read -r lines expected; do
  [[ -z $lines ]] && continue
  check "-e $lines" gives "$lines" "$expected"
done <<'EOF'
3 -4|ABS;5.0000000000E+00 0.0000000000E+00
-1|ARG;3.1415926536E+00 0.0000000000E+00
3 -4|CONJ;3.0000000000E+00 4.0000000000E+00
3 -4|NEG;-3.0000000000E+00 4.0000000000E+00
3 -4|REAL;3.0000000000E+00 0.0000000000E+00
3 -4|IMAG;-4.0000000000E+00 0.0000000000E+00
1|TAN;1.5574077247E+00 0.0000000000E+00
1|TANH;7.6159415596E-01 0.0000000000E+00
1|ATAN;7.8539816340E-01 0.0000000000E+00
2|ASIN;1.5707963268E+00 1.3169578969E+00
2|ACOS;0.0000000000E+00 -1.3169578969E+00
1048577|2|POW;1.0995137249E+12 0.0000000000E+00
0 0|0|POW;1.0000000000E+00 0.0000000000E+00
0|-1|POW;quirnel3: line 3: ARITHMETIC ERROR: POW has no result for these entries\n-1.0000000000E+00 0.0000000000E+00
-4|0.5|POW;0.0000000000E+00 2.0000000000E+00
3 4|TOPOL;5.0000000000E+00 9.2729521800E-01
2 0|TOREC;2.0000000000E+00 0.0000000000E+00
-3 -4|TOPOLD;5.0000000000E+00 -1.2686989765E+02
5 90|TORECD;0.0000000000E+00 5.0000000000E+00
1 2|3 4|*|UNDO;3.0000000000E+00 4.0000000000E+00
1 2|WORDS;1.0000000000E+00 2.0000000000E+00
abs;quirnel3: line 1: INVALID COMMAND: ABS needs one entry
0 1|ATAN;quirnel3: line 2: ARITHMETIC ERROR: ATAN has no result for these entries\n0.0000000000E+00 1.0000000000E+00
1|UNDO|UNDO;quirnel3: line 3: NOTHING TO UNDO
1|STO ABS;quirnel3: line 2: A COMMAND WORD IS NO LABEL\n1.0000000000E+00 0.0000000000E+00
1|AB;quirnel3: line 2: INVALID COMMAND: AB is no command and no label\n1.0000000000E+00 0.0000000000E+00
1|TOP;quirnel3: line 2: INVALID COMMAND: TOP is no command and no label\n1.0000000000E+00 0.0000000000E+00
6|3|PAR;2.0000000000E+00 0.0000000000E+00
0|3 4|PAR;0.0000000000E+00 0.0000000000E+00
2 3|-2 -3|PAR;quirnel3: line 3: ARITHMETIC ERROR: PAR has no result for these entries\n-2.0000000000E+00 -3.0000000000E+00
100|DB;4.0000000000E+01 0.0000000000E+00
100|DBP;2.0000000000E+01 0.0000000000E+00
0|DB;quirnel3: line 2: ARITHMETIC ERROR: DB has no result for these entries\n0.0000000000E+00 0.0000000000E+00
40|UNDB;1.0000000000E+02 0.0000000000E+00
20|UNDBP;1.0000000000E+02 0.0000000000E+00
-1000|LOG10;3.0000000000E+00 1.3643763538E+00
1|PA;quirnel3: line 2: INVALID COMMAND: PA is no command and no label\n1.0000000000E+00 0.0000000000E+00
1|LOG;quirnel3: line 2: INVALID COMMAND: LOG is no command and no label\n1.0000000000E+00 0.0000000000E+00
EOF

# --batch: a script of words, one refused; the rest is carried out and the status is 1.
printf '%s\n' '3 4' TOPOLD 'STO UNDO' TORECD NEG > words.txt
status=0
"$CALC" --batch words.txt > batch.out 2> batch.err || status=$?
check "--batch: the words are carried out" grep -qx -- '-3.0000000000E+00 -4.0000000000E+00' batch.out
check "--batch: STO UNDO is refused with its line" \
  grep -qx "quirnel3: line 3 of words.txt: A COMMAND WORD IS NO LABEL" batch.err
check "--batch: exit status 1" [ "$status" = 1 ]

# --run: a program recorded with words, saved, replayed over data; an UNDO step is refused.
"$CALC" -e MEM -e '0 0' -e ABS -e NEG -e '!' -e ACLR -e 'SAV WORDS' > /dev/null
printf '3 4\n6 8\n' > data.txt
check "--run: the recorded words replay" \
  bash -c "[[ \$('$CALC' --run WORDS data.txt) == \$'-5.0000000000E+00 0.0000000000E+00\n-1.0000000000E+01 0.0000000000E+00' ]]"
make_record UNDO.QXF "1 " "UNDO " "! "
status=0
"$CALC" --run UNDO > run.out 2> run.err || status=$?
check "--run: an UNDO step is refused inside the replay" grep -qx "quirnel3: replay 1: NO UNDO IN A REPLAY: step 2 (UNDO) failed and ended the replay" run.err
check "--run: ... with status 1" [ "$status" = 1 ]

# The new words replay from a program as well: the parallel of two data entries, in decibels
# (6 || 3 = 2, -1.5 || 3 = -3).
"$CALC" -e MEM -e '1 0' -e 3 -e PAR -e DB -e '!' -e ACLR -e 'SAV PARDB' > /dev/null
printf '6\n3\n-1.5\n3\n' > ohms.txt
check "--run: PAR and DB replay" \
  bash -c "[[ \$('$CALC' --exact --run PARDB ohms.txt) == \$'6.02059991328E+00 0.0E+00\n9.54242509439E+00 0.0E+00' ]]"

# A program of an older file that gives the label ABS: the word recalls the store instead.
make_record LABELS.QXF "9 " "STO ABS " "CLR " "! "
check "a label ABS given by a replayed step is recalled by ABS" \
  gives "LOAD LABELS|RPT|3 4|ABS" "9.0000000000E+00 0.0000000000E+00"
check "... and the typed STO of the label that exists stores into it" \
  gives "LOAD LABELS|RPT|5|STO ABS|ABS" "5.0000000000E+00 0.0000000000E+00"
make_record PARDBLBL.QXF "7 " "STO PAR " "8 " "STO DB " "CLR " "! "
check "labels PAR and DB from a file are recalled by their words" \
  gives "LOAD PARDBLBL|RPT|1|2|PAR|DB|+" "1.5000000000E+01 0.0000000000E+00"

# ---- At the keyboard ---------------------------------------------------------------------------
if command -v tmux > /dev/null; then
  trap 'tmux_stop' EXIT
  prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
  # shellcheck disable=SC2317  # run through check, which shellcheck does not follow
  row() { screen_text | sed -n "$1p" | sed 's/ *$//'; }
  # shellcheck disable=SC2317  # run through check, which shellcheck does not follow
  row_is() { [[ $(row "$1") == "$2" ]]; }
  # shellcheck disable=SC2317  # run through check, which shellcheck does not follow
  wait_row() { poll_until 30 row_is "$1" "$2" || { echo "--- row $1 is '$(row "$1")'" >&2; return 1; }; }
  tmux_start 80 25
  type_line "clear; QUIRNEL3_SESSION=off $CALC; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" && tmux_ send-keys -t t x && tmux_wait_for "$prompt"
  type_line "3 4"
  type_line "abs"
  check "terminal: ABS replaces X1 by its magnitude" wait_row 3 ' 5.0000000000E+00 0.0000000000E+00'
  type_line "WORDS"
  check "terminal: WORDS shows its page" tmux_wait_for "THESE WORDS ARE TYPED IN FULL"
  check "terminal: the page ends as the help pages do" tmux_wait_for "PRESS ANY KEY"
  tmux_ send-keys -t t q
  check "terminal: a key turns to the second page" tmux_wait_for "MORE WORDS TYPED IN FULL"
  tmux_ send-keys -t t q
  check "terminal: any key returns to the calculator" tmux_wait_for "$prompt"
  type_line "UNDO"
  check "terminal: UNDO brings 3+4i back" wait_row 3 ' 3.0000000000E+00 4.0000000000E+00'
  type_line "STO NEG"
  check "terminal: STO NEG is refused with its reason" tmux_wait_for "!! A COMMAND WORD IS NO LABEL !!"
  check "terminal: ... then the screen comes back" tmux_wait_for "$prompt"
  type_line "FIN"
  check "terminal: FIN gives exit code 0" tmux_wait_for "EXIT=0"
fi

finish
