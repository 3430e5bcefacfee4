#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages that are missing; prints their names, a few to
# a line, and the file that keeps apt-get's output (all of it again when apt-get fails).
#   scripts/install-deps.sh          what building and running the programs needs
#   scripts/install-deps.sh --test   that, and what the tests, benchmarks and fuzzers need
set -euo pipefail

packages=(g++ cmake make libncurses-dev ncurses-bin)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(
    libgtest-dev libgmock-dev          # the unit tests
    libmpfr-dev libgmp-dev libmpc-dev  # the numbers tests' oracles
    tmux                               # the tests in a real terminal
    jq                                 # CTest's list of tests, for test_run_isolation_test.sh
    libbenchmark-dev bc time           # the benchmarks (bc and time for run_calc_bench.sh)
    valgrind                           # the instruction counts of bench/instruction_counts.sh
    clang libclang-rt-dev              # the fuzzers; clang's runtime follows the default clang
    mandoc groff-base man-db           # the manual pages' tests
    clang-format shellcheck            # the format and lint stages of scripts/run-tests.sh
    git                                # which list the checkout's files for those stages
    dpkg-dev file lintian              # the Debian package and its checks
    apcalc dc                          # the calculators of the speed comparisons
    # the cross builds of the comparisons with other architectures, run under user-mode
    # emulation: arm64, armhf (32-bit) and s390x (big-endian)
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-s390x-linux-gnu qemu-user
  )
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
log=$(mktemp "${TMPDIR:-/tmp}/install-deps.XXXXXX.log")
echo "Installing ${#missing[@]} packages (apt-get's output in $log):"
fold -s -w 100 <<<"${missing[*]}" | sed 's/^/  /'
if ! { "${sudo[@]}" apt-get update -qq &&
       DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
         "${missing[@]}"; } >"$log" 2>&1 </dev/null; then
  cat "$log"
  echo "install-deps.sh: apt-get failed (its output above, and in $log)" >&2
  exit 1
fi
