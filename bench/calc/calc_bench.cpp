// The calculator in-process, on the test console:
//   replay/steps       steps per second of a replayed program without data-entry steps
//                      (goal: at least 3 million), with heap allocations per step
//   typed/lines        whole cycles of typed lines (redraw, prompt, read, processing) per second,
//                      with heap allocations per line (goal: none once started)
// Every heap allocation of the process is counted by the replaced operator new below.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "calc/calculator.h"
#include "calc/calculator_test_seam.h"
#include "console/test_console.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes the free() of the replaced delete for a mismatch with new; here both sides are ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One complex multiply-add per pass, z = z * i + (1.5 - 0.5i), restarted for ever by its last
// step: RPT without its blank sets the step counter back to 0 (the exact "RPT " would end it).
constexpr const char* kMultiplyAdd[] = {"0 1", "*", "1.5 -0.5", "+", "RPT"};

void ReplaySteps(benchmark::State& state) {
  TestConsole console;
  Calculator calculator(console);
  calculator.ProcessTypedLine("0 0");
  CalculatorState& program = WritableState(calculator);
  int step = 1;
  for (const char* text : kMultiplyAdd) program.SetStep(step++, text);
  program.SetStep(step, kEndStep);
  calculator.ProcessTypedLine("RPT");
  const long before = allocations.load();
  for (auto _ : state) {
    if (!calculator.RunCycle() || !calculator.state().autoMode()) {
      state.SkipWithError("the replay stopped");
      break;
    }
  }
  const auto made = static_cast<double>(allocations.load() - before);  // before the counters
  const double steps = static_cast<double>(state.iterations());
  state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["allocs"] = made;
  state.counters["allocs/step"] = made / steps;
}

// A typical session: entries, arithmetic, stack and store commands, a stack of about five.
// (CLR drops X1.)
constexpr const char* kSession[] = {"1 2", "3 4",       "5 6", "7 8",  "*",   "+",  "DUP", "SWAP",
                                    "CLR", "0.5 -0.25", "/",   "SQRT", "EXP", "LN", "CLR", "CLR"};
constexpr int kSessionLines = sizeof kSession / sizeof kSession[0];
constexpr long kTypedLines = 64000;

void TypedLines(benchmark::State& state) {
  TestConsole console;
  console.Line("");  // the key that leaves the title screen
  for (long i = 0; i < kTypedLines; ++i) console.Line(kSession[i % kSessionLines]);
  Calculator calculator(console);
  calculator.RunCycle();  // the title screen
  const long before = allocations.load();
  for (auto _ : state) calculator.RunCycle();
  const auto made = static_cast<double>(allocations.load() - before);  // before the counters
  const double lines = static_cast<double>(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  state.counters["allocs"] = made;
  state.counters["allocs/line"] = made / lines;
}

// The allocations of the benchmark library itself while a loop runs, for reading the others.
void EmptyLoop(benchmark::State& state) {
  const long before = allocations.load();
  for (auto _ : state) benchmark::ClobberMemory();
  const auto made = static_cast<double>(allocations.load() - before);
  state.counters["allocs"] = made;
}

}  // namespace

BENCHMARK(EmptyLoop);
BENCHMARK(ReplaySteps)->Unit(benchmark::kNanosecond);
BENCHMARK(TypedLines)->Unit(benchmark::kNanosecond)->Iterations(kTypedLines);

BENCHMARK_MAIN();
