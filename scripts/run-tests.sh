#!/usr/bin/env bash
# Builds everything and runs every test, stage by stage: the layout of the C++ files by
# .clang-format, shellcheck over every shell script, a planted warning refused by a build with
# every warning an error, the release build (every warning an error) under CTest (the Debian
# package made and checked there, once), the benchmarks once as a smoke test, the instructions of
# the main paths counted against their budgets, the calculator and the numbers built for x87
# arithmetic, the portable arithmetic, arm64, armhf and s390x and compared with a release build
# byte for byte, the basic arithmetic against MPFR on the x87 floating-point path of x86-64, the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a
# bounded time. Each stage configures a build folder of its own from nothing, so that no option
# cached by an earlier run carries over, and a missing test dependency fails the configure step;
# only the cross and instructions stages take the release stage's build, where that stage passed
# before them in the same run.
# What it prints: one line per stage (its result, its time and its log, build-logs/STAGE.log,
# which holds all the stage printed), under it one line per failing test, and at the end a table
# of the stages, their results and times. Every stage runs, also after one has failed; the exit
# status is 1 when any failed. The whole run has a home and a tmux socket folder of its own
# (tests/shell/own_home.sh): nothing it starts reads or writes the user's files or tmux servers.
#   FUZZ_SECONDS  seconds each fuzz target runs (default 60, 40 on fewer than 4 cores; 0 skips
#                 the fuzz stage)
#   FUZZ_JOBS     fuzz targets run at the same time (default: the number of cores)
#   STAGES        the stages to run, in order (default: all of them, as listed at the end)
#   JOBS          build and test jobs at the same time (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
logs=$PWD/build-logs
source tests/shell/own_home.sh

# A heading inside a stage's log.
stage() { printf '\n==== %s ====\n' "$*"; }
# fresh_configure FOLDER CMAKE-ARGUMENTS...: configures FOLDER from an empty folder.
fresh_configure() {
  local folder=$1
  shift
  rm -rf "$folder"
  cmake -S . -B "$folder" "$@"
}
# The release stage passed in this run: its build/ is of this tree.
release_built() { [[ -e $logs/release.built ]]; }

# ---- The release build and its tests --------------------------------------------------------------
# Everything (the programs, the tests, the benchmarks, the tools) is built with every warning an
# error; the werror stage shows that a warning does fail such a build.
stage_release() {
  stage "release build and tests"
  fresh_configure build -DCMAKE_BUILD_TYPE=Release -DQX_WERROR=ON -DQX_REQUIRE_TEST_DEPS=ON
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
  touch "$logs/release.built"
}

# ---- The benchmarks, once, as a smoke test --------------------------------------------------------
# Every benchmark of the release build runs once with the smallest counts: a benchmark that no
# longer builds or runs fails here. No timing is judged here: the instructions stage judges the
# speed, by counts that do not move with the machine's load.
stage_benchmarks() {
  stage "benchmarks, smoke test (no timing judged)"
  local bench
  for bench in build/bench/calc/calc_bench build/bench/numbers/numbers_bench; do
    [[ -x $bench ]] || { echo "$bench was not built"; return 1; }
  done
  build/bench/calc/calc_bench --benchmark_min_time=0.001 --benchmark_color=false
  # The MPC rows of the whole range are left out: MPC takes minutes over some of their operands.
  build/bench/numbers/numbers_bench --smoke --benchmark_color=false \
    '--benchmark_filter=-^whole_.*/MPC40'
  bash bench/calc/run_calc_bench.sh --smoke build
}

# ---- The instructions of the main paths, against their budgets ----------------------------------
# bench/instruction_counts.sh counts with callgrind the instructions of quirnel3's scripting modes
# and of the number benchmark's main rows, and fails when one is more than 5% over the budget
# committed for this machine's kind (where there is none, it says so and judges nothing). Then a
# slowdown is planted, a library preloaded into the measured programs that spends a few million
# instructions as they start, and the check must refuse it.
stage_instructions() {
  stage "instructions: counted by callgrind against the committed budgets"
  local tree=build
  if ! release_built; then
    tree=build-counts
    fresh_configure "$tree" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DQX_REQUIRE_TEST_DEPS=ON >/dev/null
    cmake --build "$tree" -j "$jobs" --target quirnel3 numbers_bench >/dev/null
  fi
  local report
  report=$(bash bench/instruction_counts.sh "$tree") || { echo "$report"; return 1; }
  echo "$report"
  if [[ $report == *"nothing judged"* ]]; then
    echo "No budgets for this machine's kind: the planted slowdown is not tried."
    return 0
  fi
  local planted=$PWD/build-planted/instructions
  rm -rf "$planted" && mkdir -p "$planted"
  printf '%s\n' '__attribute__((constructor)) static void Planted() {' \
    '  for (volatile long i = 0; i < 1000000; i = i + 1) {}' '}' >"$planted/slow.cpp"
  c++ -O1 -shared -fPIC -o "$planted/slow.so" "$planted/slow.cpp"
  refused "slowdown at start-up" bash bench/instruction_counts.sh --preload "$planted/slow.so" "$tree"
}

