#!/usr/bin/env bash
# calc_script_test.sh BUILD SOURCE: the scripting modes of quirnel3 (-e, --batch, --run, --polar,
# --exact) through the built program: a table of cases, each with its standard input, the
# standard output and standard error it must give, and its exit status; then the save files they
# write, a reader that goes away before a SAV, and the stop signals of the stream mode.
set -uo pipefail
CALC=$1/quirnel3
[[ -x $CALC ]] || { echo "FAIL: quirnel3 is not built" >&2; exit 1; }
failures=0
exec 3>&2  # the failures, also where standard error is sent elsewhere
fail() { echo "FAIL: $*" >&3; failures=$((failures + 1)); }

# case_ NAME STATUS STDIN STDOUT STDERR ARGUMENTS...: one row of the table.
case_() {
  local name=$1 status=$2 input=$3 out=$4 err=$5 rc
  shift 5
  printf '%s' "$input" > got.in
  "$CALC" "$@" < got.in > got.out 2> got.err
  rc=$?
  [[ $rc -eq $status ]] || fail "$name: exit status $rc, not $status"
  [[ $(cat got.out) == "$out" ]] || fail "$name: standard output"$'\n'"$(cat got.out)"$'\n'"not"$'\n'"$out"
  [[ $(cat got.err) == "$err" ]] || fail "$name: standard error"$'\n'"$(cat got.err)"$'\n'"not"$'\n'"$err"
}

# Save files for --run, made by the calculator itself in -e mode:
#   SQUARE  one pause (z), then DUP * : z squared
#   LOGZ    one pause, then LN
#   ACCUM   one pause, then REC 10 + STO 10: the running sum in store 10
#   PAIRSUM two pauses, then +
#   PIONLY  no pause: PI
record() {  # record NAME LINE...: MEM, the lines, !, then SAV NAME on an empty stack
  local name=$1 args=()
  shift
  for line in MEM "$@" '!' ACLR "SAV $name"; do args+=(-e "$line"); done
  "$CALC" "${args[@]}" > /dev/null || fail "recording $name failed"
}
record SQUARE '2 0' DUP '*'
record LOGZ '1 0' LN
record ACCUM '1 0' 'REC 10' + 'STO 10'
record PAIRSUM '1 0' '2 0' +
record PIONLY PI
mkdir -p sub && cp SQUARE.QXF sub/sq.bin
mkdir -p RO.QXF  # a folder at the name: SAV cannot write it
cp SQUARE.QXF lower.QXF
head -c 100 SQUARE.QXF > SHORT.QXF
printf '%s\n' '1 0' BOGUS '2 0' + > prog.txt
printf '%s\n' ONE ONE + > two.txt

one=1.0000000000E+00 two=2.0000000000E+00 zero=0.0000000000E+00
usage="Try 'quirnel3 --help'."

# ---- -e ----------------------------------------------------------------------------------------
case_ "-e multiplies" 0 '' '-5.0000000000E+00 1.0000000000E+01' '' -e '3 4' -e '1 2' -e '*'
case_ "-e a square whose real part cancels keeps its digits" 0 '' \
  '9.3496055364E-10 2.0000000009E+00' '' -e '1.00000000046748027671128511429 1' -e DUP -e '*'
case_ "-e a real quotient is rounded once" 0 '' '-4.410892419204E+00 0.0E+00' '' --exact \
  -e '2.5286808485689106433E+01 0' -e '-5.7328100716258631681E+00 0' -e /
case_ "-e a product beyond the range leaves the stack" 1 '' "1.0000000000E+38 $zero" \
  'quirnel3: line 3: ARITHMETIC ERROR: * has no result for these entries' -e '1E38 1' -e '1E38 0' -e '*'
case_ "-e with an empty stack prints nothing" 0 '' '' '' -e '3 4' -e ACLR
case_ "-e goes on after a refused line" 1 '' "3.0000000000E+00 $zero" \
  'quirnel3: line 2: INVALID COMMAND: - needs two entries' -e 1 -e - -e '2 0' -e +
case_ "-e arithmetic fault leaves the stack" 1 '' "$zero $zero" \
  'quirnel3: line 2: ARITHMETIC ERROR: LN has no result for these entries' -e '0 0' -e LN
