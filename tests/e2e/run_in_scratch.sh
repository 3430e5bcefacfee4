#!/usr/bin/env bash
# run_in_scratch.sh SCRATCH SCRIPT ARGUMENTS...: runs SCRIPT with its ARGUMENTS in an emptied
# SCRATCH folder, with a home of its own (SCRATCH.home) and a tmux socket folder of its own
# (tests/shell/own_home.sh); the socket folder is gone, with every tmux server started there,
# when the script ends. The exit status is the script's.
set -euo pipefail
scratch=$1; shift
source "$(dirname "$0")/../shell/own_home.sh"
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch"
own_home "$scratch.home"
trap own_home_end EXIT
status=0
bash "$@" </dev/null || status=$?
exit "$status"
