# Sourced by the tests in a real terminal.
# process_state_seen STATE COMMAND...: within 10 s, the process whose id COMMAND prints is seen in
# STATE (R: computing, S: waiting for input or for time) at two looks in a row, 50 ms apart.
process_state_seen() {
  local want=$1 i seen=0 pid
  shift
  for ((i = 0; i < 200; i++)); do
    pid=$("$@")
    if [[ -n $pid && $(ps -o stat= -p "$pid" 2>/dev/null | cut -c1) == "$want" ]]; then
      seen=$((seen + 1))
      ((seen >= 2)) && return 0
    else
      seen=0
    fi
    sleep 0.05
  done
  return 1
}
