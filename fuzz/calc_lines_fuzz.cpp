// The calculator on any sequence of lines and keys (see fuzz_session.h for the script form). The
// first byte, when it is \x05, is followed by a byte n: the user asks to stop a replay after 4n
// polls. Every cycle must end, and after every cycle the depth lies within 0..10, the step
// counter within 0..101 (at most 50 while memorizing), the two modes are never on at once, and
// every text is at most 12 characters; before every read the cursor is on the 80x25 screen; every
// file written bears a save-file name.
#include <cstdint>
#include <string_view>

#include "calc/calculator.h"
#include "fuzz/fuzz_session.h"

namespace {

constexpr int kCycleLimit = 3000;  // a replay that restarts itself runs one step per cycle

void ExpectSoundState(const CalculatorState& s) {
  using fuzz::Expect;
  Expect(s.stack().depth >= 0 && s.stack().depth <= kStackLimit, "depth outside 0..10");
  Expect(s.stepCounter() >= 0 && s.stepCounter() <= kMaxSteps + 1, "step counter outside 0..101");
  Expect(!s.memorizing() || s.stepCounter() <= 50, "more than 50 steps recorded");
  Expect(!(s.memorizing() && s.autoMode()), "memorizing and replaying at once");
  Expect(s.line().length <= kLineCapacity, "line longer than 37 characters");
  fuzz::ExpectTexts(s.program(), kMaxSteps, s.bank());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchFolder();
  fuzz::EmptyScratchFolder();
  std::string_view script(reinterpret_cast<const char*>(data), size);
  TestConsole console;
  if (script.size() >= 2 && script[0] == '\x05') {
    console.RequestStopAfter(4L * static_cast<unsigned char>(script[1]));
    script.remove_prefix(2);
  }
  fuzz::QueueScript(script, console);
  console.OnRead([](const TestConsole& c) { fuzz::ExpectCursorOnScreen(c); });

  // The cycles of Run(), without its title screen (which only waits for a key), bounded in number.
  Calculator calculator(console);
  for (int cycle = 0; cycle < kCycleLimit && calculator.RunCycle(); ++cycle) {
    ExpectSoundState(calculator.state());
  }
  ExpectSoundState(calculator.state());
  fuzz::ExpectOnlySaveFileNames();
  return 0;
}
