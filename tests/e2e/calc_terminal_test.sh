#!/usr/bin/env bash
# calc_terminal_test.sh BUILD SOURCE: quirnel3 in a real terminal, a tmux pane of 80x25. Keys go
# in with send-keys, the screen comes back with capture-pane: the title and the first prompt, a
# computation, a failure message and its wait, line editing, resizes, Esc stopping an endless
# replay, and FIN and Ctrl-C ending with exit code 0 and the terminal restored.
set -uo pipefail
CALC=$1/quirnel3
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }

source "$(dirname "$0")/../shell/tmux.sh"
source "$(dirname "$0")/../shell/process_state.sh"
tm() { tmux_ "$@"; }
trap 'tmux_stop' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  screen | sed 's/^/  | /' >&2
  failures=$((failures + 1))
}
screen() { screen_text; }
cursor() { pane_cursor; }
keys() { tmux_keys "$@"; }
line() { type_line "$1"; }

row_reads() { [[ $(screen_row "$1") == "$2" ]]; }
some_row_matches() { screen | grep -Eq -- "$1"; }
screen_reads() { [[ $(screen) == "$1" ]]; }
# expect_row N TEXT WHAT: row N of the pane comes to read TEXT (trailing blanks dropped).
expect_row() { tmux_wait_until row_reads "$1" "$2" || fail "$3: row $1 is '$(screen_row "$1")', not '$2'"; }
# expect REGEX WHAT: some row comes to match.
expect() { tmux_wait_until some_row_matches "$1" || fail "$2: no row matches /$1/"; }
# expect_screen TEXT WHAT: the whole pane comes to read TEXT.
expect_screen() { tmux_wait_until screen_reads "$1" || fail "$2"; }
calc_pid() { pane_program_pid quirnel3; }
# expect_state R|S WHAT: the calculator is seen computing (R) or waiting (S).
expect_state() {
  process_state_seen "$1" calc_pid || fail "$2: the calculator's process is not in state $1"
}

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'

# Starts the calculator from a shell in a fresh 80x25 pane and passes its title screen.
start() {
  # The calculator's line history goes to the scratch folder, never to the real home. No kept
  # session is offered (calc_kept_session_test.sh): the title is the bare one.
  tmux_start 80 25 || fail "the shell starts"
  line "clear; QUIRNEL3_SESSION=off $CALC; echo \"rc=\$?\""
  expect_row 1 '          QUIRNEL3--- A CALCULATOR FOR COMPLEX NUMBERS' "the title screen"
  expect_row 4 'PRESS ANY KEY' "the title waits for a key"
  keys x
  expect_row 1 "$prompt" "the first prompt after a key"
}
# After the calculator ended: its exit code, and a shell that works in cooked mode again.
expect_restored() {  # expect_restored WHAT
  expect '^rc=0$' "$1: exit code 0"
  line "stty -a | tr ' ;' '\n\n' | grep -cE '^(icanon|echo|isig)\$'"
  expect '^3$' "$1: cooked mode with echo"
  screen | grep -q 'ENTER CMPLX NO' && fail "$1: the calculator's screen is left behind"
}

# Writes NAME with the 2042-byte record of the program "ONE ", "CLR ", "RPT", "! ", which
# starts itself again forever ("RPT" without its blank is no replay step, so it restarts).
write_loop_file() {
  {
    printf '\x04ONE \0\0\0\0\0\0\0\0'
    printf '\x04CLR \0\0\0\0\0\0\0\0'
    printf '\x03RPT\0\0\0\0\0\0\0\0\0'
    printf '\x02! \0\0\0\0\0\0\0\0\0\0'
    head -c $((2042 - 4 * 13)) /dev/zero
  } >"$1"
}

