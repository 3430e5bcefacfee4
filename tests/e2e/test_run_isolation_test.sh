#!/usr/bin/env bash
# Tests, benchmarks and the test script leave the user alone. A user has a kept session and a
# history of their own in HOME (XDG_STATE_HOME unset) and a tmux server of their own in their tmux
# folder (TMUX_TMPDIR). Then, each piece on its own:
#   - a shell test as CTest runs it (run_in_scratch.sh) starts the calculator in a terminal under
#     tmux, where a calculator that reached the user's HOME would replace the kept session and add
#     to the history;
#   - the benchmarks' smoke run of the calculator (run_calc_bench.sh --smoke) does the same;
#   - every test CTest knows runs through run_in_scratch.sh, or with a HOME and an XDG_STATE_HOME
#     of its own;
# and afterwards the user's files, the tmux folder and its server are as they were, and no socket
# or socket folder of theirs is left behind.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
require_tmux
command -v jq >/dev/null || { echo "SKIP: jq is not installed"; exit 77; }

user=$PWD/user
user_tmux=$(mktemp -d "${TMPDIR:-/tmp}/qx-user-tmux.XXXXXX")
trap 'tmux_stop; TMUX_TMPDIR=$user_tmux tmux kill-server 2>/dev/null; rm -rf "$user_tmux"' EXIT
mkdir -p "$user"
# as_user COMMAND...: COMMAND with the user's environment.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
as_user() { env -u XDG_STATE_HOME HOME="$user" TMUX_TMPDIR="$user_tmux" "$@"; }

# The user's own kept session and history, made by the calculator itself.
tmux_start 80 25 "env -u XDG_STATE_HOME HOME=$user $CALC"
tmux_wait_for "PRESS ANY KEY" && tmux_keys x
tmux_wait_for 'ENTER CMPLX NO.OR ORDER'
type_line "7 8"
type_line FIN
poll_until 30 test -s "$user/.local/state/quirnel3/history"
tmux_stop
check "the user has a kept session" test -s "$user/.local/state/quirnel3/session"
as_user tmux -f /dev/null new-session -d -s own 'sleep 600'

# What is compared: every file of the user's with its bytes, size, mode and time, and the names in
# the tmux folder.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
snapshot() {
  (cd "$user" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
  find "$user_tmux" -printf '%P\n' | sort
}
before=$(snapshot)
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
left_alone() {  # left_alone WHAT
  local after
  after=$(snapshot)
  check "$1: the user's files and tmux folder are as they were" test "$before" == "$after"
  [[ $before == "$after" ]] || diff <(echo "$before") <(echo "$after") >&2
  check "$1: the user's tmux server still runs" as_user tmux has-session -t own
}

# ---- A shell test as CTest runs it --------------------------------------------------------------
cat >inner_test.sh <<EOF
source "$SOURCE/tests/shell/tmux.sh"
echo "\$TMUX_TMPDIR" >"$PWD/inner-sockets.txt"
tmux_start 80 25 "$CALC"
tmux_wait_for "PRESS ANY KEY" && tmux_keys x
tmux_wait_for 'ENTER CMPLX NO.OR ORDER'
type_line "5 6"
type_line FIN
poll_until 30 test -s "\$HOME/.local/state/quirnel3/session"
EOF
as_user bash "$SOURCE/tests/e2e/run_in_scratch.sh" "$PWD/inner" "$PWD/inner_test.sh" >inner.log 2>&1
check "a shell test: it ran, its calculator keeping a session in its own home" \
  test -s inner.home/.local/state/quirnel3/session
check "a shell test: its tmux socket folder is gone" test ! -e "$(cat inner-sockets.txt)"
check "a shell test: its tmux folder was not the user's" test "$(cat inner-sockets.txt)" != "$user_tmux"
left_alone "a shell test"

# ---- The benchmarks' smoke run -----------------------------------------------------------------
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
bench_smoke() { as_user bash "$SOURCE/bench/calc/run_calc_bench.sh" --smoke "$BUILD" >bench.log 2>&1; }
check "the benchmarks' smoke run passes" bench_smoke
left_alone "the benchmarks' smoke run"

# ---- Every test CTest knows has a home of its own -----------------------------------------------
ctest --test-dir "$BUILD" --show-only=json-v1 2>/dev/null | jq -r '.tests[] |
  select((.command | any(test("run_in_scratch\\.sh$"))) or
         ((.properties | map(select(.name == "ENVIRONMENT")) | .[0].value // [] | any(startswith("HOME=")))
          and (.properties | map(select(.name == "ENVIRONMENT_MODIFICATION")) | .[0].value // []
               | any(startswith("XDG_STATE_HOME=set:")))) | not) | .name' >unhomed.txt
check "every test has a home of its own (unhomed.txt lists those that have not)" test ! -s unhomed.txt
head -n 5 unhomed.txt >&2

finish
