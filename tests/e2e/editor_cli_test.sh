#!/usr/bin/env bash
# plovan3's command line and the ends of a stream-mode run: --help and --version exit 0, any
# other argument exits 2; FIN and the end of the input both end the editor with exit code 0, and
# an end of input in the middle of an edit leaves the file as it was.
set -euo pipefail
editor=$1/plovan3
[[ -x $editor ]] || { echo "plovan3 not built"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

"$editor" --help > help.out || fail "--help did not exit 0"
grep -q '^Usage: plovan3' help.out || fail "--help shows no usage"
[[ $("$editor" --version) =~ ^plovan3\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version shows no version"
for args in "--bogus" "FILE" "--help --version"; do
  set +e
  # shellcheck disable=SC2086
  "$editor" $args > out.txt 2> err.txt < /dev/null
  rc=$?
  set -e
  [[ $rc == 2 ]] || fail "'$args' exited $rc, not 2"
  [[ -s err.txt && ! -s out.txt ]] || fail "'$args' should say why on standard error only"
done

# The start screen as the first frame, then FIN.
printf 'FIN\n' | "$editor" > fin.out || fail "FIN did not exit 0"
[[ $(head -n 4 fin.out) == $'PLOVAN permits the inspection and editing of a .QXF file.\nTo end this program answer FIN for filename.\n\nEnter Filename without Extension' ]] \
  || fail "the first frame is not the start screen"
[[ $(grep -c $'^\f$' fin.out) == 1 ]] || fail "FIN should be read at the first and only read"

# No input at all, and an input that ends inside an edit: exit 0, file untouched.
"$editor" < /dev/null > empty.out || fail "an empty input did not exit 0"
head -c 2042 /dev/urandom > EDIT.QXF
cp EDIT.QXF before.QXF
printf '%s\n' EDIT 4 1 1 NEWTEXT | "$editor" > cut.out || fail "an input ending in an edit did not exit 0"
cmp -s EDIT.QXF before.QXF || fail "the file changed without the write-back question"
echo "command line and stream ends passed"
