#!/usr/bin/env bash
# Save names as a shell user gives them, through both programs: a name with its extension (any
# case) names the file without it; a name with '/' or one that is no text (a control character,
# C1 included, or bytes of no UTF-8) names no file and is refused with its reason; UTF-8 names
# work; plovan3's options refuse a name over 12 characters rather than cut it; and a message
# names each file once.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

folder_reason='NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER'
text_reason='A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS'
csi=$'\xc2\x9b'   # U+009B, the C1 control CSI, in UTF-8
ete=$'\xc3\x89T\xc3\x89'
square=' 9.0000000000E+00 0.0000000000E+00'

# row DESCRIPTION STATUS ERROR FILE -- COMMAND...: runs COMMAND in a fresh folder that holds
# RLC.QXF (a program squaring its datum 3) and prog.txt (its text); expects the exit status, a
# line of standard error holding ERROR ('' for none at all), and FILE made there ('' for none
# beyond the fixtures).
fixture=$(mktemp -d "$PWD/fixture.XXXXXX")
make_record "$fixture/RLC.QXF" "@ " "DUP " "* " "! "
(cd "$fixture" && "$EDITOR" --export RLC >prog.txt) || exit 1
n=0
row() {
  local what=$1 status=$2 error=$3 file=$4
  shift 5
  n=$((n + 1))
  local dir="case$n"
  cp -r "$fixture" "$dir"
  local got=0
  (cd "$dir" && timeout 20 "$@" <<<'3' >out 2>err) || got=$?
  check "$what: exit status $status" [ "$got" = "$status" ]
  if [[ -z $error ]]; then
    check "$what: nothing on standard error" [ ! -s "$dir/err" ]
  else
    check "$what: says '$error'" grep -qF -- "$error" "$dir/err"
  fi
  local made='' entry
  for entry in "$dir"/* "$dir"/.[!.]*; do
    entry=${entry##*/}
    [[ -e $dir/$entry && ! -e $fixture/$entry && $entry != out && $entry != err ]] && made+="$entry "
  done
  check "$what: makes ${file:-no file}" [ "$made" = "${file:+$file }" ]
}

# ---- quirnel3 -e: SAV and LOAD on the line -----------------------------------------------------
row "SAV TEST.QXF" 0 '' TEST.QXF -- "$CALC" -e 1 -e 'SAV TEST.QXF'
row "SAV test.qxf (the line upper-cased)" 0 '' TEST.QXF -- "$CALC" -e 1 -e 'SAV test.qxf'
row "SAV ABCDEFGHIJ.QXF keeps the cut" 0 '' ABCDEFGHIJ.Q -- "$CALC" -e 1 -e 'SAV ABCDEFGHIJ.QXF'
row "LOAD RLC.QXF" 0 '' '' -- "$CALC" -e 'LOAD RLC.QXF' -e RPT -e 3
check "LOAD RLC.QXF: its program squares 3" grep -qxF -- "${square# }" "case$n/out"
row "LOAD rlc.Qxf" 0 '' '' -- "$CALC" -e 'LOAD rlc.Qxf'
row "SAV ./X" 2 "quirnel3: line 2: $folder_reason: ./X" '' -- "$CALC" -e 1 -e 'SAV ./X'
row "LOAD ./RLC" 2 "quirnel3: line 1: $folder_reason: ./RLC" '' -- "$CALC" -e 'LOAD ./RLC'
row "SAV with a C1 control" 2 "quirnel3: line 2: $text_reason: A??2J" '' -- \
  "$CALC" -e 1 -e "SAV A${csi}2J"
row "LOAD with a byte of no UTF-8" 2 "quirnel3: line 1: $text_reason: A?" '' -- \
  "$CALC" -e $'LOAD A\xe9'
row "SAV of a UTF-8 name" 0 '' "$ete.QXF" -- "$CALC" -e 1 -e "SAV $ete"
row "LOAD of a missing name names it once" 2 'quirnel3: line 1: FILE NOT FOUND: NONE.QXF' '' -- \
  "$CALC" -e 'LOAD NONE.QXF'