# ---- Start, a computation, line editing --------------------------------------------------------
start
[[ $(cursor) == "41,0" ]] || fail "the cursor stands after the prompt, not at $(cursor)"
for r in $(seq 2 25); do [[ -z $(screen | sed -n "${r}p" | tr -d ' ') ]] || fail "row $r is empty at start"; done
line "3 4"
expect_row 3 ' 3.0000000000E+00 4.0000000000E+00' "3 4 pushed"
keys -l "1 5"; keys BSpace; keys -l "2"; keys Enter
expect_row 3 ' 1.0000000000E+00 2.0000000000E+00' "a line edited with Backspace"
line "*"
expect_row 3 '-5.0000000000E+00 1.0000000000E+01' "(3+4i)(1+2i)"
expect_row 4 '' "one entry left"
keys -l "sqr"; keys Left Left Left; keys -l "X"; keys C-a; keys C-k; keys Up Up; keys Enter
expect_row 3 ' 1.0000000000E+00 2.0000000000E+00' "Up Up recalls the line before the last"
expect_row 4 '-5.0000000000E+00 1.0000000000E+01' "the recalled line pushes above the product"
line "CLR"
expect_row 4 '' "CLR drops it again"

# ---- A failure message stays for its wait, then the screen comes back ------------------------
line "LOAD NOFILE"
expect_row 1 '!! FILE NOT FOUND !!' "LOAD of a missing file"
expect_row 1 "$prompt" "the prompt after the wait"
expect_row 3 '-5.0000000000E+00 1.0000000000E+01' "the stack after the failure"

# ---- Resizes ------------------------------------------------------------------------------------
line "7 0"
line "STO POLAR"
expect_row 24 ' 7.0000000000E+00 0.0000000000E+00     POLAR' "a labeled store on row 24"
full=$(screen)
tm resize-window -t t -x 40 -y 12
expect_row 1 "${prompt:0:38}" "40x12 shows the top rows (the cursor is on row 1)"
expect_row 3 ' 7.0000000000E+00 0.0000000000E+00' "40x12 cuts rows to 40 columns"
expect_row 12 'HIDDEN: ROWS 12-25, COLUMNS 41-80' "40x12 says on its last row what is out of view"
line "H"
expect_row 11 'PRESS ANY KEY' "40x12 follows the cursor down to row 25 of help page 1"
expect_row 10 'THEY ARE ACTIVE WHEN LABELED AND LOADED' "40x12 shows the rows above the cursor"
expect_row 12 'HIDDEN: ROWS 1-14, COLUMNS 41-80' "40x12 says which rows are above the view"
keys x
expect_row 11 'PRESS ANY KEY' "help page 2 (cursor on row 23) shows rows 13 to 23, ending at the cursor"
expect_row 1 'A SEQUENCE OF UP TO 50 COMMANDS.TO USE E' "help page 2 shows its row 13 at the top"
expect_row 12 'HIDDEN: ROWS 1-12, 24-25, COLUMNS 41-80' "40x12 names the rows above and below the view"
keys x
keys x
expect_row 1 "${prompt:0:38}" "the main screen after the help"
tm resize-window -t t -x 120 -y 40
expect_row 24 ' 7.0000000000E+00 0.0000000000E+00     POLAR' "120x40 shows the screen at the top left"
[[ -z $(screen | sed -n '26,40p' | tr -d ' \n') ]] || fail "120x40 leaves the rows below the screen blank"
tm resize-window -t t -x 80 -y 25
expect_screen "$full" "80x25 again shows the screen as before the resizes"
line "PI"
expect_row 3 ' 3.1415926536E+00 0.0000000000E+00' "the calculator goes on after the resizes"

# ---- Esc or Ctrl-C stops a replay that restarts itself forever --------------------------------
write_loop_file LOOP.QXF
line "LOAD LOOP"
line "RPT"
expect_state R "the replay runs"
keys Escape
expect_state S "Esc stops the replay"
line "ACLR"
expect_row 3 '' "after Esc the calculator reads lines again"
expect_row 1 "$prompt" "Esc ends the replay at the normal prompt"
line "RPT"
expect_state R "the replay runs again"
keys C-c
expect_state S "Ctrl-C stops the replay"
line "I"
expect_row 3 ' 0.0000000000E+00 1.0000000000E+00' "Ctrl-C in a replay stops it and does not end the calculator"

# ---- FIN, and Ctrl-C at the prompt, end with exit code 0 -------------------------------------------
line "FIN"
expect_restored "FIN"
start
keys C-c
expect_restored "Ctrl-C at the prompt"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
