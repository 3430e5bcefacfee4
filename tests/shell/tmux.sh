# shellcheck shell=bash
# Sourced by the tests in a real terminal: a tmux pane that they type into and read back.
# Each session gets a server of its own on a fresh socket (a server that is just exiting refuses
# new sessions), ended by tmux_stop; the session is named t. Every wait for the pane goes through
# tmux_wait_until, one limit for all: generous, since a busy machine may be slow to draw.
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

tmux_wait_seconds=30
tmux_sessions=0
tmux_socket="qx-$$-0"
tmux_() { tmux -L "$tmux_socket" -f /dev/null "$@"; }
tmux_stop() { tmux_ kill-server 2>/dev/null || true; }

# tmux_start COLUMNS ROWS [COMMAND]: a fresh pane of that size running COMMAND, by default a plain
# shell (prompt "$ ", HOME and the programs' state folder in the working folder, TERM=screen, no
# history file, a sanitizer build's report settings kept), once it shows its prompt.
tmux_start() {
  local columns=$1 rows=$2 command=${3:-}
  tmux_stop
  tmux_sessions=$((tmux_sessions + 1))
  tmux_socket="qx-$$-$tmux_sessions"
  if [[ -z $command ]]; then
    local keep=()
    [[ -n ${ASAN_OPTIONS:-} ]] && keep+=("ASAN_OPTIONS=$ASAN_OPTIONS")
    [[ -n ${UBSAN_OPTIONS:-} ]] && keep+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
    command="env -i PATH=$PATH HOME=$PWD XDG_STATE_HOME=$PWD/state TERM=screen PS1='$ '"
    command+=" HISTFILE=/dev/null ${keep[*]} bash --norc --noprofile"
  fi
  tmux_ new-session -d -s t -x "$columns" -y "$rows" "$command" || return 1
  tmux_ set-option -g status off >/dev/null
  tmux_ set-option -t t window-size manual 2>/dev/null || true
  tmux_ resize-window -t t -x "$columns" -y "$rows" 2>/dev/null || true
  [[ -n ${3:-} ]] || tmux_wait_for '$'
}

screen_text() { tmux_ capture-pane -p -t t; }
# screen_row N: row N (from 1) of the pane, without its trailing blanks.
screen_row() { screen_text | sed -n "$1{s/ *\$//;p}"; }
pane_cursor() { tmux_ display -p -t t '#{cursor_x},#{cursor_y}'; }
tmux_keys() { tmux_ send-keys -t t "$@"; }
# type_line TEXT: types TEXT literally, then Enter.
type_line() { tmux_ send-keys -t t -l -- "$1"; tmux_ send-keys -t t Enter; }
# pane_program_pid NAME: the id of the program NAME started by the pane's shell (or the pane's
# own command when it is NAME).
pane_program_pid() {
  local shell
  shell=$(tmux_ display-message -p -t t '#{pane_pid}')
  { pgrep -P "$shell" -x "$1" || pgrep -x "$1" | grep -xF "$shell"; } | head -n 1
}

# tmux_wait_until COMMAND...: COMMAND succeeds within the limit (status 1 otherwise).
tmux_wait_until() { poll_until "$tmux_wait_seconds" "$@"; }
pane_shows() { screen_text | grep -qF -- "$1"; }
# tmux_wait_for TEXT: some row of the pane holds TEXT; on a timeout the pane goes to stderr.
tmux_wait_for() {
  tmux_wait_until pane_shows "$1" && return 0
  echo "--- pane, waiting for: $1" >&2
  screen_text >&2
  return 1
}
