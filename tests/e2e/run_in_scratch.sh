#!/usr/bin/env bash
# run_in_scratch.sh SCRATCH SCRIPT BUILD SOURCE: runs SCRIPT in an emptied SCRATCH folder.
set -euo pipefail
scratch=$1; shift
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch"
exec bash "$@" </dev/null