# ---- The same bits on other architectures -------------------------------------------------------
# The calculator (stream mode only, without curses) and numbers_golden are built for x87
# arithmetic and for the portable 128-bit arithmetic on this machine, and cross-built for arm64,
# armhf (32-bit, long double = double) and s390x (big-endian), which run under qemu-user; a seeded
# session of 3,500 calculations and a table of operations on images must give the frames, save
# files and results of the release build byte for byte.
stage_cross() {
  if [[ $(uname -m) != x86_64 ]]; then
    echo "Not on x86-64 ($(uname -m)): the comparison with other architectures is skipped."
    return 0
  fi
  stage "the same bits with x87 arithmetic, the portable arithmetic and on arm64, armhf and s390x (qemu-user)"
  local started=$SECONDS golden=tests/golden status=0 variant name options emulator
  local reference=$PWD/build-cross/reference
  # NAME|CMAKE OPTION|EMULATOR
  local variants=(
    "x86-64-x87|-DCMAKE_CXX_FLAGS=-mfpmath=387|"
    "x86-64-portable|-DQX_PORTABLE_ARITHMETIC=ON|"
    "aarch64-linux-gnu|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake|qemu-aarch64 -L /usr/aarch64-linux-gnu"
    "arm-linux-gnueabihf|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake|qemu-arm -L /usr/arm-linux-gnueabihf"
    "s390x-linux-gnu|-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake|qemu-s390x -L /usr/s390x-linux-gnu"
  )
  rm -rf build-cross && mkdir -p build-cross
  # The reference: a release build of this machine, the release stage's where it ran before in
  # this run, else one made here, so that the stage needs no other.
  local host=build
  if ! release_built; then
    host=build-cross/host
    fresh_configure "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQX_BENCHMARKS=OFF \
      >/dev/null
    cmake --build "$host" -j "$jobs" --target quirnel3 numbers_golden make_golden >/dev/null
  fi
  "$host/tests/golden/make_golden" 20261225 build-cross/script.txt build-cross/table.txt
  bash "$golden/compare_builds.sh" --reference "$host" "$reference" \
    build-cross/script.txt build-cross/table.txt
  for variant in "${variants[@]}"; do
    IFS='|' read -r name options emulator <<<"$variant"
    fresh_configure "build-cross/$name" "$options" -DCMAKE_BUILD_TYPE=Release -DQX_CURSES=OFF \
      -DBUILD_TESTING=OFF -DQX_BENCHMARKS=OFF >/dev/null
    cmake --build "build-cross/$name" -j "$jobs" --target quirnel3 numbers_golden >/dev/null
  done
  # Each run is single-threaded: they run side by side.
  local pids=() pid
  for variant in "${variants[@]}"; do
    IFS='|' read -r name options emulator <<<"$variant"
    # shellcheck disable=SC2086  # the emulator's words
    bash "$golden/compare_builds.sh" "$reference" "build-cross/$name" "$name" $emulator \
      >"build-cross/$name.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  for variant in "${variants[@]}"; do cat "build-cross/${variant%%|*}.log"; done
  echo "The comparison with other architectures took $((SECONDS - started)) s."
  if [[ $status -ne 0 ]]; then
    echo "The builds for other architectures differ from this one (see above)."
    return 1
  fi
}

# ---- The basic arithmetic on its other floating-point path ------------------------------------
# The release build takes the SSE2 doubles of x86-64 (the numbers have one code path, the same
# for every host). The same comparison with MPFR runs for x87 arithmetic, which rounds each
# result to 64 bits before it becomes a double.
stage_arith_paths() {
  [[ $(uname -m) == x86_64 ]] || return 0
  stage "basic arithmetic, x87 path (-mfpmath=387)"
  fresh_configure build-arith-x87 -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-mfpmath=387 \
    -DQX_BENCHMARKS=OFF -DQX_REQUIRE_TEST_DEPS=ON >/dev/null
  cmake --build build-arith-x87 -j "$jobs" --target numbers_arith_tests
  build-arith-x87/tests/numbers/numbers_arith_tests --gtest_brief=1
}

