#!/usr/bin/env bash
# terminal_test.sh PROBE: the terminal console in a real terminal. console_probe runs in a shell
# inside a tmux pane of 80x25; keys go in with send-keys and the screen comes back with
# capture-pane. Covers line editing, history, keys without a character, Ctrl-C, Ctrl-D, waits,
# stopping a long computation, resizes, the bytes a small change sends, and that the terminal is
# usable again after every way out (end, exit(), SIGTERM, SIGINT, SIGHUP, a crash).
set -uo pipefail
probe=$1
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }

source "$(dirname "$0")/../shell/tmux.sh"
source "$(dirname "$0")/../shell/process_state.sh"
work=$(mktemp -d)
tm() { tmux_ "$@"; }
trap 'tmux_stop; rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*"
  echo "---- screen ($(tm display -p -t t '#{pane_width}x#{pane_height}')):"
  screen | cat -A
  echo "----"
  failures=$((failures + 1))
}

screen() { screen_text; }
cursor() { pane_cursor; }
keys() { tmux_keys "$@"; }
line() { type_line "$1"; }

some_row_matches() { screen | grep -Eq -- "$1"; }
row_is() { [[ $(screen | sed -n "$1p") == "$2" ]]; }
screen_is() { [[ $(screen) == "$1" ]]; }
cursor_is() { [[ $(cursor) == "$1" ]]; }
# wait_for REGEX: a row of the screen comes to match.
wait_for() { tmux_wait_until some_row_matches "$1"; }
expect() { wait_for "$1" || fail "$2: no row matches /$1/"; }
# expect_row N TEXT CASE: row N (from 1) comes to be exactly TEXT.
expect_row() {
  tmux_wait_until row_is "$1" "$2" || fail "$3: row $1 is '$(screen | sed -n "$1p")', not '$2'"
}
# expect_screen TEXT CASE: the screen without its blank rows at the end comes to be TEXT.
expect_screen() { tmux_wait_until screen_is "$1" || fail "$2"; }
# expect_cursor X,Y CASE (counted from 0)
expect_cursor() {
  tmux_wait_until cursor_is "$1" || fail "$2: the cursor is at $(cursor), not $1"
}

# The probe runs under sh under the pane's shell.
probe_pid() { pgrep -n -P "$(pgrep -n -P "$(tm display -p -t t '#{pane_pid}')")"; }
# expect_busy CASE: the probe is seen computing.
expect_busy() { process_state_seen R probe_pid || fail "$1: the probe is not computing"; }
# expect_settled FILE CASE: within 5 s the file stops growing (the same size at three looks).
expect_settled() {
  local last=-1 same=0
  tmux_wait_until size_settled "$1" || fail "$2: $1 keeps growing"
}
size_settled() {  # the same size as at the last two looks (last and same: expect_settled's)
  local size
  size=$(stat -c %s "$1" 2>/dev/null || echo 0)
  if ((size == last && size > 0)); then
    same=$((same + 1))
  else
    same=0
  fi
  last=$size
  ((same >= 2))
}
# The milliseconds since the epoch.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts a shell in a fresh 80x25 session and the probe in it.
start() {
  tmux_start 80 25 || fail "the shell did not start"
  # Through sh, so that the exit code is shown also after a death by SIGINT (an interactive bash
  # would drop the rest of the command line).
  line "clear; sh -c '\"\$0\"; echo rc=\$?' $probe"
  expect '^CONSOLE PROBE$' "the probe shows its first screen"
  expect '^>$' "the probe prompts"
}

# After the probe ended: its exit code, and a terminal that works as before.
expect_restored() {  # expect_restored CODE CASE
  expect "^rc=$1\$" "$2: exit code $1"
  line "stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo|isig)\$' | tr '\n' ' '; echo END"
  expect '^icanon isig echo END$|^isig icanon echo END$' "$2: cooked mode with echo restored"
  line "echo usable-\$((6 * 7))"
  expect '^usable-42$' "$2: a command line works"
  screen | grep -q '^CONSOLE PROBE' && fail "$2: the program's screen is still shown"
}

