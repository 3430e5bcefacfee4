#!/usr/bin/env bash
# Hostile save files: LOAD and the editor's reading of an empty, a short, a long and a random file,
# of a folder and of a missing name. A refused file changes nothing in memory; a long one is refused
# whole and kept as it is; random records are loaded, replayed, shown and written back without a
# crash, every frame within 80x25.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

# LONG: store 1 holds 1+0i under the label LONGREC, the program is ONE; then 3000 bytes of junk.
make_record LONG.QXF "ONE " "! "
printf '\x81\x00\x00\x00\x00\x00' | dd of=LONG.QXF bs=1 seek=$((1300 + 12)) conv=notrunc 2>/dev/null
printf '\x07LONGREC' | dd of=LONG.QXF bs=1 seek=$((1912 + 13)) conv=notrunc 2>/dev/null
cp LONG.QXF record-of-long
random_bytes junk 3000 7 && cat junk >>LONG.QXF
: >EMPTY.QXF
head -c 2041 record-of-long >SHORT.QXF
mkdir DIR.QXF

# ---- The calculator ---------------------------------------------------------------------------
# 1 2 is stored under KEEP first; each refused LOAD must leave it, and the stack, as they were.
run_stream "$CALC" calc.out '\n1 2\nSTO KEEP\nLOAD EMPTY\nLOAD SHORT\nLOAD DIR\nLOAD NOFILE\nFIN\n'
check "calculator: exit code 0" [ "$status" = 0 ]
check "calculator: three refused files show !! FILE ERROR !!" [ "$(grep -c '^!! FILE ERROR !!$' calc.out)" = 3 ]
check "calculator: a missing file shows !! FILE NOT FOUND !!" has_frame_with calc.out "!! FILE NOT FOUND !!"
last=$(frame -1 calc.out)
check "calculator: the stack is as before" grep -q '^ 1.0000000000E+00 2.0000000000E+00$' <<<"$last"
check "calculator: the store KEEP is as before" grep -qE '^ 1.0000000000E\+00 2.0000000000E\+00 +KEEP$' <<<"$last"

# A long file would lose its tail at the next save: it is refused whole, and kept as it is.
run_stream "$CALC" calc-long.out '\n1 2\nLOAD LONG\nFIN\n'
last=$(frame -1 calc-long.out)
check "calculator: a long file is refused with its reason" \
  has_frame_with calc-long.out '!! FILE LONGER THAN 2042 BYTES !!'
check "calculator: ... nothing of it loaded (no store LONGREC)" bash -c "! grep -q 'LONGREC' calc-long.out"
check "calculator: ... the stack as before" grep -q '^ 1.0000000000E+00 2.0000000000E+00$' <<<"$last"
check "calculator: LOAD leaves the long file as it was" cmp -s LONG.QXF <(cat record-of-long junk)

# Random records, each loaded, replayed with answers at its pauses, saved and loaded again.
crashes=0
for seed in $(seq 1 24); do
  random_bytes "R$seed.QXF" 2042 "$seed"
  run_stream "$CALC" "calc-r$seed.out" "\nLOAD R$seed\nRPT\n1 2\n\n3 4\nH\n\n\n\n\nSAV S$seed\nLOAD S$seed\nFIN\n"
  if [[ $status -ne 0 ]] || ! frames_fit "calc-r$seed.out" || [[ -s calc-r$seed.out.err ]]; then
    echo "random record $seed: exit $status; $(head -c 300 "calc-r$seed.out.err")" >&2
    crashes=$((crashes + 1))
  fi
done
check "calculator: 24 random records loaded and replayed, exit 0, frames within 80x25" [ $crashes = 0 ]

# ---- The editor -------------------------------------------------------------------------------
run_stream "$EDITOR" editor.out 'EMPTY\n\nSHORT\n\nDIR\n\nNOFILE\n\nFIN\n'
check "editor: exit code 0" [ "$status" = 0 ]
check "editor: empty and short files and a folder show ! FILE UNREADABLE !" \
  [ "$(grep -c '^! FILE UNREADABLE !$' editor.out)" -ge 3 ]
check "editor: a missing name shows ! FILE NOT FOUND !" \
  [ "$(grep -c '^! FILE NOT FOUND !$' editor.out)" -ge 1 ]
check "editor: refused files are never loaded" bash -c "! grep -q 'now loaded' editor.out"
check "editor: the empty file is as it was" test -f EMPTY.QXF -a ! -s EMPTY.QXF
check "editor: the short file is as it was" cmp -s SHORT.QXF <(head -c 2041 record-of-long)

run_stream "$EDITOR" editor-long.out 'LONG\n\nFIN\n'
check "editor: a long file is refused with its reason" \
  has_frame_with editor-long.out '! FILE LONGER THAN 2042 BYTES !'
check "editor: ... nothing of it loaded" bash -c "! grep -q 'LONGREC' editor-long.out"
check "editor: ... and it is as it was" cmp -s LONG.QXF <(cat record-of-long junk)

crashes=0
for seed in $(seq 1 24); do
  random_bytes "E$seed.QXF" 2042 "$((seed + 100))"
  printf '\x03ABC' | dd of="E$seed.QXF" bs=1 conv=notrunc 2>/dev/null  # step 1 can be changed
  cp "E$seed.QXF" "before-E$seed"
  run_stream "$EDITOR" "editor-r$seed.out" "E$seed\n1\n\n\n\n2\n\n3\n\n4\n1\n1\nX\n\n0\n0\nY\nFIN\n"
  if [[ $status -ne 0 ]] || ! frames_fit "editor-r$seed.out" || [[ -s editor-r$seed.out.err ]]; then
    echo "random record $seed: exit $status; $(head -c 300 "editor-r$seed.out.err")" >&2
    crashes=$((crashes + 1))
  elif [[ $(stat -c %s "E$seed.QXF") != 2042 ]] ||
       ! cmp -s <(tail -c +1301 "E$seed.QXF" | head -c 612) <(tail -c +1301 "before-E$seed" | head -c 612) ||
       [[ $(head -c 3 "E$seed.QXF" | od -An -tx1 | tr -d ' ') != 025820 ]]; then
    echo "random record $seed: written back wrongly" >&2
    crashes=$((crashes + 1))
  fi
done
check "editor: 24 random records viewed, changed and written back (stores kept byte for byte)" [ $crashes = 0 ]
finish