# A replayed LOAD ./RLC is refused with the same reason.
make_record "$fixture/REPLAY.QXF" "LOAD ./RLC " "! "
row "a replayed LOAD ./RLC" 2 "$folder_reason" '' -- "$CALC" -e 'LOAD REPLAY' -e RPT

# ---- quirnel3 --run ----------------------------------------------------------------------------
row "--run RLC.QXF" 0 '' '' -- "$CALC" --run RLC.QXF
row "--run rlc.qxf" 0 '' '' -- "$CALC" --run rlc.qxf
row "--run ./RLC.QXF, a path" 0 '' '' -- "$CALC" --run ./RLC.QXF
for k in 0 1 2; do
  check "--run case $((n - k)): the program squares 3" grep -qxF -- "${square# }" "case$((n - k))/out"
done
row "--run ./RLC" 2 'quirnel3: ./RLC: no such file, and no save name: names are of files in the current folder, without /' '' -- \
  "$CALC" --run ./RLC
row "--run with a C1 control" 2 "quirnel3: A??2J: no such file, and no save name: a name is text without control characters" '' -- \
  "$CALC" --run "A${csi}2J"
row "--run NAME2.QXF names it once" 2 'quirnel3: NAME2.QXF: no such save file' '' -- \
  "$CALC" --run NAME2.QXF
row "--run name2 names each file tried once" 2 \
  'quirnel3: name2: no such save file (nor NAME2.QXF, nor name2.QXF)' '' -- "$CALC" --run name2
check "--run NAME2.QXF: the message names the file once" \
  [ "$(grep -o NAME2 "case$((n - 1))/err" | wc -l)" = 1 ]

# ---- plovan3's options -------------------------------------------------------------------------
row "--export RLC.QXF" 0 '' '' -- "$EDITOR" --export RLC.QXF
row "--export rlc.qxf (found in another case)" 0 '' '' -- "$EDITOR" --export rlc.qxf
row "--import prog.txt NAME2.QXF" 0 '' NAME2.QXF -- "$EDITOR" --import prog.txt NAME2.QXF
row "--import prog.txt of a UTF-8 name" 0 '' "$ete.QXF" -- "$EDITOR" --import prog.txt "$ete"
row "--edit RLC.qxf" 0 'the text is unchanged' '' -- env EDITOR=true "$EDITOR" --edit RLC.qxf
row "plovan3 RLC.QXF opens the file" 0 '' '' -- "$EDITOR" RLC.QXF
check "plovan3 RLC.QXF: the file is loaded" grep -qF 'RLC.QXF now loaded.' "case$n/out"
row "--import of a 13-character name" 2 \
  "plovan3: a save file name has 1 to 12 characters, not 'ABCDEFGHI.QXF'" '' -- \
  "$EDITOR" --import prog.txt ABCDEFGHI.QXF
row "--export ./RLC" 2 "plovan3: names are of files in the current folder, without /, not './RLC'" '' -- \
  "$EDITOR" --export ./RLC
row "--edit ../RLC" 2 "names are of files in the current folder, without /" '' -- \
  env EDITOR=true "$EDITOR" --edit ../RLC
row "plovan3 with a C1 control" 2 "plovan3: a name is text without control characters, not 'A??2J'" '' -- \
  "$EDITOR" "A${csi}2J"
row "--import to a name of no UTF-8" 2 "a name is text without control characters" '' -- \
  "$EDITOR" --import prog.txt $'\xe9T\xe9'

# ---- The prompts -------------------------------------------------------------------------------
run_stream "$CALC" calc-prompt.out $'\n1 2\nSAV\nSaved.qxf\nLOAD\nA/B\nSAV\nA\xc2\x9b2J\nFIN\n'
check "SAV at the prompt: Saved.qxf writes Saved.QXF, its case kept" [ -f Saved.QXF ]
check "LOAD at the prompt: A/B refused with its reason" has_frame_with calc-prompt.out "!! $folder_reason !!"
check "SAV at the prompt: a C1 control refused with its reason" has_frame_with calc-prompt.out "!! $text_reason !!"
qxf_files=(*QXF*)
check "the prompts made no other file" [ "${#qxf_files[@]}" = 1 ]
finish
