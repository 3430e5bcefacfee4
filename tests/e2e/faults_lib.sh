# Helpers of the fault tests (sourced; not a test itself). The tests run in a scratch folder with
# BUILD and SOURCE set from their two arguments.
#
# Stream mode: a program whose standard input is not a terminal writes, before every read and
# every timed wait, the screen as a frame: 25 rows, then a line holding only a form feed.

# shellcheck shell=bash
set -uo pipefail
# shellcheck disable=SC2034  # BUILD, SOURCE, CALC, EDITOR: for the tests that source this file
BUILD=$1 SOURCE=$2 CALC=$1/quirnel3 EDITOR=$1/plovan3
FF=$'\f'
failures=0
source "$(dirname "${BASH_SOURCE[0]}")/../shell/process_state.sh"

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
# check DESCRIPTION COMMAND...: runs the command, counts a failure when it does not succeed.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
  if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
require_tmux() { command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }; }
require_programs() {
  for p in "$@"; do
    [[ -x $p ]] || { echo "SKIP: $p is not built"; exit 77; }
  done
}

# ---- Stream sessions ---------------------------------------------------------------------------

# run_stream PROGRAM OUT INPUT: feeds INPUT (a printf-ready text) to PROGRAM, frames to OUT;
# sets `status` to the exit code (124 when the program did not end within 20 s).
run_stream() {
  local program=$1 out=$2 input=$3
  status=0
  # shellcheck disable=SC2059  # INPUT is a printf format by design
  printf "$input" >"$out.in"
  timeout 20 "$program" <"$out.in" >"$out" 2>"$out.err" || status=$?
}

frame_count() { grep -c "^$FF\$" "$1"; }
# frame N OUT: the rows of frame N (1-based); frame -1 is the last one.
frame() {
  local n=$1 out=$2
  if [[ $n -lt 0 ]]; then n=$(($(frame_count "$out") + n + 1)); fi
  awk -v n="$n" -v ff="$FF" '$0 == ff { k++; next } k == n - 1 { print }' "$out"
}
# has_frame_with OUT TEXT: some frame holds TEXT.
has_frame_with() { grep -qF -- "$2" "$1"; }
# frames_fit OUT: every frame has 25 rows, each of at most 80 bytes.
frames_fit() {
  LC_ALL=C awk -v ff="$FF" '
    $0 == ff { if (rows != 25) { printf "frame %d has %d rows\n", frames + 1, rows; bad = 1 }
               frames++; rows = 0; next }
    { rows++; if (length($0) > 80) { printf "frame %d row %d has %d bytes\n", frames + 1, rows, length($0); bad = 1 } }
    END { exit bad }' "$1"
}

# A session whose lines are sent one by one, each after the program has shown a given number of
# frames, so that a test can act on the files while the program waits for its input.
#   session_start PROGRAM OUT [FOLDER]; session_step TEXT ...; session_end (sets `status`)
session_start() {  # session_start PROGRAM OUT [FOLDER the program works in]
  session_out=$2
  rm -f "$PWD/session.in" && mkfifo "$PWD/session.in"
  (cd "${3:-.}" && exec timeout 60 "$1" <"$OLDPWD/session.in" >"$session_out" 2>"$session_out.err") &
  session_pid=$!
  exec 7>session.in
}
session_send() { printf '%s\n' "$1" >&7; }
frames_shown() { [[ $(frame_count "$session_out") -ge $1 ]]; }
session_wait_frames() {
  poll_until 30 frames_shown "$1" && return 0
  echo "timed out waiting for frame $1" >&2
  return 1
}
# Sends a line once the program waits for its next read (one more frame shown).
session_step() {
  local n
  n=$(frame_count "$session_out")
  session_send "$1"
  session_wait_frames $((n + 1))
}
# shellcheck disable=SC2034  # status: the tests read it
session_end() {
  exec 7>&-
  status=0
  wait "$session_pid" || status=$?
}

# ---- Save files --------------------------------------------------------------------------------

# make_record FILE STEP...: a 2042-byte record whose steps are the given texts (the end step
# included only when given), every store zero, every label empty.
make_record() {
  local file=$1
  shift
  perl -e '
    my $r = "\0" x 2042;
    my $s = 0;
    for my $t (@ARGV) { substr($r, 13 * $s++, 1 + length $t) = chr(length $t) . $t; }
    print $r;' -- "$@" >"$file"
}
# random_bytes FILE COUNT SEED: reproducible pseudo-random bytes.
random_bytes() {
  perl -e 'srand($ARGV[1]); print join "", map { chr int rand 256 } 1 .. $ARGV[0]' "$2" "$3" >"$1"
}

# ---- Terminal sessions under tmux --------------------------------------------------------------
# Each session uses a tmux server of its own; the pane runs a plain shell in which the programs
# start (tests/shell/tmux.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../shell/tmux.sh"
# The shell of the pane is usable again and its terminal is in cooked mode with echo.
shell_restored() {
  tmux_ send-keys -t t C-u
  type_line "clear; echo shell-alive-\$((40+2)); echo MODES: \$(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo)')"
  tmux_wait_for "shell-alive-42" || return 1
  tmux_wait_for "MODES:" || return 1
  local modes
  modes=$(screen_text | grep '^MODES:' | tail -n 1)
  [[ $modes == *"icanon echo"* && $modes != *"-icanon"* && $modes != *"-echo "* ]] || {
    echo "terminal modes after the program: $modes" >&2
    return 1
  }
}
