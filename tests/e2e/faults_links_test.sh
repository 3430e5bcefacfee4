#!/usr/bin/env bash
# Names stay names: a symbolic link, a named pipe or a device planted at a save name is refused by
# SAV, LOAD, --run and the editor, and what it leads to is byte for byte unchanged; a file longer
# than one record is refused whole; a name or a path holding control bytes reaches standard error
# as '?'; a write stopped by a signal leaves no temporary file behind.
source "$(dirname "$0")/faults_lib.sh"
source "$SOURCE/tests/shell/poll.sh"
require_programs "$CALC" "$EDITOR"

# unchanged FILE COPY: FILE still holds the bytes of COPY.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
unchanged() { cmp -s "$1" "$2"; }
# only_entries DIR NAME...: DIR holds exactly these entries, hidden ones included.
# shellcheck disable=SC2317  # run through check or a poll, which shellcheck does not follow
only_entries() {
  local dir=$1 want have
  shift
  want=$(printf '%s\n' "$@" | sort)
  have=$(find "$dir" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
  [[ $want == "$have" ]] || { echo "entries of $dir: ${have//$'\n'/ }" >&2; return 1; }
}

# ---- A link planted at a save name -------------------------------------------------------------
mkdir cwd outside
printf 'x\n' >outside/passwd
make_record outside/PROG.QXF "1 2 " "! "
cp outside/passwd passwd.copy && cp outside/PROG.QXF prog.copy
ln -s ../outside/passwd cwd/LPW.QXF
ln -s ../outside/PROG.QXF cwd/PROG.QXF
ln -s ../outside/none cwd/DANGLING.QXF
(cd cwd && run_stream "$CALC" ../link.out '\n1 1\nSAV LPW\nSAV PROG\nSAV DANGLING\nLOAD PROG\nFIN\n')
check "link: SAV and LOAD show the file error, four times" \
  [ "$(grep -c '^!! FILE ERROR !!$' link.out)" = 4 ]
check "link: the files linked to are unchanged" unchanged outside/passwd passwd.copy
check "link: ... byte for byte" unchanged outside/PROG.QXF prog.copy
check "link: nothing made where a dangling link leads" only_entries outside passwd PROG.QXF
check "link: no temporary file beside the links" only_entries cwd LPW.QXF PROG.QXF DANGLING.QXF
check "link: the links are still links" [ -L cwd/LPW.QXF -a -L cwd/PROG.QXF ]

status=0
(cd cwd && timeout 20 "$CALC" --run PROG </dev/null >../run.out 2>../run.err) || status=$?
check "link: --run refuses it with status 2" [ "$status" = 2 ]
check "link: ... saying it cannot be read" grep -q 'PROG: cannot be read as a save file' run.err

(cd cwd && run_stream "$EDITOR" ../editor-link.out 'PROG\n\nFIN\n')
check "link: the editor does not open it" has_frame_with editor-link.out '! FILE UNREADABLE !'
check "link: ... nor show it" bash -c "! grep -q 'now loaded' editor-link.out"
check "link: ... and the file linked to is unchanged" unchanged outside/PROG.QXF prog.copy

# ---- A named pipe and a device at a save name --------------------------------------------------
mkdir odd
mkfifo odd/PIPE.QXF
specials=(PIPE)
if [[ $(id -u) == 0 ]] && mknod odd/DEV.QXF c 1 3 2>/dev/null; then specials+=(DEV); fi
input='\n1 1\n'
for name in "${specials[@]}"; do input+="SAV $name\nLOAD $name\n"; done
cd odd && run_stream "$CALC" ../odd.out "${input}FIN\n" && cd ..
check "pipe, device: the calculator ends at once (status 0)" [ "$status" = 0 ]
check "pipe, device: each SAV and LOAD shows the file error" \
  [ "$(grep -c '^!! FILE ERROR !!$' odd.out)" = $((2 * ${#specials[@]})) ]
check "pipe: still a named pipe" [ -p odd/PIPE.QXF ]
[[ -e odd/DEV.QXF ]] && check "device: still the device" [ -c odd/DEV.QXF ]

# ---- A file longer than one record -------------------------------------------------------------
mkdir long
make_record long/BIG.QXF "1 2 " "! "
printf 'tail' >>long/BIG.QXF
cp long/BIG.QXF big.copy
(cd long && run_stream "$CALC" ../long.out '\nLOAD BIG\nFIN\n')
check "long file: LOAD refuses it with its reason" has_frame_with long.out '!! FILE LONGER THAN 2042 BYTES !!'
(cd long && run_stream "$EDITOR" ../editor-long.out 'BIG\n\nFIN\n')
check "long file: the editor refuses it with its reason" \
  has_frame_with editor-long.out '! FILE LONGER THAN 2042 BYTES !'
status=0
(cd long && timeout 20 "$CALC" --run BIG </dev/null >../run-long.out 2>../run-long.err) || status=$?
check "long file: --run refuses it with status 2" [ "$status" = 2 ]
check "long file: ... saying why" grep -q 'BIG: longer than a save file of 2042 bytes' run-long.err
check "long file: unchanged, its tail kept" unchanged long/BIG.QXF big.copy

# ---- Control bytes reach standard error as '?' ------------------------------------------------
mkdir ctl
status=0
(cd ctl && timeout 20 "$CALC" -e '1 1' -e $'SAV A\x1b[2J' >../ctl.out 2>../ctl.err) || status=$?
check "control byte in a name: SAV refused with status 2" [ "$status" = 2 ]
check "... the name shown with '?'" grep -qF 'A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS: A?[2J' ctl.err
check "... no file made" only_entries ctl
status=0
(cd ctl && timeout 20 "$CALC" --run $'X\x07\x1b]0;T' </dev/null >../ctl-run.out 2>../ctl-run.err) || status=$?
check "control bytes in --run's name: status 2" [ "$status" = 2 ]
check "... the name shown with '?'" grep -qF 'X??]0;T: no such file, and no save name' ctl-run.err
status=0
timeout 20 "$CALC" $'--x\x1b[2J' </dev/null >ctl-arg.out 2>ctl-arg.err || status=$?
check "control bytes in an unknown option: status 2, shown with '?'" \
  [ "$status:$(head -n 1 ctl-arg.err)" = "2:quirnel3: unknown argument '--x?[2J'" ]
status=0
timeout 20 "$EDITOR" $'--y\a' </dev/null >ctl-editor.out 2>ctl-editor.err || status=$?
check "... of the editor too" [ "$status:$(head -n 1 ctl-editor.err)" = "2:plovan3: unknown argument '--y?'" ]
check "... no control byte on standard error" \
  [ -z "$(cat ctl-run.err ctl.err ctl-arg.err ctl-editor.err | LC_ALL=C tr -d '\n -~')" ]

# ---- A write stopped by a signal ---------------------------------------------------------------
# Each SAV writes a temporary file beside A.QXF and renames it; a signal that ends the program in
# the middle (SIGQUIT, which no mode catches) must wait for the rename or the removal.
mkdir sig
for ((i = 0; i < 3000; i++)); do echo "SAV A"; done >sig/lines
for delay in 0.05 0.2 0.4; do
  rm -f sig/A.QXF
  (cd sig && ulimit -c 0 && exec "$CALC" --batch lines >/dev/null 2>&1) &
  pid=$!
  poll_until 20 test -e sig/A.QXF
  sleep "$delay"
  kill -QUIT "$pid" 2>/dev/null
  wait "$pid"
  check "SIGQUIT $delay s into the saves: no temporary file left" only_entries sig lines A.QXF
done

finish
