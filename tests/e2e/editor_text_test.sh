#!/usr/bin/env bash
# The text form of a save file through the built plovan3: --export then --import gives back every
# meaningful byte (and zeros elsewhere), and exporting what was imported gives the same text, for
# the example files, files the calculator and the editor wrote, and a seeded set of random files;
# a text with an error is refused with its file and line and writes nothing; --edit runs the
# chosen editor and writes only a valid, changed text; a read-only file is shown, not edited.
set -euo pipefail
build=$1 source=$2
calc=$build/quirnel3
editor=$build/plovan3
[[ -x $calc && -x $editor ]] || { echo "quirnel3 or plovan3 not built"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# meaningful FILE: the 2042 bytes, one a line, that a record of the same program, stores and
# labels holds with every byte of no meaning zero. A text's length byte above 12 reads as 12; the
# program runs to the first step that is exactly "! "; a zero (exponent byte 0) is six zeros.
meaningful() {
  od -An -v -tu1 "$1" | awk '
    { for (i = 1; i <= NF; i++) b[n++] = $i }
    function text(at,   len, i) {
      len = b[at] > 12 ? 12 : b[at]; out[at] = len
      for (i = 1; i <= len; i++) out[at + i] = b[at + i]
      return len
    }
    END {
      for (i = 0; i < 2042; i++) out[i] = 0
      for (s = 0; s < 100; s++) {
        at = 13 * s
        if (text(at) == 2 && b[at + 1] == 33 && b[at + 2] == 32) break
      }
      for (k = 0; k < 102; k++) {
        at = 1300 + 6 * k
        if (b[at] != 0) for (i = 0; i < 6; i++) out[at + i] = b[at + i]
      }
      for (k = 0; k < 10; k++) text(1912 + 13 * k)
      for (i = 0; i < 2042; i++) print out[i]
    }'
}
bytes() { od -An -v -tu1 "$1" | tr -s ' ' '\n' | sed '/^$/d'; }

# round_trip FILE.QXF: export, import into RT.QXF, export again.
round_trip() {
  local file=$1 name
  name=$(basename "$file" .QXF)
  [[ $file == "$name.QXF" ]] || cp "$file" "$name.QXF"
  "$editor" --export "$name" > first.txt || fail "$file: --export exited $?"
  rm -f RT.QXF
  "$editor" --import first.txt RT 2> import.err || fail "$file: --import exited $?: $(cat import.err)"
  diff <(meaningful "$name.QXF") <(bytes RT.QXF) > /dev/null ||
    fail "$file: the imported file differs from the meaningful bytes of the original"
  "$editor" --export RT > second.txt
  cmp -s first.txt second.txt || fail "$file: exporting what was imported gives another text"
}

# The examples, a file the calculator wrote, and one the editor wrote back.
for file in "$source"/docs/examples/*.QXF; do round_trip "$file"; done
"$calc" <<<$'\n1.5 -2\nSTO pola\n1e-30 7\nSTO 42\nMEM\n3 4\nSTO F1\n!\nSAV CALC\nFIN' > /dev/null
round_trip CALC.QXF
"$editor" <<<$'CALC\n5\n9\nq"\\\n1 1\nn\n0\nY\nFIN' > /dev/null
[[ $("$editor" --export CALC | grep '^store 9 ') == 'store 9 "Q\"\\" 1.0E+00 1.0E+00' ]] ||
  fail "the label typed in the editor is not exported with its bytes shown"
round_trip CALC.QXF

# Seeded random files: every byte random, a text's length byte up to 15, an end step somewhere
# in four of five files.
RANDOM=20261225
for n in $(seq 1 25); do
  hex=()
  for ((i = 0; i < 2042; i++)); do
    byte=$((RANDOM % 256))
    ((i < 1300 && i % 13 == 0)) && byte=$((RANDOM % 16))
    printf -v 'hex[i]' '\\x%02x' "$byte"
  done
  if ((RANDOM % 5 != 0)); then
    end=$((13 * (RANDOM % 100)))
    hex[end]='\x02' hex[end + 1]='\x21' hex[end + 2]='\x20'
  fi
  printf -v bytes_text %s "${hex[@]}"
  printf '%b' "$bytes_text" > "R$n.QXF"
  round_trip "R$n.QXF"
done

# A text with an error: the file and line named, status 1, nothing written or left behind.
"$editor" --export CALC > good.txt
cp CALC.QXF before.QXF
for case in 'bogus|a line is a step' 'step "ABCDEFGHIJKLM"|at most 12' 'store 60 1 2|0 to 50' \
            'store 31 1 2 3|not one number or two' 'step "unclosed|closing double quote'; do
  { cat good.txt; echo "${case%%|*}"; } > bad.txt
  line=$(($(wc -l < good.txt) + 1))
  for target in CALC NEW; do
    rc=0
    "$editor" --import bad.txt "$target" 2> bad.err || rc=$?
    [[ $rc == 1 ]] || fail "'${case%%|*}' into $target: exit code $rc, not 1"
    { grep -qF "plovan3: bad.txt:$line: " bad.err && grep -qF "${case#*|}" bad.err; } ||
      fail "'${case%%|*}': $(cat bad.err)"
  done
  cmp -s CALC.QXF before.QXF || fail "'${case%%|*}': the file was changed"
  [[ ! -e NEW.QXF ]] || fail "'${case%%|*}': a new file was made"
done
[[ -z $(find . -mindepth 1 -name '.*') ]] || fail "a refused import left a file behind"
# From standard input, and a text file that cannot be read.
{ "$editor" --import - FROMIN < good.txt && cmp -s FROMIN.QXF CALC.QXF; } ||
  fail "--import - did not read the text from standard input"
rc=0; "$editor" --import missing.txt CALC 2> /dev/null || rc=$?
[[ $rc == 2 ]] || fail "a missing text file: exit code $rc, not 2"
{ cat good.txt; head -c 300000 /dev/zero | tr '\0' '#'; } > long.txt
rc=0; "$editor" --import long.txt CALC 2> long.err || rc=$?
{ [[ $rc == 1 ]] && grep -qF 'longer than 262144 bytes' long.err; } ||
  fail "a text of 300000 bytes: exit code $rc: $(cat long.err)"
cmp -s CALC.QXF before.QXF || fail "a text too long changed the file"
ln -s good.txt link.txt
rc=0; "$editor" --import link.txt LINKED 2> /dev/null || rc=$?
[[ $rc == 2 && ! -e LINKED.QXF ]] || fail "a text reached through a link: exit code $rc, not 2"
rc=0; "$editor" --export NONE 2> none.err || rc=$?
{ [[ $rc == 2 ]] && grep -qF 'NONE.QXF: no such save file' none.err; } ||
  fail "--export of no file: $rc"

# --edit: the chosen editor ($VISUAL before $EDITOR) gets the text in a private folder that is
# removed afterwards; a valid changed text is written, an unchanged one is not, an invalid one
# or a failed editor leaves the file as it was (standard input is no terminal here).
mkdir tmp
cat > set_store4.sh <<'SCRIPT'
#!/bin/sh
[ "$(stat -c %a "$(dirname "$1")")" = 700 ] || exit 9
sed -i 's/^store 4 "" 0.0E+00 0.0E+00$/store 4 "FOUR" 4/' "$1"
SCRIPT
cat > spoil.sh <<'SCRIPT'
#!/bin/sh
echo bogus >> "$1"
SCRIPT
printf '#!/bin/sh\nexit 3\n' > failing.sh
chmod +x set_store4.sh spoil.sh failing.sh
export TMPDIR=$PWD/tmp
inode=$(stat -c %i CALC.QXF)
VISUAL='' EDITOR=true "$editor" --edit CALC 2> same.err || fail "an unchanged text: exit code $?"
{ [[ $(stat -c %i CALC.QXF) == "$inode" ]] && cmp -s CALC.QXF before.QXF; } ||
  fail "an unchanged text was written"
for editing in spoil.sh failing.sh; do
  rc=0
  VISUAL='' EDITOR="$PWD/$editing" "$editor" --edit CALC < /dev/null 2> edit.err || rc=$?
  [[ $rc == 1 ]] || fail "--edit with $editing: exit code $rc, not 1"
  cmp -s CALC.QXF before.QXF || fail "--edit with $editing changed the file"
done
grep -qF 'the editor' edit.err || fail "a failed editor is not named: $(cat edit.err)"
VISUAL="$PWD/set_store4.sh" EDITOR="$PWD/failing.sh" "$editor" --edit calc ||
  fail "--edit with a valid change: exit code $?"
[[ $("$editor" --export CALC | grep '^store 4 ') == 'store 4 "FOUR" 4.0E+00 0.0E+00' ]] ||
  fail "--edit did not write the changed store"
[[ -z $(ls -A tmp) ]] || fail "--edit left its temporary folder behind: $(ls -A tmp)"

# A file that may only be read is shown with the reason and is not edited (as an unprivileged
# user, for whom the mode counts).
if [[ $(id -u) == 0 ]]; then
  nobody=$(id -u nobody 2> /dev/null) || { echo "text form passed (no user nobody)"; exit 0; }
  as_user=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
  place=$(mktemp -d /tmp/qx-view.XXXXXX)
  trap 'rm -rf "$place"' EXIT
  cp before.QXF "$place/RO.QXF"
  chmod 755 "$place" && chmod 644 "$place/RO.QXF"
  (cd "$place" && "${as_user[@]}" "$editor" RO <<<$'\n4\n\n1\n\n\n0\nFIN' > view.out 2>&1) ||
    fail "viewing a read-only file: exit code $?"
  grep -qxF '! FILE ONLY SHOWN, NOT WRITABLE: Permission denied !' "$place/view.out" ||
    fail "the read-only file is not shown with its reason"
  grep -qF 'CALC.QXF Program has' "$place/view.out" && fail "a wrong file was shown"
  grep -qF 'RO.QXF Program has 3 steps.' "$place/view.out" || fail "the read-only program is not shown"
  grep -qxF 'To change Program on RO.QXF' "$place/view.out" && fail "a read-only file was edited"
  rc=0; (cd "$place" && "${as_user[@]}" "$editor" --edit RO 2> edit.err) || rc=$?
  { [[ $rc == 2 ]] && grep -qF 'RO.QXF: cannot be written: Permission denied' "$place/edit.err"; } ||
    fail "--edit of a read-only file: exit code $rc"
  cmp -s "$place/RO.QXF" before.QXF || fail "the read-only file changed"
fi
echo "text form passed"
