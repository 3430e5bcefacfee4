#!/usr/bin/env bash
# The calculator's private state folder and its line history, on a real terminal (tmux): a link
# planted in the history's place or at the folder, a folder of another user or one that others may
# write, a folder or a named pipe at the history's path are each refused in one line on standard
# error, and what they lead to is byte for byte unchanged; a history longer than the calculator
# holds gives its newest lines; two calculators open at once both keep their lines. Each problem
# is said once, however many there are: two at once, a home folder unset, empty or relative, a
# full file system, a lock that another process holds (waited for a bounded time); old
# temporaries of killed writes are removed, new ones and others' files left alone.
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

# ---- Every problem said, one line each ---------------------------------------------------------
# sessionenv ENV STATE LINE...: as session, with the environment given (env arguments) instead of
# XDG_STATE_HOME=STATE; the title screen's text in STATE.title.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
sessionenv() {
  local environment=$1 state=$2 line
  shift 2
  tmux_start 80 25
  type_line "clear; env $environment $CALC 2>$PWD/$state.err; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" || return 1
  screen_text >"$state.title"
  tmux_keys x && tmux_wait_for "$prompt" || return 1
  for line in "$@"; do type_line "$line"; done
  type_line FIN
  tmux_wait_for "EXIT=0"
}
# said STATE TEXT...: standard error holds exactly these lines, in this order.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
said() {
  local state=$1
  shift
  [[ $(cat "$state.err") == "$(printf '%s\n' "$@")" ]] && return 0
  echo "standard error of $state: $(cat "$state.err")" >&2
  return 1
}
# titled STATE TEXT: the title screen showed TEXT.
# shellcheck disable=SC2317  # run through check, which shellcheck does not follow
titled() { grep -qF -- "$2" "$1.title"; }

mkdir -p two/quirnel3/session && chmod 700 two/quirnel3
ln -s ../../precious two/quirnel3/history
check "history a link and session a folder: the session runs" session two "1 2"
check "... both are said, one line each" said two \
  "quirnel3: the line history in $PWD/two/quirnel3/history is refused: it is a symbolic link" \
  "quirnel3: the kept session in $PWD/two/quirnel3/session is refused: it is a folder" \
  "quirnel3: the kept session was not kept in $PWD/two/quirnel3/session: it is a folder"
check "... the file the link leads to unchanged" cmp -s precious precious.copy
check "... the title screen said both" sessionenv "XDG_STATE_HOME=$PWD/two" two "1 2"
check "... the history's line" titled two "THE LINE HISTORY IS NOT KEPT (SEE AFTER THE SESSION)"
check "... the session's line" titled two "THE KEPT SESSION CANNOT BE USED (SEE AFTER THE SESSION)"

nothing_kept="NOTHING IS KEPT FOR THE NEXT SESSION (SEE AFTER THE SESSION)"
while IFS='|' read -r name environment why; do
  check "HOME $name: the session runs" sessionenv "-u XDG_STATE_HOME $environment" "home-$name" "1 2"
  check "... said in one line" said "home-$name" "quirnel3: nothing is kept for the next session: $why"
  check "... and on the title screen" titled "home-$name" "$nothing_kept"
done <<'CASES'
unset|-u HOME|HOME is unset
empty|HOME=|HOME is empty
relative|HOME=some/where|HOME is not an absolute path: some/where
CASES
check "HOME relative: no folder made where it points" [ ! -e some ]

# ---- A lock held by another process ------------------------------------------------------------
mkdir -p locked/quirnel3 && chmod 700 locked/quirnel3 && printf 'EARLIER\n' >locked/quirnel3/history
: >locked/quirnel3/history.lock
# One process holds the lock (flock(1) would leave its child holding it when it is killed).
perl -e 'use Fcntl ":flock"; open my $f, ">>", $ARGV[0] or die; flock $f, LOCK_EX; sleep 300' \
  locked/quirnel3/history.lock >/dev/null 2>&1 &
holder=$!
# shellcheck disable=SC2317  # run through poll_until, which shellcheck does not follow
lock_held() { ! flock -n locked/quirnel3/history.lock true; }
check "the lock is held by another process" poll_until 30 lock_held
started=$EPOCHSECONDS
check "a held lock: the calculator still ends" session locked "3 4"
check "... within some seconds" [ $((EPOCHSECONDS - started)) -lt 20 ]
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
check "... says the history was not written" said locked \
  "quirnel3: the line history was not written: $PWD/locked/quirnel3/history.lock was held by another process for 2 seconds"