# ---- Line editing -------------------------------------------------------------------------------
start
line "hello world"
expect '^LINE 11 \[hello world\]$' "a typed line"
keys -l "hello world"; keys Left Left Left Left Left BSpace; keys -l X; keys Home; keys -l Y
keys End; keys -l '!'; keys Enter
expect '^LINE 13 \[YhelloXworld!\]$' "Left, Backspace, Home, End"
keys -l abcdef; keys C-a Right Right C-k; keys -l Z; keys Enter
expect '^LINE 3 \[abZ\]$' "Ctrl-A and Ctrl-K"
keys -l abcdef; keys Left Left C-u C-e; keys -l g; keys Enter
expect '^LINE 3 \[efg\]$' "Ctrl-U and Ctrl-E"
keys -l abc; keys Home DC; keys Enter
expect '^LINE 2 \[bc\]$' "Delete"
keys -l ab; keys Left C-d; keys Enter
expect '^LINE 1 \[a\]$' "Ctrl-D within a line deletes"
keys -l a; keys F5 NPage PPage IC F12; keys -l b; keys Enter
expect '^LINE 2 \[ab\]$' "keys without a character are ignored in a line"

# ---- History ------------------------------------------------------------------------------------
line CLEAR
keys Up Up Up Enter
expect '^LINE 1 \[a\]$' "Up three times recalls the third line back"
keys -l typed; keys Up Up Down Down; keys Enter
expect '^LINE 5 \[typed\]$' "Down past the newest line gives back the line being typed"
keys -l $'3\t4'; keys Enter
expect '^LINE 3 \[3 4\]$' "a tab, typed or pasted, is a blank"

# ---- Keys ---------------------------------------------------------------------------------------
line CLEAR
line KEY; expect '^KEY\?' "a key read"; keys q; expect '^KEY\? KEY 113$' "a character key"
line KEY; keys Enter; expect '^KEY\? KEY 10$' "Enter as a key"
line KEY; keys F1; expect '^KEY\? KEY -1$' "a function key goes on as a key without a character"
line KEY; keys Left; expect '^KEY\? KEY -1$' "a cursor key"
line KEY; keys C-c; expect '^KEY\? INTERRUPT$' "Ctrl-C at a key read"
keys -l abc; keys C-c; keys -l xy; keys Enter
expect '^LINE 2 \[xy\]$' "Ctrl-C on a line holding text clears it"
keys C-c
expect '^> INTERRUPT$' "Ctrl-C on an empty line"
line PAUSE; keys -l abc; keys Escape; expect '^PAUSE STOPPED$' "Esc at a read that may be stopped"
line PAUSE; keys -l abc; keys C-c; expect '^PAUSE STOPPED$' "Ctrl-C at a read that may be stopped, with text"
line PAUSE; line "go"; expect '^PAUSE LINE 2 \[go\]$' "a read that may be stopped takes a line"
line BYTES; keys -l 'a'; keys Escape; keys -l 'b'; keys Enter
expect '^BYTES 61 62$' "Esc is ignored at an ordinary line read"

# ---- Characters beyond ASCII: Latin-1 goes in as one byte each, anything else rings the bell ----
line CLEAR
# The pane is not watched by any client, so tmux marks its window when the bell rings.
bell_rung() { [[ $(tm display -p -t t '#{window_bell_flag}') == 1 ]]; }
line BYTES; keys -l $'\xc3\xa9x'; keys Enter
expect '^BYTES e9 78$' "é goes in as one byte"
expect '^\?x$' "the line was shown with ? for the byte beyond ASCII"
bell_rung && fail "é rang the bell"
line BYTES; keys -l $'\xcf\x80\xc3\xbf\xe2\x82\xac'; keys Enter
expect '^BYTES ff$' "ÿ goes in as one byte; π and € do not"
tmux_wait_until bell_rung
bell_rung || fail "π and € did not ring the bell"

# ---- The line is shown where the program's cursor stands, and never wraps ----------------------
line CLEAR
line "MOVE 30 5"
keys -l abc
expect_row 5 "$(printf '%29s' '')> abc" "the line being typed stands at the cursor"
expect_cursor 34,4 "the terminal cursor follows the typing"
keys Left Left
expect_cursor 32,4 "the cursor moves left"
keys C-a C-k; keys -l "$(printf 'x%.0s' {1..59})y"
expect_row 5 "$(printf '%29s' '')> $(printf 'x%.0s' {1..47})y" "a long line shows its end on its row"
expect_row 6 "" "a long line does not wrap"
expect_cursor 79,4 "the cursor after a long line, in the last column"
for _ in {1..12}; do keys Left; done
expect_cursor 67,4 "the view stays while the cursor moves within it"
keys Home
expect_row 5 "$(printf '%29s' '')> $(printf 'x%.0s' {1..48})" "Home shows the start of the line"
expect_cursor 31,4 "the cursor at the start"
keys Enter
expect '^LINE 60 ' "the long line"
line "MAX 7"  # of the next line, "MAX 255" fits the limit
line abcdefghi
expect '^LINE 7 \[abcdefg\]$' "a line takes no character past its limit"
line "MAX 255"

