#!/usr/bin/env bash
# calc_script_limits_test.sh BUILD SOURCE: how the scripting modes end when the work does not:
# a replay that never reaches a data pause is ended by the step limit; -b stopped by a signal
# prints no result; an input that cannot be read is an error (status 2) in every mode, never the
# end of the input.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

make_record LOOP.QXF "RPT"                 # its one step restarts the replay, without a pause
make_record SUM.QXF "@ " "+ " "RPT"        # adds each data entry, for ever
make_record SQUARE.QXF "@ " "DUP " "* " "! "
mkdir -p somedir

# expect NAME STATUS STDOUT STDERR: the last run (run_ ARGUMENTS... < INPUT) gave these.
run_() { "$CALC" "$@" > got.out 2> got.err; status=$?; }
run_timed() { timeout 20 "$CALC" "$@" > got.out 2> got.err; status=$?; }
expect() {
  local name=$1 want=$2 out=$3 err=$4
  [[ $status -eq $want ]] || fail "$name: exit status $status, not $want"
  [[ $(cat got.out) == "$out" ]] || fail "$name: standard output"$'\n'"$(cat got.out)"$'\n'"not $out"
  [[ $(cat got.err) == "$err" ]] || fail "$name: standard error"$'\n'"$(cat got.err)"$'\n'"not $err"
  [[ $status -eq $want ]] && pass "$name"
}
limit="NO DATA PAUSE WITHIN THE STEP LIMIT"
seven="7.0000000000E+00 0.0000000000E+00"

# ---- The step limit ----------------------------------------------------------------------------
# The default limit ends a replay by itself; the lines after it are carried out.
run_ -e 'LOAD LOOP' -e RPT -e 7 < /dev/null
expect "-e: an endless replay is ended" 1 "$seven" "quirnel3: line 2: $limit"
printf '%s\n' 'LOAD LOOP' '1 2' RPT 7 > loop.txt
run_ --step-limit 1000 --batch loop.txt < /dev/null
expect "--batch: a smaller limit" 1 "$seven" "quirnel3: line 3 of loop.txt: $limit"
run_ --run LOOP < /dev/null
expect "--run: the replay fails with the limit" 1 "$limit" "quirnel3: replay 1: $limit"
# Each data pause starts the count again: two steps (+ and RPT) run between pauses here.
printf '%s\n' 'LOAD SUM' 0 RPT 1 2 3 > sum.txt
three="3.0000000000E+00 0.0000000000E+00"
run_ --step-limit 3 -b sum.txt < /dev/null
expect "--batch: a replay that pauses for data is never ended" 0 \
  "6.0000000000E+00 0.0000000000E+00" ''
run_ --step-limit 2 -b sum.txt < /dev/null
expect "--batch: two steps are too few" 1 "$three" "quirnel3: line 4 of sum.txt: $limit"

# ---- The file limit -----------------------------------------------------------------------------
# A replay that saves or loads over and over without a data pause is ended at once, whatever the
# step limit; one that saves once for each set of data is never ended. Each run is given 20 s:
# without the limit the looping ones would write for an hour.
make_record SAVLOOP.QXF "SAV OUTX " "RPT"
make_record LL.QXF "LOAD LL " "RPT"
make_record SAVEACH.QXF "@ " "DUP " "* " "SAV EACH " "! "
make_record SUMSAV.QXF "@ " "+ " "SAV SUMS " "RPT"
files="NO DATA PAUSE WITHIN 100 FILE OPERATIONS"
run_timed --run SAVLOOP < /dev/null
expect "--run: a replay that saves in a loop is ended" 1 "$files" "quirnel3: replay 1: $files"
check "... after it saved" [ -f OUTX.QXF ]
run_timed --step-limit 0 -e 'LOAD LL' -e RPT -e 7 < /dev/null
expect "-e: a replay that loads in a loop is ended, also with no step limit" 1 "$seven" \
  "quirnel3: line 2: $files"
seq 1 300 > many.txt
run_timed --run SAVEACH many.txt
check "--run: a save in each of 300 replays is never stopped" \
  [ "$status:$(wc -l < got.out):$(tail -n 1 got.out):$(wc -c < got.err)" = \
    "0:300:9.0000000000E+04 0.0000000000E+00:0" ]
{ echo 'LOAD SUMSAV'; echo 0; echo RPT; cat many.txt; } > sums.txt
run_timed -b sums.txt
expect "--batch: a replay that saves once for each of 300 data lines is never stopped" 0 \
  "4.5150000000E+04 0.0000000000E+00" ''

# ---- -b stopped by a signal --------------------------------------------------------------------
# has_computed PID: the process has used 0.3 s of processor time (30 clock ticks).
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
has_computed() { [[ $(awk '{ print $14 }' "/proc/$1/stat" 2>/dev/null || echo 0) -ge 30 ]]; }
printf '%s\n' '1 2' 'LOAD LOOP' RPT > endless.txt
for mode in -b --run; do
  if [[ $mode == -b ]]; then args=(-b endless.txt); else args=(--run LOOP); fi
  "$CALC" --step-limit 0 "${args[@]}" < /dev/null > signal.out 2> signal.err &
  pid=$!
  poll_until 60 has_computed $pid || fail "$mode: the calculator never computed for 0.3 s"
  kill -s TERM $pid
  if ! poll_until 30 process_gone $pid; then fail "$mode: SIGTERM did not end it"; kill -9 $pid; fi
  wait $pid
  rc=$?
  [[ $rc -eq 143 ]] || fail "$mode stopped by SIGTERM: exit status $rc, not 143"
  if [[ -s signal.out ]]; then fail "$mode stopped by SIGTERM printed: $(cat signal.out)"
  else pass "$mode stopped by SIGTERM prints no result"; fi
done 2>/dev/null

# ---- A failed read is an error -----------------------------------------------------------------
isdir="standard input: Is a directory"
run_ -b /proc/self/mem < /dev/null
expect "-b of a file that gives an I/O error" 2 '' "quirnel3: /proc/self/mem: Input/output error"
run_ -b < somedir
expect "-b with standard input a folder" 2 '' "quirnel3: $isdir"
run_ -b - < somedir
expect "-b - with standard input a folder" 2 '' "quirnel3: $isdir"
run_ --run SQUARE <&-
expect "--run with standard input closed" 2 '' "quirnel3: standard input: Bad file descriptor"
printf '3\n' > three.txt
run_ --run SQUARE three.txt - < somedir
expect "--run: the replays before the failed read keep their results" 2 \
  "9.0000000000E+00 0.0000000000E+00" "quirnel3: $isdir"
for program in "$CALC" "$EDITOR"; do
  name=${program##*/}
  "$program" < somedir > got.out 2> got.err
  status=$?
  [[ $status -eq 2 ]] || fail "$name with standard input a folder: exit status $status, not 2"
  [[ $(cat got.err) == "$name: $isdir" ]] || fail "$name with a folder: $(cat got.err)"
  [[ $status -eq 2 ]] && pass "$name with standard input a folder"
done

finish