check "... the history as it was" [ "$(cat locked/quirnel3/history)" = EARLIER ]
check "... the session kept all the same" test -s locked/quirnel3/session

# ---- Temporaries left by killed writes ---------------------------------------------------------
mkdir -p temps/quirnel3 && chmod 700 temps/quirnel3
for name in .session.Old123 .history.OLD456 .session.new789 .session.toolong1 notours.abc123; do
  echo left >"temps/quirnel3/$name"
done
touch -d '2 hours ago' temps/quirnel3/{.session.Old123,.history.OLD456,.session.toolong1,notours.abc123}
ln -s ../../precious temps/quirnel3/.history.Link12
check "old temporaries: the session runs" session temps "1 2"
check "... the old temporaries of the folder's files are gone" \
  [ ! -e temps/quirnel3/.session.Old123 -a ! -e temps/quirnel3/.history.OLD456 ]
check "... a new one, another name, a link are left" \
  [ -e temps/quirnel3/.session.new789 -a -e temps/quirnel3/.session.toolong1 \
    -a -e temps/quirnel3/notours.abc123 -a -L temps/quirnel3/.history.Link12 ]
check "... the file the link leads to unchanged" cmp -s precious precious.copy

# ---- A folder the user may not write, as an unprivileged user -------------------------------
# A damaged session there can be neither set aside nor replaced: it is left as it is, said so,
# and the history that cannot be written is said too.
# The calculator and its terminal module must be within the unprivileged user's reach: a checkout
# in a folder only its owner may enter (as mktemp -d makes) leaves this part out.
reachable_as_nobody() {
  setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups \
    test -x "$CALC" -a -r "$BUILD/console/quirnel3-terminal.so"
}
if [[ $(id -u) == 0 ]] && nobody=$(id -u nobody 2>/dev/null) && command -v setpriv >/dev/null &&
  ! reachable_as_nobody; then
  echo "SKIP part: the user nobody cannot reach $CALC, so the folder it may not write is not tried"
elif [[ $(id -u) == 0 ]] && nobody=$(id -u nobody 2>/dev/null) && command -v setpriv >/dev/null; then
  place=$(mktemp -d /tmp/qx-state.XXXXXX)
  mkdir -p "$place/quirnel3" && printf 'not a session\n' >"$place/quirnel3/session"
  printf 'EARLIER\n' >"$place/quirnel3/history"
  chown -R "$nobody" "$place/quirnel3" && chmod 755 "$place" && chmod 500 "$place/quirnel3"
  as_nobody="setpriv --reuid=$nobody --regid=$(id -g nobody) --clear-groups"
  check "a folder it may not write: the session runs" sessionenv \
    "XDG_STATE_HOME=$place $as_nobody" readonly "1 2"
  check "... the title says the session is left as it is" titled readonly \
    "THE KEPT SESSION CANNOT BE READ; IT IS LEFT AS IT IS (SEE AFTER THE SESSION)"
  check "... said with the reason" grep -qF \
    "the kept session $place/quirnel3/session cannot be read (it has the wrong size) nor set aside: Permission denied" readonly.err
  check "... and the history not written, said too" grep -qF \
    "the line history was not kept in $place/quirnel3/history: Permission denied" readonly.err
  check "... both files as they were" \
    [ "$(cat "$place/quirnel3/session"):$(cat "$place/quirnel3/history")" = "not a session:EARLIER" ]
  rm -rf "$place"
fi

# ---- A full file system ------------------------------------------------------------------------
if [[ $(id -u) == 0 ]] && mkdir -p disk && mount -t tmpfs -o size=64k tmpfs disk; then
  trap 'tmux_stop; umount -l "$PWD/disk" 2>/dev/null' EXIT
  mkdir -p disk/quirnel3 && chmod 700 disk/quirnel3 && printf 'EARLIER\n' >disk/quirnel3/history
  dd if=/dev/zero of=disk/filler bs=4096 2>/dev/null
  check "a full state folder: the session runs" session disk "1 2"
  check "... the session and the history are both said" said disk \
    "quirnel3: the kept session was not kept in $PWD/disk/quirnel3/session: No space left on device" \
    "quirnel3: the line history was not kept in $PWD/disk/quirnel3/history: No space left on device"
  check "... the history as it was, no temporary left" \
    [ "$(cat disk/quirnel3/history):$(ls -A disk/quirnel3)" = "EARLIER:history"$'\n'"history.lock" ]
  umount disk
fi

finish
