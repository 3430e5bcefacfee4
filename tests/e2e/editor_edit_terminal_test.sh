#!/usr/bin/env bash
# plovan3 --edit at a real terminal (tmux): a text that comes back with an error is shown with its
# line and offered for editing again; y takes the user back into the editor with the text as they
# left it, and once it is valid the file is written; n gives up with status 1 and the file as it
# was.
set -euo pipefail
editor=$1/plovan3
[[ -x $editor ]] || { echo "plovan3 not built"; exit 77; }
command -v tmux > /dev/null || { echo "tmux not installed"; exit 77; }

source "$(dirname "$0")/../shell/tmux.sh"
trap tmux_stop EXIT
fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  screen_text 2> /dev/null || true
  exit 1
}
wait_for() { tmux_wait_for "$1" || fail "the screen never showed: $1"; }

# A file of one step; the editor first spoils the text, and on its next run mends it and sets
# store 4, so the second run sees what the first left.
{ printf '\004DUP \0\0\0\0\0\0\0\0\002! '; head -c $((2042 - 16)) /dev/zero; } > T.QXF
cp T.QXF before.QXF
cat > spoil_then_mend.sh <<'SCRIPT'
#!/bin/sh
if grep -q '^bogus' "$1"; then
  sed -i -e '/^bogus/d' -e 's/^store 4 "" 0.0E+00 0.0E+00$/store 4 "FOUR" 4 1/' "$1"
else
  echo 'bogus' >> "$1"
fi
SCRIPT
chmod +x spoil_then_mend.sh

tmux_start 200 25  # wide enough that no message wraps
type_line "EDITOR=$PWD/spoil_then_mend.sh $editor --edit T; echo \"status \$?\""
wait_for 'T.QXF.txt:18: a line is a step, a store, a # comment or blank'
wait_for 'Edit the text again? [Y/n]'
cmp -s T.QXF before.QXF || fail "the file changed before the text was valid"
type_line y
wait_for 'status 0'
[[ $("$editor" --export T | grep '^store 4 ') == 'store 4 "FOUR" 4.0E+00 1.0E+00' ]] ||
  fail "the mended text was not written"

# The answer n: status 1, the file as it was.
cp before.QXF T.QXF
type_line "clear; EDITOR=$PWD/spoil_then_mend.sh $editor --edit T; echo \"status \$?\""
wait_for 'Edit the text again? [Y/n]'
type_line n
wait_for 'status 1'
wait_for 'T.QXF: the text has an error; the file is as it was'
cmp -s T.QXF before.QXF || fail "the answer n changed the file"
echo "editing at a terminal passed"