case_ "-e stack full names line 11" 1 '' "1.0000000000E+01 $zero" \
  'quirnel3: line 11: STACK FULL' -e 1 -e 2 -e 3 -e 4 -e 5 -e 6 -e 7 -e 8 -e 9 -e 10 -e 11
case_ "-e lines are typed lines: lower case, abbreviations" 0 '' "$two $zero" '' -e one -e on -e 'Sw' -e '+'
case_ "-e FIN ends the lines" 0 '' "5.0000000000E+00 $zero" '' -e 5 -e FIN -e 6
case_ "-e HELP takes Enter at each page" 0 '' "$one $zero" '' -e HELP -e 1
case_ "-e reads no standard input" 0 'ONE' '' '' -e ACLR
case_ "--polar: a negative real has the phase +pi" 0 '' "$one 3.1415926536E+00" '' --polar -e '-1 0'
# Straight down the imaginary axis the phase is the calculator's right angle, 1.570796327.
case_ "--polar: -2i" 0 '' "$two -1.5707963268E+00" '' -e '0 -2' --polar
case_ "--polar: 3+4i" 0 '' "5.0000000000E+00 9.2729521800E-01" '' --polar -e '3 4'

# ---- --batch -----------------------------------------------------------------------------------
case_ "--batch from standard input; SAV without its name is refused, status 2" 2 \
  $'3 4\nHELP\nSAV\n1 2\n+\nSAV named\n' '4.0000000000E+00 6.0000000000E+00' \
  'quirnel3: line 3: NO FILE NAME ON THE LINE' --batch
case_ "-b: a refused line names its file" 1 '' "3.0000000000E+00 $zero" \
  'quirnel3: line 2 of prog.txt: INVALID COMMAND: BOGUS is no command and no label' -b prog.txt
case_ "-b: lines counted in each file, '-' is standard input" 1 $'5\n' "$two $zero" \
  'quirnel3: line 2 of prog.txt: INVALID COMMAND: BOGUS is no command and no label' -b prog.txt - two.txt
case_ "-b: a missing file runs nothing" 2 '' '' 'quirnel3: nofile.txt: No such file or directory' \
  -b two.txt nofile.txt
case_ "-e: LOAD of a missing file names it, status 2, the rest carried out" 2 '' "$one $two" \
  'quirnel3: line 1: FILE NOT FOUND: NOFILE.QXF' -e 'LOAD nofile' -e '1 2'
case_ "-b: LOAD without its name is refused; the next line is a line" 2 $'LOAD\nONE\n' \
  "$one $zero" 'quirnel3: line 1: NO FILE NAME ON THE LINE' -b
case_ "-e: SAV that cannot write names the file" 2 '' "$one $zero" \
  'quirnel3: line 2: FILE ERROR: RO.QXF' -e 1 -e 'SAV ro'
case_ "-e: LOAD of a short file" 2 '' '' 'quirnel3: line 1: FILE ERROR: SHORT.QXF' -e 'LOAD SHORT'
case_ "-b: a folder is no file of lines" 2 '' '' 'quirnel3: sub: Is a directory' -b sub
case_ "-b: a data-entry pause takes the next line" 0 $'MEM\n2 0\nDUP\n*\n!\nRPT\n3 0\n' \
  "9.0000000000E+00 $zero" '' -b
case_ "-b: RPT while memorizing drops the recording, and UNDO brings the program back" 1 \
  $'MEM\nONE\n!\nMEM\n2 0\nDUP\nRPT\nUNDO\nACLR\nRPT\n' "$one $zero" \
  'quirnel3: line 7: RECORDING DROPPED; UNDO BRINGS BACK THE PROGRAM' -b
case_ "-b: the start of a line of more than 255 characters is not read as the line" 1 \
  "1$(printf '%300s' 2)"$'\n'"$(printf '%300s' 1)"$'\n# '"$(printf '%300s' 1)"$'\n2\n' "$two $zero" \
  $'quirnel3: line 1: LINE OVER 37 CHARACTERS\nquirnel3: line 2: LINE OVER 37 CHARACTERS' -b