# ---- The whole suite again under ASan and UBSan ------------------------------------------------
# Every sanitizer report also goes to a log file, so that a report from a program started by a
# shell-driven test fails this stage even where the test itself did not look at the exit code.
# The package was made and checked in the release stage already.
stage_sanitizer() {
  stage "sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
  # -O1 with line tables only: a quicker build, whose reports still name every line.
  fresh_configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
    -DQX_SANITIZE=ON -DQX_BENCHMARKS=OFF -DQX_PACKAGE_TEST=OFF -DQX_REQUIRE_TEST_DEPS=ON
  cmake --build build-asan -j "$jobs"
  local reports=$PWD/build-asan/sanitizer-reports suite_status=0 report
  rm -rf "$reports" && mkdir -p "$reports"
  ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1" \
  UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" || suite_status=$?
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
    return 1
  fi
  echo "No sanitizer reports."
}

# ---- Fuzzing ------------------------------------------------------------------------------------
# run_target NAME: fuzzes from a copy of the committed seed corpus, in a folder of its own (the
# targets write save files into their working folder); the log keeps libFuzzer's output and the
# file rc its exit code.
run_target() {
  local name=$1 dir=$runs/$1 rc=0 dict=()
  mkdir -p "$dir/corpus" "$dir/work"
  cp -r "fuzz/corpus/$name/." "$dir/corpus/" 2>/dev/null || true
  # The targets that take lines get the file commands and odd names to try.
  case $name in fuzz_calc_* | fuzz_editor_*) dict=(-dict="$PWD/fuzz/names.dict") ;; esac
  (cd "$dir/work" &&
   "$fuzz_bin/$name" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=2048 \
     -print_final_stats=1 "${dict[@]}" -artifact_prefix="$dir/" "$dir/corpus") >"$dir/log" 2>&1 || rc=$?
  echo "$rc" >"$dir/rc"
}

stage_fuzz() {
  # On fewer than four cores each target runs for 40 s, so that the stage keeps within the CI's
  # time there.
  local fuzz_seconds=${FUZZ_SECONDS:-$((jobs < 4 ? 40 : 60))}
  if [[ $fuzz_seconds -le 0 ]]; then
    echo "FUZZ_SECONDS=$fuzz_seconds: fuzz stage skipped."
    return 0
  fi
  stage "fuzz build (libFuzzer, clang)"
  # Every warning an error here too, as in the release stage, which builds with gcc.
  CC=clang CXX=clang++ fresh_configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
    -DQX_WERROR=ON -DQX_BENCHMARKS=OFF -DBUILD_TESTING=OFF
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  local targets name verdict executions fuzz_status=0
  mapfile -t targets < build-fuzz/fuzz/fuzz-targets.txt

  stage "fuzzing: ${#targets[@]} targets, ${fuzz_seconds} s each, ${FUZZ_JOBS:-$jobs} at a time"
  local runs=$PWD/build-fuzz/fuzz-runs fuzz_bin=$PWD/build-fuzz/fuzz
  rm -rf "$runs" && mkdir -p "$runs"
  for name in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge ${FUZZ_JOBS:-$jobs} ]]; do wait -n || true; done
    run_target "$name" &
  done
  wait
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
    return 1
  fi
  echo "All fuzz targets ran without a crash."
}

# ---- Habits that check themselves ---------------------------------------------------------------
# Each check runs over this checkout, then over a scratch copy of it with one fault planted, which
# it must refuse: a check that cannot fail does not pass.

# scratch_copy FOLDER: the files of this checkout (tracked, or new and not ignored) in FOLDER.
scratch_copy() {
  rm -rf "$1" && mkdir -p "$1"
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$1"
}
# refused WHAT COMMAND...: COMMAND fails (its output kept in a log); else the stage fails.
refused() {
  local what=$1 log
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then
    echo "The planted $what was not found:"
    tail -n 20 "$log"
    rm -f "$log"
    return 1
  fi
  echo "The planted $what is refused, as it must be."
  rm -f "$log"
}

