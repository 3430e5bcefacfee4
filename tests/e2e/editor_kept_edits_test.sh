#!/usr/bin/env bash
# plovan3 never loses an edit, and --edit leaves nothing behind: the save file is written back
# only when it is still the file that was read (same inode, size and bytes); otherwise, and
# whenever the edit ends without a write-back (an editor that fails, a text with an error, a
# signal), the edited text is kept beside the save file under a name that is printed, and the
# temporary folder goes with whatever the editor left in it. Editors here are scripts that change,
# replace, link, remove or lock the save file while "editing". The menus, too, keep what they hold
# when SIGTERM comes.
set -euo pipefail
build=$1
editor=$build/plovan3
[[ -x $editor ]] || { echo "plovan3 not built"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/../shell/poll.sh"

printf 'step "@ "\nstep "DUP "\nstep "* "\n' > prog.txt
"$editor" --import prog.txt PROG
cp PROG.QXF original.QXF
mkdir tmp
export TMPDIR=$PWD/tmp
unset VISUAL

# Each editor script makes its edit (store 12 set), keeps a copy of the text as edited in
# edited.txt, then does its deed to the save file and copies what it left in left.QXF (both in
# $NOTES, else the current folder).
editor_script() {
  local name=$1 deed=$2
  cat > "$name.sh" <<SCRIPT
#!/bin/sh
notes=\${NOTES:-.}
echo 'store 12 1 2' >> "\$1"
cp "\$1" "\$notes/edited.txt"
$deed
[ -e PROG.QXF ] && cat PROG.QXF > "\$notes/left.QXF"
exit 0
SCRIPT
  chmod +x "$name.sh"
}
printf 'step "SWAP "\n' > other.txt
editor_script other "$editor --import other.txt PROG"
editor_script in_place "printf '\\\\001' | dd of=PROG.QXF bs=1 seek=1300 conv=notrunc 2> /dev/null"
editor_script same_bytes "cp PROG.QXF copy.QXF && mv copy.QXF PROG.QXF"
editor_script link "mv PROG.QXF real.QXF && ln -s real.QXF PROG.QXF"
editor_script remove "rm PROG.QXF"
editor_script spoil "echo bogus >> \"\$1\"; cp \"\$1\" edited.txt"
editor_script failing "cat PROG.QXF > left.QXF; exit 3"

# case SCRIPT STATUS MESSAGE: --edit with the script ends with STATUS and MESSAGE on standard
# error; the save file is what the script left; the edited text is kept in PROG.QXF.unsaved.txt,
# named on standard error; the temporary folder is gone.
run_case() {
  local script=$1 expected=$2 message=$3 rc=0
  cp original.QXF PROG.QXF
  rm -f left.QXF real.QXF PROG.QXF.unsaved*.txt
  EDITOR="$PWD/$script.sh" "$editor" --edit PROG < /dev/null 2> err.txt || rc=$?
  [[ $rc == "$expected" ]] || fail "$script: exit code $rc, not $expected: $(cat err.txt)"
  grep -qxF "plovan3: $message" err.txt || fail "$script: no '$message' in: $(cat err.txt)"
  if [[ -e left.QXF ]]; then
    cmp -s PROG.QXF left.QXF || fail "$script: the save file was written"
  else
    [[ ! -e PROG.QXF && ! -L PROG.QXF ]] || fail "$script: the removed save file was made again"
  fi
  grep -qxF 'plovan3: the edited text is kept in PROG.QXF.unsaved.txt' err.txt ||
    fail "$script: the kept text is not named: $(cat err.txt)"
  cmp -s PROG.QXF.unsaved.txt edited.txt || fail "$script: the kept text is not the edited one"
  [[ $(stat -c %a PROG.QXF.unsaved.txt) == 600 ]] || fail "$script: the kept text is not private"
  [[ -z $(ls -A tmp) ]] || fail "$script: the temporary folder is left: $(ls -AR tmp)"
}
run_case other 2 'PROG.QXF: another file took its place while the text was edited; not written'
run_case same_bytes 2 'PROG.QXF: another file took its place while the text was edited; not written'
run_case in_place 2 'PROG.QXF: changed while the text was edited; not written over'
run_case link 2 'PROG.QXF: is a symbolic link now, not the file that was read; not written'
{ [[ $(readlink PROG.QXF) == real.QXF ]] && cmp -s real.QXF original.QXF; } ||
  fail "the link or the file it leads to was changed"
rm PROG.QXF
run_case remove 2 'PROG.QXF: removed while the text was edited; not made again'
run_case failing 1 "the editor $PWD/failing.sh ended with exit status 3"
# Away from a terminal a text with an error is named by the kept file, which outlives the run.
run_case spoil 1 'PROG.QXF: the text has an error; the file is as it was'
line=$(grep -n '^bogus$' edited.txt | cut -d: -f1)
grep -qxF "plovan3: PROG.QXF.unsaved.txt:$line: a line is a step, a store, a # comment or blank" \
  err.txt || fail "the error is not named on the kept text: $(cat err.txt)"

# A kept text never replaces another: the next one is numbered.
EDITOR="$PWD/spoil.sh" "$editor" --edit PROG < /dev/null 2> err.txt && fail "a bad text was taken"
grep -qxF 'plovan3: the edited text is kept in PROG.QXF.unsaved.2.txt' err.txt ||
  fail "a second kept text: $(cat err.txt)"
{ cmp -s PROG.QXF.unsaved.2.txt edited.txt && [[ -s PROG.QXF.unsaved.txt ]]; } ||
  fail "the second kept text replaced the first"
# With every name taken beside the file and in $TMPDIR, the text stays where it was edited.
touch PROG.QXF.unsaved.{3..999}.txt tmp/PROG.QXF.unsaved.txt tmp/PROG.QXF.unsaved.{2..999}.txt
EDITOR="$PWD/spoil.sh" "$editor" --edit PROG < /dev/null 2> err.txt && fail "a bad text was taken"
stays=$(sed -n 's/^plovan3: the edited text stays in //p' err.txt)
{ [[ $stays == "$TMPDIR"/plovan3.??????/PROG.QXF.txt ]] && cmp -s "$stays" edited.txt; } ||
  fail "a text that could be kept nowhere is not left where it was: $(cat err.txt)"
rm -rf tmp/* PROG.QXF.unsaved*.txt
# An editor that fails without changing the text leaves nothing to keep.
rm -f PROG.QXF.unsaved*.txt
printf '#!/bin/sh\nexit 4\n' > quit.sh && chmod +x quit.sh
EDITOR="$PWD/quit.sh" "$editor" --edit PROG < /dev/null 2> err.txt && fail "a failed editor gave 0"
[[ -z $(find . -name 'PROG.QXF.unsaved*') ]] || fail "an unchanged text was kept"

# A signal during the edit is passed on to the editor; once it has ended, the text is kept, the
# temporary folder goes with the editor's backup and folder of its own, and the program ends by
# the signal. The editor's shell stops at once; the script itself is left to end by itself.
cat > signalled.sh <<'SCRIPT'
#!/bin/sh
echo 'store 12 1 2' >> "$1"
cp "$1" edited.txt
cp "$1" "$1~"
mkdir "$(dirname "$1")/own" && : > "$(dirname "$1")/own/state"
plovan3=$(awk '{ print $4 }' "/proc/$PPID/stat")
kill -s "$SIGNAL" "$plovan3"
sleep 1
SCRIPT
chmod +x signalled.sh
for signal in TERM HUP; do
  rm -f PROG.QXF.unsaved*.txt
  cp original.QXF PROG.QXF
  rc=0
  SIGNAL=$signal EDITOR="$PWD/signalled.sh" "$editor" --edit PROG < /dev/null 2> err.txt || rc=$?
  [[ $rc == $((128 + $(kill -l "$signal"))) ]] || fail "SIG$signal: exit code $rc"
  { grep -qxF 'plovan3: PROG.QXF: the edit was ended by a signal; the file is as it was' err.txt &&
    grep -qxF 'plovan3: the edited text is kept in PROG.QXF.unsaved.txt' err.txt; } ||
    fail "SIG$signal: $(cat err.txt)"
  cmp -s PROG.QXF.unsaved.txt edited.txt || fail "SIG$signal: the kept text is not the edited one"
  cmp -s PROG.QXF original.QXF || fail "SIG$signal: the save file was written"
  [[ -z $(ls -A tmp) ]] || fail "SIG$signal: the temporary folder is left: $(ls -AR tmp)"
done

# An edit that is written back: the editor's backup goes with the folder. An EDITOR of any
# length is run whole, with the file after it.
cat > set_store4.sh <<'SCRIPT'
#!/bin/sh
sed -i 's/^store 4 "" 0.0E+00 0.0E+00$/store 4 "FOUR" 4/' "$1"
cp "$1" "$1~"
SCRIPT
chmod +x set_store4.sh
cp original.QXF PROG.QXF
padding=$(head -c 3000 /dev/zero | tr '\0' x)
EDITOR="PADDING=$padding $PWD/set_store4.sh" "$editor" --edit PROG ||
  fail "a long EDITOR: exit code $?"
[[ $("$editor" --export PROG | grep '^store 4 ') == 'store 4 "FOUR" 4.0E+00 0.0E+00' ]] ||
  fail "a long EDITOR did not edit the text"
[[ -z $(ls -A tmp) ]] || fail "a backup left the temporary folder behind: $(ls -AR tmp)"

# Temporary folders of edits that were killed: --edit removes those of its own naming that are
# the user's, an hour old and held by no running edit; nothing else.
stale() {  # stale NAME AGE: a folder as a killed edit leaves it, last changed AGE ago
  mkdir -p "tmp/$1" && echo text > "tmp/$1/PROG.QXF.txt" && echo backup > "tmp/$1/PROG.QXF.txt~"
  touch -d "$2" "tmp/$1/PROG.QXF.txt" "tmp/$1/PROG.QXF.txt~" "tmp/$1"
}
stale plovan3.Old123 '2 hours ago'
stale plovan3.Fresh1 '10 minutes ago'
stale plovan3.Held12 '2 hours ago'
stale plovan3.Longer7 '2 hours ago'
stale other.Abc123 '2 hours ago'
mkdir tmp/plovan3.Deep12 && mkdir tmp/plovan3.Deep12/own && : > tmp/plovan3.Deep12/own/state
touch -d '2 hours ago' tmp/plovan3.Deep12/own tmp/plovan3.Deep12
kept='other.Abc123 plovan3.Deep12 plovan3.Fresh1 plovan3.Held12 plovan3.Longer7'
if [[ $(id -u) == 0 ]] && id nobody > /dev/null 2>&1; then
  stale plovan3.Other1 '2 hours ago' && chown -R nobody tmp/plovan3.Other1
  kept+=' plovan3.Other1'
fi
exec 4< tmp/plovan3.Held12  # held as a running edit holds its folder
flock -n 4 || fail "the folder could not be locked"
cp original.QXF PROG.QXF
EDITOR=true "$editor" --edit PROG 2> /dev/null || fail "--edit among stale folders: exit code $?"
exec 4<&-
[[ $(cd tmp && echo *) == "$kept" ]] || fail "stale folders: $(cd tmp && echo *), not $kept"
rm -rf tmp/*

# The menus in stream mode: SIGTERM with a changed store not written keeps the edits as text
# beside the save file, never over it, and ends the program by the signal after its frames; with
# no edit changing anything there is nothing to keep.
for edit in '3 4' ''; do
  cp original.QXF PROG.QXF
  rm -f PROG.QXF.unsaved*.txt in.fifo frames.txt err.txt
  mkfifo in.fifo
  "$editor" > frames.txt 2> err.txt < in.fifo &
  pid=$!
  exec 3> in.fifo
  printf 'PROG\n6\n10\n%s\nN\n' "$edit" >&3
  poll_until 30 grep -q 'Changes not yet written to disk file PROG.QXF' frames.txt ||
    fail "stream mode: the main menu after the edit never came"
  kill -TERM "$pid"
  rc=0
  wait "$pid" || rc=$?
  exec 3>&-
  [[ $rc == 143 ]] || fail "stream mode '$edit': exit code $rc, not 143: $(cat err.txt)"
  cmp -s PROG.QXF original.QXF || fail "stream mode '$edit': the save file was written"
  if [[ -n $edit ]]; then
    grep -qxF 'plovan3: the edits not written to PROG.QXF are kept in PROG.QXF.unsaved.txt' \
      err.txt || fail "stream mode: the edits are not said to be kept: $(cat err.txt)"
    grep -qxF 'store 10 3.0E+00 4.0E+00' PROG.QXF.unsaved.txt ||
      fail "stream mode: the kept text does not hold the edit"
  else
    [[ ! -e PROG.QXF.unsaved.txt && ! -s err.txt ]] ||
      fail "stream mode: an edit that changed nothing was kept: $(cat err.txt)"
  fi
done

# As an unprivileged user: the save file made read-only during the edit is not written; the
# current folder takes no new file, so the text is kept in $TMPDIR.
if [[ $(id -u) == 0 ]]; then
  nobody=$(id -u nobody 2> /dev/null) || { echo "kept edits passed (no user nobody)"; exit 0; }
  place=$(mktemp -d /tmp/qx-kept.XXXXXX)
  trap 'rm -rf "$place"' EXIT
  mkdir "$place/work" "$place/tmp" "$place/notes"
  cp original.QXF "$place/work/PROG.QXF"
  editor_script "$place/lock" "chmod a-w PROG.QXF"
  chown nobody "$place/work/PROG.QXF" "$place/tmp" "$place/notes"
  chmod 755 "$place" "$place/work"
  rc=0
  (cd "$place/work" && NOTES=$place/notes TMPDIR=$place/tmp EDITOR="$place/lock.sh" \
    setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups \
    "$editor" --edit PROG < /dev/null 2> "$place/notes/err.txt") || rc=$?
  cp "$place/notes/err.txt" err.txt
  [[ $rc == 2 ]] || fail "a file locked during the edit: exit code $rc: $(cat err.txt)"
  grep -qxF 'plovan3: PROG.QXF: cannot be written: Permission denied' err.txt ||
    fail "a file locked during the edit: $(cat err.txt)"
  cmp -s "$place/work/PROG.QXF" original.QXF || fail "the locked file was written"
  grep -qxF "plovan3: the edited text is kept in $place/tmp/PROG.QXF.unsaved.txt" err.txt ||
    fail "the text of a locked file is not kept in \$TMPDIR: $(cat err.txt)"
  cmp -s "$place/tmp/PROG.QXF.unsaved.txt" "$place/notes/edited.txt" ||
    fail "the kept text of the locked file is not the edited one"
  [[ $(find "$place/tmp" -mindepth 1) == "$place/tmp/PROG.QXF.unsaved.txt" ]] ||
    fail "the temporary folder is left: $(ls -A "$place/tmp")"
fi
echo "kept edits passed"
