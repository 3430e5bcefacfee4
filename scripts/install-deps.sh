#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages that are missing.
#   scripts/install-deps.sh          what building and running the programs needs
#   scripts/install-deps.sh --test   that, and what the tests, benchmarks and fuzzers need
set -euo pipefail

packages=(g++ cmake make libncurses-dev)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(libgtest-dev libgmock-dev libmpfr-dev libgmp-dev libbenchmark-dev tmux
             clang libclang-rt-14-dev mandoc groff-base man-db dpkg-dev file apcalc dc hyperfine time)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
