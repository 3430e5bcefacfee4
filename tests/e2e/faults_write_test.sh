#!/usr/bin/env bash
# SAV and the editor's write-back where the file cannot be written: a full file system (a small
# tmpfs filled up, once out of blocks and once out of inodes), a file system mounted read-only,
# and a name taken by a folder. Each time the message is shown, the program goes on, the old file
# is intact and no temporary file is left behind; with room again the same write succeeds.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

# The program on the disk: 1 2, 3 4, +, end step; store 10 holds a value, label 0 is "OLD".
make_old_file() {
  make_record "$1" "1 2 " "3 4 " "+ " "! "
  printf '\x81\x00\x00\x00\x00\x00' | dd of="$1" bs=1 seek=$((1300 + 12 * 10)) conv=notrunc 2>/dev/null
  printf '\x03OLD' | dd of="$1" bs=1 seek=1912 conv=notrunc 2>/dev/null
}

# only_files DIR NAME...: DIR holds exactly these entries (no temporary file left over).
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
only_files() {
  local dir=$1
  shift
  local want have
  want=$(printf '%s\n' "$@" | sort)
  have=$(find "$dir" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
  [[ $want == "$have" ]] || { echo "files in $dir: ${have//$'\n'/ }" >&2; return 1; }
}

# calc_save_fails DIR WHAT NAME...: in DIR, SAV onto each NAME shows "!! FILE ERROR !!", and a
# file that was there is intact; the calculator then still computes and ends with FIN.
calc_save_fails() {
  local dir=$1 what=$2 out=$PWD/calc-$2.out input='\n5 6\n' name
  shift 2
  for name in "$@"; do
    input+="SAV $name\n"
    [[ -f $dir/$name.QXF ]] && cp "$dir/$name.QXF" "old-$what-$name.QXF"
  done
  (cd "$dir" && run_stream "$CALC" "$out" "${input}7 8\n+\nFIN\n"; echo "$status" >"$out.status")
  check "$what: calculator exit code 0" [ "$(cat "$out.status")" = 0 ]
  check "$what: each SAV shows !! FILE ERROR !!" [ "$(grep -c '^!! FILE ERROR !!$' "$out")" = $# ]
  check "$what: the calculator goes on (5 6 + 7 8 = 12 14)" \
    grep -q '^ 1.2000000000E+01 1.4000000000E+01$' "$out"
  for name in "$@"; do
    [[ -f old-$what-$name.QXF ]] || continue
    check "$what: the old $name.QXF is intact" cmp -s "$dir/$name.QXF" "old-$what-$name.QXF"
  done
}

# editor_write_fails DIR WHAT [ACTION]: in DIR, load PROG, change step 1 and then (ACTION run
# meanwhile, while the editor waits at its menu) answer Y to the write-back: "! FILE NOT WRITTEN !",
# back at the main menu with the edit kept, so that leaving asks again; N then drops it.
editor_write_fails() {
  local dir=$1 what=$2 action=${3:-true} out=$PWD/editor-$2.out
  cp "$dir/PROG.QXF" "old-$what.QXF"
  session_start "$EDITOR" "$out" "$dir"
  session_wait_frames 1
  for answer in PROG 4 1 1 X "" 0; do session_step "$answer"; done
  eval "$action"
  for answer in 0 Y "" 1 "" "" 0 N; do session_step "$answer"; done
  session_send FIN
  session_end
  check "$what: editor exit code 0" [ "$status" = 0 ]
  check "$what: write-back shows ! FILE NOT WRITTEN !" has_frame_with "$out" "! FILE NOT WRITTEN !"
  check "$what: the edit is kept (the listing shows step 1 as X)" grep -qE '^ +1 +X( |$)' "$out"
  check "$what: leaving again asks again" \
    [ "$(grep -c 'Write changes to disk file PROG.QXF ? <Y> or <N>.' "$out")" -ge 2 ]
  [[ -f $dir/PROG.QXF ]] || return 0
  check "$what: the old PROG.QXF is intact" cmp -s "$dir/PROG.QXF" "old-$what.QXF"
}

# writes_succeed DIR WHAT: with room again, both programs write PROG.QXF (2042 bytes).
writes_succeed() {
  local dir=$1 what=$2
  (cd "$dir" && run_stream "$EDITOR" "$PWD/../editor-ok.out" 'PROG\n4\n1\n1\nX\n\n0\n0\nY\nFIN\n')
  check "$what, with room: the editor writes step 1 as X" \
    [ "$(head -c 3 "$dir/PROG.QXF" | od -An -tx1 | tr -d ' ')" = '025820' ]
  (cd "$dir" && run_stream "$CALC" "$PWD/../calc-ok.out" '\nSAV NEW\nFIN\n')
  check "$what, with room: SAV writes NEW.QXF of 2042 bytes" [ "$(stat -c %s "$dir/NEW.QXF" 2>/dev/null)" = 2042 ]
}

# ---- A name taken by a folder (no mount needed) ------------------------------------------------
mkdir -p blocked
make_old_file blocked/PROG.QXF
mkdir blocked/NEW.QXF
calc_save_fails blocked "folder-name" NEW
check "folder-name: nothing left behind" only_files blocked PROG.QXF NEW.QXF
# The editor's file is replaced by a folder while it is loaded.
editor_write_fails blocked "folder-name" 'rm blocked/PROG.QXF && mkdir blocked/PROG.QXF'
check "folder-name: the folder is untouched" [ -d blocked/PROG.QXF ]
check "folder-name: nothing left behind, editor" only_files blocked PROG.QXF NEW.QXF
rmdir blocked/PROG.QXF blocked/NEW.QXF
cp old-folder-name.QXF blocked/PROG.QXF
writes_succeed blocked "folder-name"

# ---- A full file system, a read-only one ------------------------------------------------------
if [[ $(id -u) -ne 0 ]] || ! { mkdir -p disk && mount -t tmpfs -o size=64k,nr_inodes=64 tmpfs disk; }; then
  echo "SKIP: the file-system faults need root to mount a tmpfs (the folder cases ran)"
  [[ $failures -gt 0 ]] && finish
  exit 77
fi
trap 'umount -l "$PWD/disk" 2>/dev/null' EXIT

fill_up() { dd if=/dev/zero of=disk/filler bs=4096 2>/dev/null; sync; }

make_old_file disk/PROG.QXF
fill_up
check "the tmpfs is full" [ "$(df --output=avail disk | tail -n 1 | tr -d ' ')" = 0 ]
calc_save_fails disk "full-disk" PROG NEW
editor_write_fails disk "full-disk"
check "full-disk: nothing left behind" only_files disk PROG.QXF filler
rm disk/filler
writes_succeed disk "full-disk"
umount disk

mount -t tmpfs -o size=1m,nr_inodes=3 tmpfs disk
make_old_file disk/PROG.QXF
touch disk/filler  # the last inode
calc_save_fails disk "no-inodes" PROG NEW
editor_write_fails disk "no-inodes"
check "no-inodes: nothing left behind" only_files disk PROG.QXF filler
rm disk/filler
writes_succeed disk "no-inodes"
umount disk

mount -t tmpfs -o size=1m tmpfs disk
make_old_file disk/PROG.QXF
editor_write_fails disk "read-only" 'mount -o remount,ro disk'
calc_save_fails disk "read-only" PROG NEW
mount -o remount,rw disk
check "read-only: nothing left behind" only_files disk PROG.QXF
writes_succeed disk "read-only"
umount disk
trap - EXIT
finish