# The C++ files as .clang-format lays them out (scripts/format.sh lays them out so); a badly laid
# out file planted in a scratch copy must be refused.
stage_format() {
  stage "format: the C++ files as .clang-format lays them out"
  bash scripts/format.sh --check
  scratch_copy build-planted/format
  printf 'int  Planted( ){return 1;}\n' >build-planted/format/calc/planted.cpp
  refused "badly laid out line" bash build-planted/format/scripts/format.sh --check calc/planted.cpp
}

# Warnings are errors: the release stage builds everything so, and the fuzz stage the fuzz
# targets, which need clang. Here a planted warning must fail such a build.
stage_werror() {
  stage "werror: a planted warning fails a build with every warning an error"
  scratch_copy build-planted/werror
  printf '\nint PlantedUnusedVariable() {\n  int unused = 0;\n  return 1;\n}\n' \
    >>build-planted/werror/calc/stores.cpp
  (cd build-planted/werror && fresh_configure build -DQX_WERROR=ON -DBUILD_TESTING=OFF \
    -DQX_BENCHMARKS=OFF >/dev/null)
  refused "unused variable" cmake --build build-planted/werror/build -j "$jobs" --target calc
}

# Every shell script of the checkout through shellcheck; a finding may be silenced only on its
# line, by its code, with the reason.
shell_scripts() {
  git ls-files -z --cached --others --exclude-standard -- '*.sh' .ci/run
}
stage_lint() {
  stage "lint: shellcheck over every shell script"
  command -v shellcheck >/dev/null ||
    { echo "shellcheck is missing: scripts/install-deps.sh --test installs it"; return 1; }
  local blanket
  if blanket=$(shell_scripts | xargs -0 grep -nE '^ *# *shellcheck +disable=[^#]*$'); then
    echo "A shellcheck disable without its reason on the line:"
    echo "$blanket"
    return 1
  fi
  shell_scripts | xargs -0 shellcheck
  scratch_copy build-planted/lint
  # shellcheck disable=SC2016  # the planted script holds the unquoted $1 itself
  printf '#!/usr/bin/env bash\nrm -rf $1/\n' >build-planted/lint/scripts/planted.sh
  refused "unquoted expansion" shellcheck build-planted/lint/scripts/planted.sh
}

# ---- The stages, in order -----------------------------------------------------------------------
# A new stage is a function above and a name here.
all_stages=(format lint werror release benchmarks instructions cross arith_paths sanitizer fuzz)
read -r -a stages <<<"${STAGES:-${all_stages[*]}}"
for name in "${stages[@]}"; do
  declare -F "stage_$name" >/dev/null || { echo "no stage named $name (stages: ${all_stages[*]})"; exit 2; }
done

# failed_tests LOG: one line for each failing test the stage's log names (CTest's list, a fuzz
# target's verdict), or, where it names none, its last lines; at most 20, each within 200 columns.
failed_tests() {
  local found
  found=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/{s/^[[:space:]]\+[0-9]\+ - /  test /p}' "$1"
    grep -E '^fuzz_[a-z_]+ +FAILED' "$1" | sed 's/^/  /' || true)
  [[ -n $found ]] || found=$(grep -v '^[[:space:]]*$' "$1" | tail -n 5 | sed 's/^/  | /')
  local count
  count=$(grep -c '' <<<"$found")
  head -n 20 <<<"$found" | cut -c1-200
  if [[ $count -gt 20 ]]; then echo "  and $((count - 20)) more (see the log)"; fi
}

rm -rf "$logs" && mkdir -p "$logs"
own_home "$PWD/build-home"
trap own_home_end EXIT
results=() failures=0 run_started=$SECONDS
for name in "${stages[@]}"; do
  printf '%-13s ' "$name"
  started=$SECONDS
  set +e
  (set -e; "stage_$name") >"$logs/$name.log" 2>&1 </dev/null
  status=$?
  set -e
  seconds=$((SECONDS - started))
  if [[ $status -eq 0 ]]; then result=passed; else result=FAILED; failures=$((failures + 1)); fi
  printf '%-7s %5d s  %s\n' "$result" "$seconds" "${logs#"$PWD"/}/$name.log"
  [[ $status -eq 0 ]] || failed_tests "$logs/$name.log"
  results+=("$(printf '%-13s %-7s %5d s' "$name" "$result" "$seconds")")
done
echo
printf '%-13s %-7s %7s\n' stage result time
printf '%s\n' "${results[@]}"
printf '%-13s %-7s %5d s\n' all "$([[ $failures -eq 0 ]] && echo passed || echo FAILED)" \
  $((SECONDS - run_started))
[[ $failures -eq 0 ]]
