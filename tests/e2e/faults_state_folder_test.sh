#!/usr/bin/env bash
# The calculator's private state folder and its line history, on a real terminal (tmux): a link
# planted in the history's place or at the folder, a folder of another user or one that others may
# write, a folder or a named pipe at the history's path are each refused in one line on standard
# error, and what they lead to is byte for byte unchanged; a history longer than the calculator
# holds gives its newest lines; two calculators open at once both keep their lines.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC"
require_tmux
trap 'tmux_stop' EXIT

prompt='ENTER CMPLX NO.OR ORDER ("H" FOR HELP)'
lines_of() { [[ -f $1 ]] && wc -l <"$1" || echo none; }

# session STATE LINE...: a calculator with XDG_STATE_HOME=STATE types the lines, then FIN;
# standard error goes to STATE.err. Fails unless it ends with exit code 0.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
session() {
  local state=$1 line
  shift
  tmux_start 80 25
  type_line "clear; XDG_STATE_HOME=$PWD/$state $CALC 2>$PWD/$state.err; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" && tmux_keys x && tmux_wait_for "$prompt" || return 1
  for line in "$@"; do type_line "$line"; done
  type_line FIN
  tmux_wait_for "EXIT=0"
}
# refused STATE WHAT: one line on standard error, saying WHAT.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
refused() {
  if [[ $(lines_of "$1.err") != 1 ]] || ! grep -qF -- "$2" "$1.err"; then
    echo "standard error of $1: $(cat "$1.err")" >&2
    return 1
  fi
}

seq -f 'OUTSIDE %g' 1 2000 >precious
cp precious precious.copy

# ---- A link in the history's place -------------------------------------------------------------
mkdir -p linked/quirnel3 && chmod 700 linked/quirnel3
ln -s ../../precious linked/quirnel3/history
check "history a link: the session runs" session linked "1 2"
check "... refused in one line" refused linked 'history is refused: it is a symbolic link'
check "... the file it leads to unchanged" cmp -s precious precious.copy
check "... the link left as it is" [ -L linked/quirnel3/history ]

# ---- The folder itself a link, another user's, or open to others -----------------------------
mkdir -p elsewhere/quirnel3 && chmod 700 elsewhere/quirnel3
cp precious elsewhere/quirnel3/history
mkdir folder-link && ln -s ../elsewhere/quirnel3 folder-link/quirnel3
check "folder a link: the session runs" session folder-link "1 2"
check "... refused in one line" refused folder-link 'quirnel3: it is a symbolic link'
check "... the history behind it unchanged" cmp -s elsewhere/quirnel3/history precious.copy

mkdir -p open/quirnel3 && chmod 777 open/quirnel3 && cp precious open/quirnel3/history
check "folder writable by others: the session runs" session open "1 2"
check "... refused in one line" refused open 'quirnel3: it may be written by others'
check "... its history unchanged" cmp -s open/quirnel3/history precious.copy

if [[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1; then
  mkdir -p foreign/quirnel3 && chmod 700 foreign/quirnel3 && cp precious foreign/quirnel3/history
  chown -R nobody foreign/quirnel3
  check "folder of another user: the session runs" session foreign "1 2"
  check "... refused in one line" refused foreign 'quirnel3: it belongs to another user'
  check "... its history unchanged" cmp -s foreign/quirnel3/history precious.copy
fi

# ---- Something else at the history's path ------------------------------------------------------
mkdir -p dir/quirnel3/history && chmod 700 dir/quirnel3
check "history a folder: the session runs" session dir "1 2"
check "... reported as a folder" refused dir 'history is refused: it is a folder'
mkdir -p fifo/quirnel3 && chmod 700 fifo/quirnel3 && mkfifo fifo/quirnel3/history
check "history a named pipe: the session runs" session fifo "1 2"
check "... reported as a named pipe" refused fifo 'history is refused: it is a named pipe'
check "... still a named pipe" [ -p fifo/quirnel3/history ]

# ---- A history longer than the calculator holds ------------------------------------------------
mkdir -p long/quirnel3 && chmod 700 long/quirnel3
seq -f 'L%g ................................' 1 5000 >long/quirnel3/history
check "a history of 5000 lines, more than its buffer holds: the session runs" session long "1 2"
check "... it keeps the newest 500, this session's last" \
  [ "$(lines_of long/quirnel3/history):$(head -n 1 long/quirnel3/history | cut -d' ' -f1):$(tail -n 2 long/quirnel3/history | tr '\n' '|')" \
    = '500:L4503:1 2|FIN|' ]
check "... no error output" [ ! -s long.err ]

# ---- Two calculators open at once --------------------------------------------------------------
# Both start before either ends; each adds its own lines to what the file holds when it ends.
mkdir -p both/quirnel3 && chmod 700 both/quirnel3 && printf 'EARLIER\n' >both/quirnel3/history
# Two sessions of one tmux server, t and u, each running a calculator in a shell of its own; every
# target names its session in full ("t:"), never left to tmux's search of window names.
tmux_start 80 25
tmux_ new-session -d -s u -x 80 -y 25 \
  "env -i PATH=$PATH HOME=$PWD TERM=screen PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile"
# shellcheck disable=SC2317  # run through tmux_wait_until, which shellcheck does not follow
window_shows() { tmux_ capture-pane -p -t "$1:" | grep -qF -- "$2"; }
check "at once: the second shell is ready" tmux_wait_until window_shows u '$'
for w in t u; do
  tmux_ send-keys -t "$w:" -l -- "clear; XDG_STATE_HOME=$PWD/both $CALC 2>>$PWD/both.err; echo EXIT=\$?"
  tmux_ send-keys -t "$w:" Enter
done
for w in t u; do
  check "at once: calculator $w shows its title screen" tmux_wait_until window_shows "$w" "PRESS ANY KEY"
  tmux_ send-keys -t "$w:" x
  check "at once: calculator $w shows its prompt" tmux_wait_until window_shows "$w" "$prompt"
done
tmux_ send-keys -t t: -l -- "1 10" && tmux_ send-keys -t t: Enter
tmux_ send-keys -t u: -l -- "2 20" && tmux_ send-keys -t u: Enter
for w in t u; do
  tmux_ send-keys -t "$w:" -l -- FIN && tmux_ send-keys -t "$w:" Enter
  check "at once: calculator $w ends with exit code 0" tmux_wait_until window_shows "$w" "EXIT=0"
done
check "at once: the history holds the earlier line and both sessions' lines" \
  [ "$(tr '\n' '|' <both/quirnel3/history)" = 'EARLIER|1 10|FIN|2 20|FIN|' ]
check "at once: no error output" [ ! -s both.err ]

finish
