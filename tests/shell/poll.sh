# shellcheck shell=bash
# Sourced by the shell tests: the one way they wait for something to happen.
# poll_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds (status 0) or SECONDS
# of wall-clock time have passed (status 1). The limit is a time, not a number of looks, and is
# generous: on a busy machine a look can take far longer than 50 ms.
poll_until() {
  local limit=$1 start=${EPOCHREALTIME/[.,]/}
  shift
  while true; do
    "$@" && return 0
    ((${EPOCHREALTIME/[.,]/} - start < limit * 1000000)) || return 1
    sleep 0.05
  done
}
# process_gone PID: the process has ended (or never was).
process_gone() { ! kill -0 "$1" 2>/dev/null; }