case_ "-b: the end of input in the middle of a pause" 0 $'MEM\n2 0\nDUP\n!\nRPT\n' \
  "$two $zero" '' -b

# ---- --run -------------------------------------------------------------------------------------
case_ "--run: one replay per data line; blank and # lines skipped" 0 $'1 1\n\n# a comment\n3\n  \n-1 2\n' \
  "$zero $two"$'\n'"9.0000000000E+00 $zero"$'\n'"-3.0000000000E+00 -4.0000000000E+00" '' --run SQUARE
case_ "--run: a bad data line fails its replay only" 1 $'2 0\n1,5 2\n3 0\n1 2 3\n4 0\n' \
  "4.0000000000E+00 $zero"$'\nNOT A NUMBER PAIR\n'"9.0000000000E+00 $zero"$'\nNOT A NUMBER PAIR\n'"1.6000000000E+01 $zero" \
  $'quirnel3: data line 2: NOT A NUMBER PAIR: 1,5 2 is no number pair\nquirnel3: data line 4: NOT A NUMBER PAIR: 1 2 3 is no number pair' --run SQUARE
case_ "--run: a command is no data" 1 $'PI\n2 0\n' $'NOT A NUMBER PAIR\n'"4.0000000000E+00 $zero" \
  'quirnel3: data line 1: NOT A NUMBER PAIR: PI is no number pair' --run SQUARE
# 0.333...E1 in 255 characters before a CR, and in 257: the rest of a longer line is not dropped.
thirds() { printf '0.%s' "$(printf '3%.0s' $(seq "$1"))"; }
case_ "--run: a data line of more than 255 characters is refused, not cut" 1 \
  "$(thirds 251)"$'E1\r\n'"$(thirds 253)"$'E1\n2\n' \
  "1.1111111111E+01 $zero"$'\nNOT A NUMBER PAIR\n'"4.0000000000E+00 $zero" \
  'quirnel3: data line 2: NOT A NUMBER PAIR: the line holds more than 255 characters' --run SQUARE
case_ "--run: a failed replay prints its message in line with the data" 1 $'1 0\n0 0\n1 1\n' \
  "$zero $zero"$'\nARITHMETIC ERROR\n'"3.4657359028E-01 7.8539816340E-01" \
  'quirnel3: data line 2: ARITHMETIC ERROR: step 2 (LN) failed and ended the replay: LN has no result for these entries' --run LOGZ
# Store 10 holds the 1 that the recording summed.
case_ "--run: stores carry over, each replay on an empty stack" 0 $'1\n2\n3\n' \
  "$two $zero"$'\n'"4.0000000000E+00 $zero"$'\n'"7.0000000000E+00 $zero" '' --run ACCUM
case_ "--run: two pauses take two data lines" 1 $'1 0\n2 0\n10 1\n20 2\n7 7\n' \
  "3.0000000000E+00 $zero"$'\n'"3.0000000000E+01 3.0000000000E+00" \
  'quirnel3: data line 5: DATA ENDS INSIDE A REPLAY' --run PAIRSUM
case_ "--run: a program without a pause runs once" 0 $'1\n2\n' "3.1415926536E+00 $zero" '' --run PIONLY
case_ "--run: no data, no replay" 0 '' '' '' --run SQUARE
case_ "--run --polar" 0 $'0 1\n' "$one 3.1415926536E+00" '' --polar --run SQUARE
case_ "--run: data files in turn" 0 '' "$one $zero"$'\n'"4.0000000000E+00 $zero" '' --run SQUARE \
  <(echo 1) <(echo 2)
case_ "--run: a name with its extension" 0 $'3\n' "9.0000000000E+00 $zero" '' --run square.qxf
case_ "--run: a path" 0 $'3\n' "9.0000000000E+00 $zero" '' --run sub/sq.bin
case_ "--run: a name kept in its case" 0 $'3\n' "9.0000000000E+00 $zero" '' --run lower
case_ "--run: a missing save file" 2 $'3\n' '' \
  'quirnel3: nosuch: no such save file (nor NOSUCH.QXF, nor nosuch.QXF)' --run nosuch