# ---- Waits --------------------------------------------------------------------------------------
line CLEAR
started=$(now_ms)
line "WAIT 2500"
keys -l "typed ahead"; keys Enter
expect '^WAITED 2500$' "the wait ends"
waited=$(($(now_ms) - started))
((waited >= 2500)) || fail "a wait of 2500 ms ended after $waited ms"
expect '^LINE 11 \[typed ahead\]$' "keys typed during a wait are kept"

# ---- Stopping a long computation ---------------------------------------------------------------
line SPIN
expect_busy "SPIN"
keys Escape
expect '^STOPPED after [0-9]+ asks$' "Esc stops a long computation"
line CLEAR
line SPIN
expect_busy "SPIN again"
keys C-c
expect '^STOPPED after [0-9]+ asks$' "Ctrl-C stops a long computation"
expect_row 3 '>' "the prompt comes back after the stop"

# ---- Bytes sent for a small change --------------------------------------------------------------
line "STACK 5"
expect '^ 5\.0000000000E\+00' "a redraw like the calculator's"
tm pipe-pane -t t -o "cat > $work/sent"
line "STACK 6"
expect '^ 6\.0000000000E\+00' "a redraw with one more line"
expect_cursor 2,0 "the cursor after the prompt once the redraw is done"
expect_settled "$work/sent" "the bytes of the redraw"
tm pipe-pane -t t
sent=$(stat -c %s "$work/sent")
echo "bytes sent for typing 'STACK 6' and a redraw with one more line: $sent (a full repaint: 2000 cells)"
((sent < 500)) || fail "a redraw that adds one line sent $sent bytes"

# ---- Resizes ------------------------------------------------------------------------------------
line CLEAR
line "ROWS 30"
expect '^ROW 30$' "a screen that scrolled"
full=$(screen)
tm resize-window -t t -x 200 -y 60
expect_screen "$full" "200x60 shows the screen at the top left"
[[ -z $(screen | sed -n '26,60p' | tr -d ' \n') ]] || fail "200x60 leaves the rows below the screen blank"
tm resize-window -t t -x 40 -y 10
expect_row 9 '>' "40x10 keeps the cursor's row in view"
expect_row 10 'HIDDEN: ROWS 1-16, COLUMNS 41-80' "40x10 names on its last row what is out of view"
[[ $(screen | head -n 8) == "$(printf 'ROW %s\n' {23..30})" ]] || fail "40x10 shows the rows above the cursor"
keys -l "$(printf 'y%.0s' {1..45})"
expect_row 9 "$(printf 'y%.0s' {1..39})" "40x10 shows the long row up to the cursor"
keys C-u
line CLEAR
expect_row 1 '>' "40x10 follows the cursor back to the top"
tm resize-window -t t -x 80 -y 25
line "ROWS 30"
expect_screen "$full" "80x25 again shows the same screen as before the resizes"
# The wait is long enough for the check to come within it on a busy machine.
line "WAIT 8000"
tm resize-window -t t -x 50 -y 12
expect_row 11 '> WAIT 8000' "a resize during a wait redraws at once"
expect '^WAITED 8000$' "the wait goes on after the resize"
tm resize-window -t t -x 80 -y 25

# ---- Every way out restores the terminal ---------------------------------------------------------
keys C-d
expect_restored 0 "Ctrl-D on an empty line"

for signal in TERM INT HUP; do
  start
  line "ROWS 3"
  expect '^ROW 3$' "SIG$signal: the probe is running"
  kill -s "$signal" "$(probe_pid)"
  code=$((128 + $(kill -l "$signal")))
  expect_restored "$code" "SIG$signal"
done

start
line CRASH
expect_restored 139 "a crash (SIGSEGV)"

start
line EXIT
expect_restored 0 "exit()"

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "all terminal checks passed"
