#!/usr/bin/env bash
# calc_stream_test.sh BUILD SOURCE: quirnel3 driven through a pipe in stream mode. Every read and
# every timed wait writes the screen as a frame (25 rows without trailing blanks, then a line
# holding only a form feed); the checks look at the frames a scripted session produces, at the
# save file it writes, and at the exit codes.
set -uo pipefail
CALC=$1/quirnel3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run SCRIPT: runs a session on the lines of SCRIPT; the frames land in frame.1, frame.2, ...
run() {
  rm -f frame.* out.txt
  printf '%s' "$1" > in.txt
  "$CALC" <in.txt >out.txt 2>err.txt
  rc=$?
  awk 'BEGIN { n = 1 } $0 == "\f" { n++; next } { print > ("frame." n) }' out.txt
  frames=$(grep -c $'^\f$' out.txt)
}
# row N R: row R of frame N (empty when the frame ends earlier).
row() { sed -n "$2p" "frame.$1" 2>/dev/null; }
expect_row() {  # expect_row FRAME ROW TEXT WHAT
  local got
  got=$(row "$1" "$2")
  [[ $got == "$3" ]] || fail "$4: frame $1 row $2 is '$got', not '$3'"
}
# The number of the first frame whose row R is TEXT, after frame FROM.
find_frame() {  # find_frame FROM ROW TEXT
  local n
  for ((n = $1 + 1; n <= frames; n++)); do
    [[ $(row "$n" "$2") == "$3" ]] && { echo "$n"; return; }
  done
  echo 0
}

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'

# ---- A session: title, numbers, arithmetic, a failure, help, a program, SAV and LOAD, FIN ---------
run $'x\n3 4\n1 2\n*\n-\nh\n\n\n\nMEM\n2 0\n*\n!\nRPT\n0.5 0\nSAV SESSION\nACLR\nLOAD SESSION\nLOAD NOFILE\nFIN\nNEVER READ\n'
[[ $rc -eq 0 ]] || fail "FIN ends with exit code 0, not $rc"
[[ -s err.txt ]] && fail "nothing is written to standard error: $(cat err.txt)"
expect_row 1 1 '          QUIRNEL3--- A CALCULATOR FOR COMPLEX NUMBERS' "title"
expect_row 1 2 "          VERSION $(sed -n 's/^project(quirnel3 VERSION \([0-9.]*\).*/\1/p' "$2/CMakeLists.txt")" "version line"
expect_row 1 4 'PRESS ANY KEY' "title key prompt"
expect_row 2 1 "$prompt" "first prompt"
[[ $(grep -c . frame.2) -eq 1 ]] || fail "the first main screen holds the prompt alone"
expect_row 3 3 ' 3.0000000000E+00 4.0000000000E+00' "3 4 pushed"
expect_row 4 3 ' 1.0000000000E+00 2.0000000000E+00' "1 2 on top"
expect_row 4 4 ' 3.0000000000E+00 4.0000000000E+00' "3 4 below"
expect_row 5 3 '-5.0000000000E+00 1.0000000000E+01' "(3+4i)(1+2i)"
[[ -z $(row 5 4) ]] || fail "the product leaves one entry"
# "-" with one entry: the message is shown for its wait, then the screen comes back.
expect_row 6 1 '!! INVALID COMMAND !!' "lone minus on one entry"
[[ $(grep -c . frame.6) -eq 1 ]] || fail "the failure message stands alone on the screen"
expect_row 7 3 '-5.0000000000E+00 1.0000000000E+01' "the stack after the failure"
expect_row 8 1 'THIS SIMULATES A CALCULATOR FOR COMPLEX NUMBERS,' "help page 1"
expect_row 8 25 'PRESS ANY KEY' "help page 1 ends on row 25"
expect_row 9 1 'LOADING A LABELED STORE WITH "0 0" RELEASES LABEL AND BLANKS IT' "help page 2"
expect_row 10 9 'PRESS ANY KEY' "help page 3"
expect_row 11 1 "$prompt" "the main screen after the help"
expect_row 12 1 ">>MEMORIZING<< $prompt" "memorizing prompt"
auto=$(find_frame 12 1 '!!AUTO!! ENTER CMPLX NO. STEP 1')
[[ $auto -gt 0 ]] || fail "the replay pauses at its data-entry step"
# The recording left (-5+10i) * 2; the replay multiplies that by the 0.5 entered at its pause.
after=$((auto + 1))
expect_row "$after" 1 "$prompt" "the replay ends with the normal prompt"
expect_row "$after" 3 '-5.0000000000E+00 1.0000000000E+01' "the replayed program"
[[ -z $(row "$after" 4) ]] || fail "the replay leaves one entry"
[[ -f SESSION.QXF ]] || fail "SAV SESSION writes SESSION.QXF"
[[ $(stat -c %s SESSION.QXF 2>/dev/null) -eq 2042 ]] || fail "the save file holds 2042 bytes"
[[ $(od -An -tx1 -j0 -N3 SESSION.QXF | tr -d ' ') == 024020 ]] || fail "step 1 is the data-entry step '@ '"
missing=$(find_frame "$after" 1 '!! FILE NOT FOUND !!')
[[ $missing -gt 0 ]] || fail "LOAD of a missing file says so"
expect_row "$((missing + 1))" 3 "" "LOAD SESSION left the stack empty (ACLR before it)"
[[ $(row "$frames" 1) == "$prompt" ]] || fail "the last frame is the prompt at which FIN was typed"
[[ $(grep -c 'NEVER READ' out.txt) -eq 0 ]] || fail "nothing is read after FIN"

# ---- End of input ends the session like FIN; a CR before the LF is dropped -----------------------
run $'k\r\n7 8\r\n'
[[ $rc -eq 0 ]] || fail "end of input ends with exit code 0, not $rc"
expect_row 3 3 ' 7.0000000000E+00 8.0000000000E+00' "a line ended by CR LF"
run ''
[[ $rc -eq 0 ]] || fail "no input at all ends with exit code 0, not $rc"
expect_row 1 4 'PRESS ANY KEY' "the title is shown before the first read"

# ---- Arguments --------------------------------------------------------------------------------------
# The usage text is tests/e2e/fixtures/quirnel3-help.txt (docs_manpages_test.sh holds it against
# the manual page); none of its lines is wider than the screen.
"$CALC" --help >help.txt 2>help.err </dev/null; rc=$?
[[ $rc -eq 0 && ! -s help.err ]] || fail "--help exits 0 and writes nothing to standard error (rc $rc)"
cmp -s help.txt "$2/tests/e2e/fixtures/quirnel3-help.txt" ||
  fail "--help prints otherwise than tests/e2e/fixtures/quirnel3-help.txt: $(diff help.txt "$2/tests/e2e/fixtures/quirnel3-help.txt")"
[[ -z $(awk 'length > 80' help.txt) ]] || fail "--help has lines of more than 80 columns"
for option in --help --version; do
  "$CALC" $option >/dev/full 2>full.err </dev/null; rc=$?
  [[ $rc -eq 1 && -s full.err ]] || fail "$option to a full disk: exit status $rc, not 1 with a message"
done
"$CALC" --version >version.txt 2>&1 </dev/null; rc=$?
[[ $rc -eq 0 && $(cat version.txt) == "quirnel3 "[0-9]* ]] || fail "--version prints the version and exits 0"
# Refused arguments: calc_script_test.sh.

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