case_ "--run: a short save file" 2 $'3\n' '' \
  'quirnel3: SHORT: cannot be read as a save file of 2042 bytes' --run SHORT
case_ "--run: a missing data file" 2 '' '' 'quirnel3: gone.txt: No such file or directory' \
  --run SQUARE gone.txt

# --exact: the shortest texts that read back, with -e, --batch, --run and --polar; a result fed to
# the next call gives what one call gives, where the 11 digits do not.
case_ "--exact: short and long texts" 0 '' "3.333333333335E-01 -2.5E-30" '' \
  --exact -e 1 -e 3 -e / -e '0 -2.5E-30' -e +
case_ "--exact --polar" 0 '' "5.0E+00 9.27295218002E-01" '' --exact --polar -e '3 4'
case_ "--exact --batch: zero" 0 $'0 0\n' "0.0E+00 0.0E+00" '' --batch --exact
case_ "--exact --run" 0 $'0.1 0\n' "1.0E-02 0.0E+00" '' --run SQUARE --exact
case_ "--exact alone" 2 '' '' "quirnel3: -e, --batch, --run or --lines must come with '--exact'"$'\n'"$usage" \
  --exact
third=$("$CALC" --exact -e 1 -e 3 -e /)
case_ "--exact: a result read back is the same number" 0 '' "1.0E+00 0.0E+00" '' \
  --exact -e "$third" -e 3 -e '*'
case_ "without --exact a result read back is another" 0 '' "9.9999999999E-01 $zero" '' \
  -e "$("$CALC" -e 1 -e 3 -e /)" -e 3 -e '*'

# ---- The command line --------------------------------------------------------------------------
case_ "an unknown argument names itself" 2 '' '' "quirnel3: unknown argument '--bogus'"$'\n'"$usage" --bogus
case_ "a file without --batch" 2 '' '' "quirnel3: unknown argument 'prog.txt'"$'\n'"$usage" prog.txt
case_ "-e without its line" 2 '' '' "quirnel3: a line must follow '-e'"$'\n'"$usage" -e
case_ "--run without its name" 2 '' '' "quirnel3: a save file name must follow '--run'"$'\n'"$usage" --run
case_ "-e and --batch together" 2 '' '' "quirnel3: '--batch' cannot be used with '-e'"$'\n'"$usage" -e 1 --batch
case_ "--polar alone" 2 '' '' "quirnel3: -e, --batch, --run or --lines must come with '--polar'"$'\n'"$usage" --polar
case_ "-e with a file" 2 '' '' "quirnel3: unknown argument 'two.txt'"$'\n'"$usage" -e 1 two.txt
case_ "--help with more" 2 '' '' "quirnel3: --help takes no other argument, not 'x'"$'\n'"$usage" --help x
case_ "--version after -e" 2 '' '' "quirnel3: --version takes no other argument, not '-e'"$'\n'"$usage" -e 1 --version
case_ "--help and --version" 2 '' '' "quirnel3: --help takes no other argument, not '--version'"$'\n'"$usage" --help --version
# "--" ends the options; an option's argument may begin with "-"; options may follow the files.
printf '%s\n' '5 6' > ./--help
case_ "--batch -- --help reads the file --help" 0 '' "5.0000000000E+00 6.0000000000E+00" '' \
  --batch -- --help
case_ "-e --version is the line --version" 1 '' "3.0000000000E+00 4.0000000000E+00" \
  'quirnel3: line 2: INVALID COMMAND: --VERSION is no command and no label' -e '3 4' -e --version
case_ "--polar after the file" 0 '' "$two $zero" '' --batch two.txt --polar
case_ "after --, no option but a file" 2 '' '' "quirnel3: unknown argument '-e'"$'\n'"$usage" -- -e 1
case_ "--step-limit alone" 2 '' '' "quirnel3: -e, --batch, --run or --lines must come with '--step-limit'"$'\n'"$usage" \
  --step-limit 5
case_ "--step-limit without a number" 2 '' '' \
  "quirnel3: --step-limit takes a whole number of steps, not '-5'"$'\n'"$usage" --step-limit -5 -e 1

