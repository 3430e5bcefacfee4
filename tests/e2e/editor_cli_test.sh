#!/usr/bin/env bash
# plovan3's command line and the ends of a stream-mode run: --help and --version exit 0, a
# command line that does not fit exits 2 naming what is in the way; NAME opens that file at once,
# also after "--"; FIN and the end of the input end the editor with exit code 0, an end of input
# in the middle of an edit with 1 and the file as it was; screens that cannot be written (a full
# disk, a closed output, a reader gone) give 1, and the work asked for is still done.
set -euo pipefail
editor=$1/plovan3
[[ -x $editor ]] || { echo "plovan3 not built"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# The usage text is tests/e2e/fixtures/plovan3-help.txt (docs_manpages_test.sh holds it against the
# manual page); none of its lines is wider than the screen.
"$editor" --help > help.out || fail "--help did not exit 0"
cmp -s help.out "$2/tests/e2e/fixtures/plovan3-help.txt" ||
  fail "--help prints otherwise than tests/e2e/fixtures/plovan3-help.txt"
[[ -z $(awk 'length > 80' help.out) ]] || fail "--help has lines of more than 80 columns"
for option in --help --version; do
  set +e
  "$editor" $option > /dev/full 2> full.err
  rc=$?
  set -e
  [[ $rc == 1 && -s full.err ]] || fail "$option to a full disk exited $rc, not 1 with a message"
done
[[ $("$editor" --version) =~ ^plovan3\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version shows no version"
# Each refused command line names the argument that is in the way.
for args in "--bogus:--bogus" "A B:B" "--help --version:--version" "--version --help:--help" \
            "--help -e:-e" "-e --version:-e" "-x:-x" "--export:--export" "--import T:T" \
            "--export A B:B" "--export A --edit A:--edit" "ABCDEFGHIJKLM:ABCDEFGHIJKLM" \
            "--help FILE:FILE" "FILE --help:FILE"; do
  named=${args#*:} args=${args%%:*}
  set +e
  # shellcheck disable=SC2086  # the words of the command line
  "$editor" $args > out.txt 2> err.txt < /dev/null
  rc=$?
  set -e
  [[ $rc == 2 ]] || fail "'$args' exited $rc, not 2"
  [[ -s err.txt && ! -s out.txt ]] || fail "'$args' should say why on standard error only"
  grep -qF -- "'$named'" err.txt || fail "'$args': the message does not name '$named': $(cat err.txt)"
done

# The start screen as the first frame, then FIN.
"$editor" <<<FIN > fin.out || fail "FIN did not exit 0"
[[ $(head -n 4 fin.out) == $'PLOVAN permits the inspection and editing of a .QXF file.\nTo end this program answer FIN for filename.\n\nEnter Filename without Extension' ]] \
  || fail "the first frame is not the start screen"
[[ $(grep -c $'^\f$' fin.out) == 1 ]] || fail "FIN should be read at the first and only read"

# No input at all, and an input that ends inside an edit: exit 0, file untouched.
"$editor" < /dev/null > empty.out || fail "an empty input did not exit 0"
head -c 2042 /dev/urandom > EDIT.QXF
# Step 1 an ordinary step: a random one begins with the end mark "!" once in 256 runs, and the
# program then has no step to change.
printf '\x07OLDSTEP' | dd of=EDIT.QXF bs=1 conv=notrunc status=none
cp EDIT.QXF before.QXF
printf '%s\n' EDIT 4 1 1 NEWTEXT > cut.in
rc=0
"$editor" < cut.in > cut.out 2> cut.err || rc=$?
[[ $rc == 1 ]] || fail "an input ending in an edit exited $rc, not 1"
grep -qxF 'plovan3: the input ended with changes not written to EDIT.QXF' cut.err ||
  fail "an input ending in an edit says: $(cat cut.err)"
cmp -s EDIT.QXF before.QXF || fail "the file changed without the write-back question"

# NAME opens the file as the prompt finds it (here regardless of case); after "--" a name may
# begin with "-".
"$editor" edit <<<$'1\n\n\n\n0\nFIN' > named.out || fail "plovan3 edit did not exit 0"
[[ $(head -n 1 named.out) == 'EDIT.QXF now loaded.' ]] || fail "plovan3 edit did not open EDIT.QXF at once"
cp EDIT.QXF ./-x.QXF
"$editor" -- -x <<<$'0\nFIN' > dash.out || fail "plovan3 -- -x did not exit 0"
[[ $(head -n 1 dash.out) == '-x.QXF now loaded.' ]] || fail "plovan3 -- -x did not open -x.QXF"

# Output that is lost: the edit is still written back, and the exit code is 1.
printf '%s\n' EDIT 6 10 '1 2' n 0 Y FIN > write.in
for target in /dev/full closed; do
  cp before.QXF EDIT.QXF
  rc=0
  if [[ $target == closed ]]; then
    "$editor" < write.in >&- 2> lost.err || rc=$?
  else
    "$editor" < write.in > "$target" 2> lost.err || rc=$?
  fi
  [[ $rc == 1 ]] || fail "screens to $target: exit code $rc, not 1"
  grep -q 'screens could not all be written' lost.err || fail "screens to $target: $(cat lost.err)"
  cmp -s EDIT.QXF before.QXF && fail "screens to $target: the edit was not written back"
done
# A reader that goes away after the first bytes: far more frames follow than a pipe holds.
{
  echo EDIT
  for _ in $(seq 400); do printf 'H\n\n'; done
  printf '%s\n' 6 10 '3 4' n 0 Y FIN
} > many.in
cp before.QXF EDIT.QXF
set +e
"$editor" < many.in 2> pipe.err | head -c 10 > /dev/null
rc=${PIPESTATUS[0]}
set -e
[[ $rc == 1 ]] || fail "a reader gone early: exit code $rc, not 1"
cmp -s EDIT.QXF before.QXF && fail "a reader gone early: the edit was not written back"
[[ $(od -An -tu1 -j $((1300 + 12 * 10)) -N 1 EDIT.QXF | xargs) == 130 ]] ||
  fail "a reader gone early: store 10 is not 3 4"
echo "command line and stream ends passed"
