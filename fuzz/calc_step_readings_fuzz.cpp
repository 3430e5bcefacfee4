// A program of any steps (the input's first lines, up to an empty line, each cut to 12
// characters) replayed over the rest of the input as the lines typed at its pauses, twice: once
// by the reading kept for each step, once reading every step afresh as it runs. Both must end in
// the same state (stack, stores, labels, program, step counter, flags) with the same refusals.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/calculator_test_seam.h"
#include "fuzz/fuzz_session.h"

namespace {

using fuzz::Expect;

constexpr int kCycleLimit = 400;

struct Refusals final : RefusalListener {
  void Refused(const Refusal& refusal) override {
    seen.push_back(std::string(refusal.message()) + ": " + std::string(refusal.reason));
  }
  std::vector<std::string> seen;
};

struct Outcome {
  std::vector<std::string> refusals;
  OperandStack stack;
  StoreBank bank;
  StepList program;
  std::int16_t stepCounter;
  bool memorizing;
  bool autoMode;
  bool ended;
};

Outcome Replay(std::string_view steps, std::string_view typed, bool keepReadings) {
  fuzz::EmptyScratchFolder();
  TestConsole console;
  Calculator calculator(console, Calculator::Drawing::kNone);
  Refusals refusals;
  calculator.ListenForRefusals(&refusals);
  calculator.RefuseNamePrompts();
  calculator.KeepStepReadings(keepReadings);
  CalculatorState& state = WritableState(calculator);
  int step = 1;
  while (!steps.empty() && step < kMaxSteps) {
    const std::size_t end = std::min(steps.find('\n'), steps.size());
    state.SetStep(step++, steps.substr(0, std::min<std::size_t>(end, Str12::kCapacity)));
    steps.remove_prefix(std::min(end + 1, steps.size()));
  }
  state.SetStep(step, kEndStep);
  fuzz::QueueScript(typed, console);
  calculator.ProcessTypedLine("RPT");
  for (int cycle = 0; cycle < kCycleLimit && calculator.RunCycle(); ++cycle) {
  }
  const CalculatorState& s = calculator.state();
  return {refusals.seen,   s.stack(),      s.bank(),     s.program(),
          s.stepCounter(), s.memorizing(), s.autoMode(), calculator.ended()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchFolder();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find("\n\n"), input.size());
  const std::string_view steps = input.substr(0, split);
  const std::string_view typed = input.substr(std::min(split + 2, input.size()));
  const Outcome kept = Replay(steps, typed, true);
  const Outcome afresh = Replay(steps, typed, false);
  Expect(kept.refusals == afresh.refusals, "the refusals differ");
  Expect(std::memcmp(&kept.stack, &afresh.stack, sizeof kept.stack) == 0, "the stacks differ");
  Expect(std::memcmp(&kept.bank, &afresh.bank, sizeof kept.bank) == 0, "the stores differ");
  Expect(std::memcmp(&kept.program, &afresh.program, sizeof kept.program) == 0,
         "the programs differ");
  Expect(kept.stepCounter == afresh.stepCounter && kept.memorizing == afresh.memorizing &&
             kept.autoMode == afresh.autoMode && kept.ended == afresh.ended,
         "the flags differ");
  return 0;
}
