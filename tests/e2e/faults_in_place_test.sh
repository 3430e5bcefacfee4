#!/usr/bin/env bash
# No half-written file: in a folder that takes no new file, a save file is written in place only
# when the whole record can go in. A file-size limit that would stop the write partway, or a file
# too short to hold the record, is refused with the file error before anything is written, and
# the old bytes stay as they were, for SAV and for the editor's write-back alike; a file owned by
# someone else keeps its owner and mode when it is replaced. Permission bits do not bind root, so
# the programs run as an unprivileged user, from copies under /tmp that the user can reach.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

as_user=()
if [[ $(id -u) == 0 ]]; then
  nobody=$(id -u nobody 2>/dev/null) || { echo "SKIP: no user nobody"; exit 77; }
  command -v setpriv >/dev/null || { echo "SKIP: no setpriv"; exit 77; }
  as_user=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
fi
place=$(mktemp -d /tmp/qx-in-place.XXXXXX)
trap 'chmod -R u+w "$place"; rm -rf "$place"' EXIT
chmod 755 "$place"
cp "$CALC" "$EDITOR" "$place/"
mkdir "$place/ro"
make_record "$place/ro/A.QXF" "1 2 " "3 4 " "+ " "! "
make_record "$place/ro/PROG.QXF" "5 6 " "! "
head -c 100 "$place/ro/A.QXF" >"$place/ro/SHORT.QXF"
chmod 0666 "$place/ro/"*.QXF
for f in A PROG SHORT; do cp "$place/ro/$f.QXF" "old-$f.QXF"; done
chmod 0555 "$place/ro"

# run_as LIMIT PROGRAM OUT INPUT: in the read-only folder, with a file-size limit of LIMIT blocks
# of 1024 bytes (SIGXFSZ ignored, as a shell that traps it leaves it), standard input from a file.
# The frames go through a pipe to a reader outside the limit, which binds only the program.
run_as() {
  # shellcheck disable=SC2059  # INPUT is a printf format by design
  printf "$4" >"$3.in"
  local here=$PWD
  (cd "$place/ro" && ulimit -f "$1" && trap '' XFSZ &&
   exec timeout 20 "${as_user[@]}" "$place/$2" <"$here/$3.in" 2>"$here/$3.err") | cat >"$3"
  status=${PIPESTATUS[0]}
}

run_as 1 quirnel3 calc-limit.out '\n7 8\nSAV A\nSAV SHORT\nFIN\n'
check "a file-size limit below one record: the calculator ends with 0" [ "$status" = 0 ]
check "... each SAV shows the file error" [ "$(grep -c '^!! FILE ERROR !!$' calc-limit.out)" = 2 ]
check "... and no damage is reported" bash -c "! grep -q 'FILE DAMAGED' calc-limit.out"
check "... A.QXF holds its old bytes" cmp -s "$place/ro/A.QXF" old-A.QXF
check "... the short file its old bytes" cmp -s "$place/ro/SHORT.QXF" old-SHORT.QXF

run_as 1 plovan3 editor-limit.out 'PROG\n4\n1\n1\nX\n\n0\n0\nY\n\n0\nN\nFIN\n'
check "the editor under the same limit: ! FILE NOT WRITTEN !" \
  has_frame_with editor-limit.out '! FILE NOT WRITTEN !'
check "... PROG.QXF holds its old bytes" cmp -s "$place/ro/PROG.QXF" old-PROG.QXF

run_as unlimited quirnel3 calc-room.out '\n7 8\nSAV A\nSAV SHORT\nFIN\n'
check "with no limit: SAV of A in place, SHORT still refused" \
  [ "$(grep -c '^!! FILE ERROR !!$' calc-room.out)" = 1 ]
check "... A.QXF is a new record of 2042 bytes" \
  [ "$(stat -c %s "$place/ro/A.QXF")" = 2042 -a "$(head -c 2 "$place/ro/A.QXF" | od -An -tx1 | tr -d ' ')" = 0221 ]
check "... the short file its old bytes" cmp -s "$place/ro/SHORT.QXF" old-SHORT.QXF

# A file of another user, in a folder where the writer may add files, is replaced by a new file
# that keeps the owner (where the writer may give it) and the mode.
if [[ $(id -u) == 0 ]]; then
  mkdir shared
  make_record shared/THEIRS.QXF "1 2 " "! "
  chown nobody shared/THEIRS.QXF && chmod 0640 shared/THEIRS.QXF
  (cd shared && run_stream "$CALC" ../shared.out '\n5 6\nSAV THEIRS\nFIN\n')
  check "another user's file replaced by SAV keeps its owner and mode" \
    [ "$(stat -c '%U %a %s' shared/THEIRS.QXF)" = "nobody 640 2042" ]
fi
finish
