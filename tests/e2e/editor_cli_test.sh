#!/usr/bin/env bash
# plovan3's command line and the ends of a stream-mode run: --help and --version exit 0, any
# other argument exits 2; FIN and the end of the input both end the editor with exit code 0, and
# an end of input in the middle of an edit leaves the file as it was.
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
for args in "--bogus:--bogus" "FILE:FILE" "--help --version:--version" "--version --help:--help" \
            "--help -e:-e" "-e --version:-e"; do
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
cp EDIT.QXF before.QXF
printf '%s\n' EDIT 4 1 1 NEWTEXT > cut.in
"$editor" < cut.in > cut.out || fail "an input ending in an edit did not exit 0"
cmp -s EDIT.QXF before.QXF || fail "the file changed without the write-back question"
echo "command line and stream ends passed"
