#!/usr/bin/env bash
# golden_reference_test.sh BUILD SOURCE: the inputs of the comparison with other architectures
# (scripts/run-tests.sh) on this machine's build: the generator gives the same files for the same
# seed; the session runs to its end and writes its save files; numbers_golden understands every
# line of the table; and the session reaches what it is meant to cover.
set -uo pipefail
build=$1 source=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$build/tests/golden/make_golden" 20261225 script.txt table.txt || fail "make_golden failed"
"$build/tests/golden/make_golden" 20261225 again.txt again-table.txt
if ! cmp -s script.txt again.txt || ! cmp -s table.txt again-table.txt; then
  fail "the same seed gives other files"
fi
"$build/tests/golden/make_golden" 7 other.txt other-table.txt
cmp -s script.txt other.txt && fail "another seed gives the same session"

bash "$source/tests/golden/compare_builds.sh" --reference "$build" reference script.txt table.txt ||
  fail "the reference run failed"
grep -q ' -> ?' reference/table.out && fail "numbers_golden does not understand: $(grep -m1 ' -> ?' reference/table.out)"
[[ $(grep -c '^ACLR$' script.txt) -ge 3000 ]] || fail "fewer than 3,000 calculations"
for command in EXP LN SQRT SIN COS SINH COSH 1/ + - '\*' / SWAP DUP 'SWI [0-9]' CLR ONE I PI \
               'STO POL[A-Z]*' 'STO [0-9]*' 'REC [0-9]*' RPT 'SAV G[0-9]*' 'LOAD G[0-9]*' \
               ABS ARG CONJ NEG REAL IMAG POW TAN TANH ASIN ACOS ATAN TOPOL TOREC TOPOLD TORECD \
               UNDO WORDS; do
  grep -qx "$command" script.txt || fail "the session never types $command"
done
awk 'length($0) > 37 { print "FAIL: line " NR " is longer than 37 characters: " $0; exit 1 }' script.txt || failures=$((failures + 1))
# Every save file written is a whole record; the stores shown in polar form appear on the screen.
saved=$(find reference/session -maxdepth 1 -name '*.QXF' -printf x 2>/dev/null | wc -c)
[[ $saved -ge 20 ]] || fail "only $saved save files written"
for file in reference/session/*.QXF; do
  [[ $(stat -c %s "$file") -eq 2042 ]] || fail "$file does not hold 2042 bytes"
done
grep -q ' POL[A-Z]*$' reference/frames.txt || fail "no store in polar form is shown"
grep -q '^!! ARITHMETIC ERROR !!$' reference/frames.txt || fail "no calculation faults"
grep -q '^!!AUTO!!' reference/frames.txt || fail "the program never pauses for its data"
for op in add sub mul div sqrt exp ln sin cos atan cadd csub cmul cdiv cexp cln csqrt csin ccos \
          csinh ccosh crecip polar polard torec torecd \
          ctan ctanh catan casin cacos cpow cpar cdb cdbp cundb cundbp clog10 format parse; do
  grep -q "^$op " reference/table.out || fail "the table has no line for $op"
done
grep -q ' fault$' reference/table.out || fail "no operation of the table faults"

# The comparison itself finds a difference, in the frames, the table and a save file: the same
# programs run through a stand-in for the emulator that changes one line of what they write, or
# one byte of a save file.
cat >change_line.sh <<'SCRIPT'
"$@" | sed '500s/$/ /'
SCRIPT
cat >change_save_file.sh <<'SCRIPT'
"$@"
status=$?
[[ -f G3.QXF ]] && printf '\x01' | dd of=G3.QXF bs=1 seek=1400 conv=notrunc 2>/dev/null
exit $status
SCRIPT
compare="$source/tests/golden/compare_builds.sh"
if bash "$compare" reference "$build" changed-line bash "$PWD/change_line.sh" >changed-line.log 2>&1; then
  fail "a changed frame and table line pass the comparison"
fi
grep -q '^changed-line: 1 of [0-9]* frames of this machine differ' changed-line.log ||
  fail "the changed frame is not counted: $(head -n 3 changed-line.log)"
frame=$(($(head -n 500 reference/frames.txt | grep -c $'^\f$') + 1))  # the frame of line 500
grep -q "^---- frames $frame of this machine, $frame of changed-line" changed-line.log ||
  fail "the changed frame $frame is not shown: $(grep -m1 '^----' changed-line.log)"
grep -q 'differs in 1 of 1500 lines' changed-line.log || fail "the changed table line is not counted"
if bash "$compare" reference "$build" changed-file bash "$PWD/change_save_file.sh" \
    >changed-file.log 2>&1; then
  fail "a changed save file passes the comparison"
fi
grep -q '^changed-file: the save file G3.QXF differs' changed-file.log ||
  fail "the changed save file is not named: $(head -n 3 changed-file.log)"
bash "$compare" reference "$build" same >same.log 2>&1 || fail "the build differs from itself: $(head -n 3 same.log)"
[[ $failures -eq 0 ]]