# ---- Files written by the cases above ----------------------------------------------------------
[[ $(stat -c %s NAMED.QXF 2>/dev/null) == 2042 ]] || fail "--batch: SAV named wrote no NAMED.QXF"
[[ ! -e '1 2.QXF' ]] || fail "--batch: SAV without its name took the next line as the name"
[[ $(od -An -tx1 -j0 -N3 SQUARE.QXF | tr -d ' ') == 024020 ]] || fail "-e MEM recorded no data-entry step"

# ---- A reader that goes away: the input is still carried out, a SAV at the end writes ----------
# gone_reader: fd 5 is a pipe whose reader has closed it, so the first write fails at once.
rm -f fifo && mkfifo fifo
# Some 600 KB of frames: far more than a pipe holds, so that the writer meets the closed pipe.
{ echo; for ((k = 0; k < 3000; k++)); do echo '1 1'; echo CLR; done; echo '1 2'; echo 'SAV LATE'; } > late.txt
for mode in stream batch; do
  rm -f LATE.QXF
  # shellcheck disable=SC2094  # opens the FIFO for reading and writing, so that it opens at once
  exec 4<> fifo 5> fifo 4<&-
  if [[ $mode == stream ]]; then "$CALC" < late.txt >&5 2> pipe.err; else "$CALC" -b late.txt >&5 2> pipe.err; fi
  rc=$?
  exec 5>&-
  [[ $rc -eq 1 ]] || fail "$mode mode, reader gone: exit status $rc, not 1"
  [[ $(stat -c %s LATE.QXF 2>/dev/null) == 2042 ]] || fail "$mode mode, reader gone: the SAV after it wrote nothing"
done
# A real pipeline: head takes the first line and goes; the calculator carries out the rest.
rm -f LATE.QXF
"$CALC" < late.txt | head -n 1 > head.out
rc=${PIPESTATUS[0]}
[[ $rc -eq 1 ]] || fail "stream mode | head -n 1: exit status $rc, not 1"
[[ -f LATE.QXF ]] || fail "stream mode | head -n 1: the SAV at the end wrote nothing"

# ---- Stop signals in the stream mode: the frames made so far are written first -----------------
# The input holds 40 entries, each dropped again, and then a replay that restarts itself for ever
# (LOOP.QXF: the one step RPT); the signal comes once the calculator has run for 0.3 s of
# processor time, long after the 40 entries were shown.
perl -e 'my $r = "\0" x 2042; substr($r, 0, 4) = chr(3) . "RPT"; print $r' > LOOP.QXF
{ echo; for ((k = 1; k <= 40; k++)); do echo "$k 0"; echo CLR; done; echo 'LOAD LOOP'; echo RPT; } > endless.txt
source "$(dirname "$0")/../shell/poll.sh"
# has_computed PID: the process has used 0.3 s of processor time (30 clock ticks).
has_computed() { [[ $(awk '{ print $14 }' "/proc/$1/stat" 2>/dev/null || echo 0) -ge 30 ]]; }
# (The shell's notes on the ended jobs go with the loop's standard error to /dev/null.)
for signal in INT TERM HUP; do
  # A shell starts background commands with SIGINT ignored: the calculator gets it back.
  perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV' "$CALC" < endless.txt > signal.out 2> signal.err &
  pid=$!
  poll_until 60 has_computed $pid || fail "SIG$signal: the calculator never computed for 0.3 s"
  kill -s $signal $pid
  if ! poll_until 30 process_gone $pid; then
    fail "SIG$signal in an endless replay: the calculator did not end"
    kill -9 $pid
  fi
  wait $pid
  rc=$?
  expected=$((128 + $(kill -l $signal)))
  [[ $rc -eq $expected ]] || fail "SIG$signal in an endless replay: exit status $rc, not $expected (by the signal)"
  frames=$(grep -c $'^\f$' signal.out)
  # The title, 80 lines and LOAD: 82 frames shown before the replay began.
  [[ $frames -ge 82 ]] || fail "SIG$signal: only $frames frames were written out, not the 82 made"
  grep -qx ' 4.0000000000E+01 0.0000000000E+00' signal.out || fail "SIG$signal: the 40th entry was never shown"
done 2>/dev/null

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
