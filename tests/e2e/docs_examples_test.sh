#!/usr/bin/env bash
# docs_examples_test.sh BUILD SOURCE: every script of docs/examples, run against the save files
# committed there, prints its .out file exactly; make_examples.sh makes the committed save files
# again byte for byte; the text form impedance.txt imports into a file that replays the same; and
# the editor opens each save file with the program length that docs/examples/README.md gives.
set -uo pipefail
build=$(realpath "$1") source=$(realpath "$2")
examples=$source/docs/examples
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[[ -x $build/quirnel3 && -x $build/plovan3 ]] || { echo "FAIL: the programs are not built" >&2; exit 1; }

# ---- Each script against the committed files, in a copy of the folder ---------------------------
cp -r "$examples" committed
for script in committed/*.sh; do
  name=$(basename "$script" .sh)
  [[ $name == make_examples ]] && continue
  expected=$examples/$name.out
  [[ -f $expected ]] || { fail "$name.sh has no $name.out beside it"; continue; }
  (cd committed && QUIRNEL3=$build/quirnel3 bash "$name.sh") > "$name.got" 2> "$name.err" ||
    { fail "$name.sh ends with status $?: $(cat "$name.err")"; continue; }
  diff -u "$expected" "$name.got" > "$name.diff" ||
    { fail "$name.sh does not print $name.out (- expected, + got):"; cat "$name.diff" >&2; }
done
# The scripts only read the save files.
for file in "$examples"/*.QXF; do
  cmp -s "$file" "committed/$(basename "$file")" || fail "a script changed $(basename "$file")"
done

# ---- make_examples.sh makes the same files ------------------------------------------------------
mkdir made
bash "$examples/make_examples.sh" "$build/quirnel3" "$PWD/made" > make.log 2>&1 ||
  { fail "make_examples.sh ends with status $?: $(cat make.log)"; }
committed_names=$(cd "$examples" && ls ./*.QXF)
made_names=$(cd made && ls ./*.QXF 2>/dev/null)
[[ $made_names == "$committed_names" ]] ||
  fail "make_examples.sh makes [$made_names], the folder holds [$committed_names]"
for file in "$examples"/*.QXF; do
  name=$(basename "$file")
  [[ $(stat -c %s "$file") -eq 2042 ]] || fail "$name is not one record of 2042 bytes"
  cmp "$file" "made/$name" || fail "make_examples.sh makes a different $name"
done

# ---- The text form: impedance.txt makes IMPED.QXF again, which the script replays -------------
mkdir from_text
cp "$examples/impedance.sh" "$examples/omegas.txt" from_text/
(cd from_text && "$build/plovan3" --import "$examples/impedance.txt" IMPED) ||
  fail "plovan3 --import impedance.txt IMPED ends with status $?"
(cd from_text && QUIRNEL3=$build/quirnel3 bash impedance.sh) > from_text.got 2>&1 ||
  fail "impedance.sh on the imported file ends with status $?"
diff -u "$examples/impedance.out" from_text.got || fail "the imported IMPED.QXF replays otherwise"
(cd from_text && "$build/plovan3" --export IMPED) | cmp -s - "$examples/impedance.txt" ||
  fail "impedance.txt is not what plovan3 --export IMPED writes"

# ---- The editor reads the files: the program lengths of the folder's README ---------------------
# steps FILE: the number in the editor's line "FILE.QXF Program has N steps."
steps() {
  printf '%s\n' "$1" 1 '' '' 0 FIN > steps.in
  (cd committed && "$build/plovan3" < ../steps.in) |
    sed -n "s/^$1\.QXF Program has \([0-9]*\) steps\.\$/\1/p"
}
[[ $(steps PHASOR) == 37 ]] || fail "the editor counts $(steps PHASOR) steps in PHASOR.QXF, not 37"
[[ $(steps IMPED) == 17 ]] || fail "the editor counts $(steps IMPED) steps in IMPED.QXF, not 17"

if [[ $failures -gt 0 ]]; then
  echo "$failures failures"
  exit 1
fi
echo "the examples give their results and are made again byte for byte"
