# shellcheck shell=bash
# Sourced by the tests in a real terminal.
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"
# process_state_seen STATE COMMAND...: within 30 s, the process whose id COMMAND prints is seen in
# STATE (R: computing, S: waiting for input or for time) at two looks in a row, 50 ms apart.
process_state_seen() {
  local want=$1 seen=0
  shift
  poll_until 30 state_seen_twice "$want" "$@"
}
state_seen_twice() {
  local want=$1 pid
  shift
  pid=$("$@")
  if [[ -n $pid && $(ps -o stat= -p "$pid" 2>/dev/null | cut -c1) == "$want" ]]; then
    seen=$((seen + 1))
    ((seen >= 2))
  else
    seen=0
    return 1
  fi
}
