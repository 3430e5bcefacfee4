// A save file of any 2042 bytes (the first bytes of the input; the rest is the script of lines
// and keys the replay reads at its pauses) is loaded with LOAD, saved at once, replayed with RPT
// (a bounded number of cycles) and saved again. LOAD must give exactly what copy-in of the file
// gives, and each SAV must write exactly the copy-out of the calculator's program and stores over
// the bytes of its record image: the file loaded, with what copy-out puts over it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "fuzz/fuzz_session.h"

namespace {

using fuzz::Expect;

constexpr int kCycleLimit = 2000;

bool SameTexts(const Str12& a, const Str12& b) { return a.view() == b.view(); }

void ExpectLoaded(const CalculatorState& s, const SaveRecord& file) {
  Expect(std::memcmp(s.recordImage().bytes, file.bytes, kSaveRecordSize) == 0,
         "LOAD: the record image is not the file");
  StepList steps{};
  StoreBank bank{};
  CopyIn(file, steps, bank);
  for (int i = 1; i <= kMaxSteps; ++i) {
    Expect(SameTexts(s.program().steps[i], steps.steps[i]), "LOAD: a step differs from copy-in");
    if (steps.steps[i] == kEndStep) break;
  }
  Expect(std::memcmp(s.bank().stores, bank.stores, sizeof bank.stores) == 0,
         "LOAD: a store differs from copy-in");
  for (int k = 0; k < kLabelCount; ++k) {
    Expect(SameTexts(s.bank().labels[k], bank.labels[k]), "LOAD: a label differs from copy-in");
  }
}

// Saves under name and checks the file against the copy-out of the state over the record image.
void SaveAndCheck(Calculator& calculator, const char* name, const char* line) {
  unlink(name);
  const SaveRecord before = calculator.state().recordImage();
  calculator.ProcessTypedLine(line);
  SaveRecord expected = before;
  CopyOut(calculator.state().program(), calculator.state().bank(), expected);
  std::string written;
  Expect(fuzz::ReadWholeFile(name, written), "SAV wrote no file");
  Expect(written.size() == kSaveRecordSize, "SAV wrote a file that is not 2042 bytes");
  Expect(std::memcmp(written.data(), expected.bytes, kSaveRecordSize) == 0,
         "SAV wrote other bytes than the copy-out over the record image");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchFolder();
  fuzz::EmptyScratchFolder();
  SaveRecord file{};
  const std::size_t recordBytes = std::min<std::size_t>(size, kSaveRecordSize);
  std::memcpy(file.bytes, data, recordBytes);
  // No replayed SAV or LOAD may name a file outside the scratch folder.
  std::replace(file.bytes, file.bytes + kStoresOffset, std::uint8_t{'/'}, std::uint8_t{'_'});
  fuzz::WriteWholeFile(
      "REC.QXF", std::string_view(reinterpret_cast<const char*>(file.bytes), kSaveRecordSize));

  TestConsole console;
  fuzz::QueueScript(
      std::string_view(reinterpret_cast<const char*>(data) + recordBytes, size - recordBytes),
      console);
  Calculator calculator(console);
  calculator.ProcessTypedLine("LOAD REC");
  ExpectLoaded(calculator.state(), file);
  SaveAndCheck(calculator, "OUT1.QXF", "SAV OUT1");

  calculator.ProcessTypedLine("RPT");
  for (int cycle = 0; cycle < kCycleLimit && calculator.state().autoMode(); ++cycle) {
    if (!calculator.RunCycle()) break;
    const CalculatorState& s = calculator.state();
    Expect(s.stack().depth >= 0 && s.stack().depth <= kStackLimit, "depth outside 0..10");
    Expect(s.stepCounter() >= 0 && s.stepCounter() <= kMaxSteps + 1, "step counter outside 0..101");
    fuzz::ExpectTexts(s.program(), kMaxSteps, s.bank());
  }
  if (!calculator.ended()) SaveAndCheck(calculator, "OUT2.QXF", "SAV OUT2");
  fuzz::ExpectOnlySaveFileNames();
  return 0;
}
