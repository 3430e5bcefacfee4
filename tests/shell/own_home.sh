# shellcheck shell=bash
# Sourced by whatever runs tests, benchmarks or fuzzers: a home of their own, so that nothing they
# start reads or writes the user's files, kept session, history or tmux servers.
# own_home FOLDER: exports HOME as FOLDER (emptied), XDG_STATE_HOME, XDG_CONFIG_HOME,
#   XDG_CACHE_HOME and XDG_DATA_HOME under it, and TMUX_TMPDIR as a fresh folder of its own under
#   ${TMPDIR:-/tmp} (a socket's path must stay short); unsets TMUX and the programs' settings
#   (QUIRNEL3_SESSION, QUIRNEL3_HISTORY), so that the user's own do not reach a test.
# own_home_end: ends every tmux server started with that TMUX_TMPDIR and removes the folder with
#   its sockets. Run it on the way out (trap own_home_end EXIT).
own_home() {
  local home=$1
  rm -rf "$home" && mkdir -p "$home/.local/state" "$home/.config" "$home/.cache" "$home/.local/share"
  export HOME=$home XDG_STATE_HOME=$home/.local/state XDG_CONFIG_HOME=$home/.config
  export XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share
  TMUX_TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/qx-tmux.XXXXXX")
  export TMUX_TMPDIR
  own_home_sockets=$TMUX_TMPDIR
  unset TMUX TMUX_PANE QUIRNEL3_SESSION QUIRNEL3_HISTORY
}
own_home_end() {
  [[ -n ${own_home_sockets:-} && -d $own_home_sockets ]] || return 0
  local socket
  for socket in "$own_home_sockets"/tmux-*/*; do
    if [[ -S $socket ]]; then tmux -S "$socket" kill-server 2>/dev/null || true; fi
  done
  rm -rf "$own_home_sockets"
  return 0
}
