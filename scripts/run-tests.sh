#!/usr/bin/env bash
# Builds everything and runs every test: the release build under CTest, the basic arithmetic
# built for its other floating-point paths, the same bits on other architectures, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a bounded time.
# A difference on another architecture fails the run at its end, after the other stages.
#   FUZZ_SECONDS  seconds each fuzz target runs (default 60; 0 skips the fuzz stage)
#   FUZZ_JOBS     fuzz targets run at the same time (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage() { printf '\n==== %s ====\n' "$*"; }

# ---- The basic arithmetic on its other floating-point paths -----------------------------------
# The release build takes the SSE2 path of x86-64. The same comparison with MPFR runs for the
# portable vector code (__SSE2__ undefined) and for x87 arithmetic, which rounds each result to
# 64 bits before it becomes a double.
if [[ $(uname -m) == x86_64 ]]; then
  for variant in portable:-U__SSE2__ x87:-mfpmath=387; do
    name=${variant%%:*}
    stage "basic arithmetic, $name path (${variant#*:})"
    cmake -S . -B "build-arith-$name" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${variant#*:}" \
      -DQX_BENCHMARKS=OFF >/dev/null
    cmake --build "build-arith-$name" -j "$jobs" --target numbers_arith_tests
    "build-arith-$name/tests/numbers/numbers_arith_tests" --gtest_brief=1
  done
fi

# ---- The same bits on other architectures ------------------------------------------------------
# The calculator (stream mode only, without curses) and numbers_golden are built for x87
# arithmetic and for the portable vector code on this machine, and cross-built for arm64, armhf
# (32-bit, long double = double) and s390x (big-endian), which run under qemu-user; a seeded
# session of 3,500 calculations and a table of operations on images must give the frames, save
# files and results of the release build byte for byte.
cross_architectures() {
  if [[ $(uname -m) != x86_64 ]]; then
    echo "Not on x86-64 ($(uname -m)): the comparison with other architectures is skipped."
    return 0
  fi
  local started=$SECONDS golden=tests/golden status=0 variant name options emulator
  local reference=$PWD/build-cross/reference
  # NAME|CMAKE OPTION|EMULATOR
  local variants=(
    "x86-64-x87|-DCMAKE_CXX_FLAGS=-mfpmath=387|"
    "x86-64-portable|-DCMAKE_CXX_FLAGS=-U__SSE2__|"
    "aarch64-linux-gnu|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake|qemu-aarch64 -L /usr/aarch64-linux-gnu"
    "arm-linux-gnueabihf|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake|qemu-arm -L /usr/arm-linux-gnueabihf"
    "s390x-linux-gnu|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake|qemu-s390x -L /usr/s390x-linux-gnu"
  )
  mkdir -p build-cross
  # (set -e does not act inside a function called with ||: each step is checked.)
  build/tests/golden/make_golden 20261225 build-cross/script.txt build-cross/table.txt || return 1
  bash "$golden/compare_builds.sh" --reference build "$reference" build-cross/script.txt \
    build-cross/table.txt || return 1
  for variant in "${variants[@]}"; do
    IFS='|' read -r name options emulator <<<"$variant"
    cmake -S . -B "build-cross/$name" "$options" -DCMAKE_BUILD_TYPE=Release -DQX_CURSES=OFF \
      -DBUILD_TESTING=OFF -DQX_BENCHMARKS=OFF >/dev/null || return 1
    cmake --build "build-cross/$name" -j "$jobs" --target quirnel3 numbers_golden >/dev/null ||
      return 1
  done
  # Each run is single-threaded: they run side by side.
  local runs=() run
  for variant in "${variants[@]}"; do
    IFS='|' read -r name options emulator <<<"$variant"
    # shellcheck disable=SC2086  # the emulator's words
    bash "$golden/compare_builds.sh" "$reference" "build-cross/$name" "$name" $emulator \
      >"build-cross/$name.log" 2>&1 &
    runs+=($!)
  done
  for run in "${runs[@]}"; do
    wait "$run" || status=1
  done
  for variant in "${variants[@]}"; do cat "build-cross/${variant%%|*}.log"; done
  echo "The comparison with other architectures took $((SECONDS - started)) s."
  return "$status"
}
stage "the same bits with x87 arithmetic and on arm64, armhf and s390x (qemu-user)"
cross_status=0
cross_architectures || cross_status=1
# finish: the end of a run whose later stages passed.
finish() {
  if [[ $cross_status -ne 0 ]]; then
    echo "The builds for other architectures differ from this one (see the stage above)."
    exit 1
  fi
  exit 0
}

# ---- The whole suite again under ASan and UBSan ------------------------------------------------
# Every sanitizer report also goes to a log file, so that a report from a program started by a
# shell-driven test fails this stage even where the test itself did not look at the exit code.
stage "sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
# -O1 with line tables only: a third of the build time of -O2 -g, and full reports all the same.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  -DQX_SANITIZE=ON -DQX_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports" && mkdir -p "$reports"
suite_status=0
ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" || suite_status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:"
  for report in "$reports"/*; do
    echo "---- $report"
    head -n 60 "$report"
  done
  suite_status=1
fi
if [[ $suite_status -ne 0 ]]; then
  echo "The sanitizer stage failed."
  exit 1
fi
echo "No sanitizer reports."

# ---- Fuzzing ------------------------------------------------------------------------------------
fuzz_seconds=${FUZZ_SECONDS:-60}
if [[ $fuzz_seconds -le 0 ]]; then
  echo "FUZZ_SECONDS=$fuzz_seconds: fuzz stage skipped."
  finish
fi
stage "fuzz build (libFuzzer, clang)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
  -DQX_BENCHMARKS=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz -j "$jobs" --target fuzzers
mapfile -t targets < build-fuzz/fuzz/fuzz-targets.txt

stage "fuzzing: ${#targets[@]} targets, ${fuzz_seconds} s each, ${FUZZ_JOBS:-$jobs} at a time"
runs=$PWD/build-fuzz/fuzz-runs
rm -rf "$runs" && mkdir -p "$runs"

# run_target NAME: fuzzes from a copy of the committed seed corpus, in a folder of its own (the
# targets write save files into their working folder); the log keeps libFuzzer's output and the
# file rc its exit code.
fuzz_bin=$PWD/build-fuzz/fuzz
run_target() {
  local name=$1 dir=$runs/$1 rc=0
  mkdir -p "$dir/corpus" "$dir/work"
  cp -r "fuzz/corpus/$name/." "$dir/corpus/" 2>/dev/null || true
  (cd "$dir/work" &&
   "$fuzz_bin/$name" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=2048 \
     -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus") >"$dir/log" 2>&1 || rc=$?
  echo "$rc" >"$dir/rc"
}

for name in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge ${FUZZ_JOBS:-$jobs} ]]; do wait -n || true; done
  run_target "$name" &
done
wait
fuzz_status=0
for name in "${targets[@]}"; do
  if [[ $(cat "$runs/$name/rc") == 0 ]]; then verdict=ok; else verdict=FAILED; fuzz_status=1; fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$name/log" | tail -n 1)
  printf '%-24s %-7s %12s executions\n' "$name" "$verdict" "${executions:-?}"
  if [[ $verdict != ok ]]; then
    grep -aE 'fuzz check failed|file written under|expected|ParseReal|ParseInteger|ERROR|SUMMARY|Test unit written' "$runs/$name/log" |
      head -n 20 || true
  fi
done
if [[ $fuzz_status -ne 0 ]]; then
  echo "The fuzz stage failed; crashing inputs are in $runs/<target>/."
  exit 1
fi
echo "All fuzz targets ran without a crash."
finish
