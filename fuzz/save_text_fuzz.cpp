// The text form of a save file, both ways. Any input is read as a text: it is either refused
// with a line within the text, or it gives a record whose text reads back to the same record and
// writes the same text again. The same input taken as a record (its first 2042 bytes) is written
// as a text that reads back to every meaningful byte of it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "editor/save_text.h"
#include "fuzz/fuzz_session.h"

namespace {

using fuzz::Expect;

int LineCount(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void ExpectWrittenTextReadsBack(const SaveRecord& record, SaveText& text) {
  WriteSaveText(record, text);
  SaveRecord again;
  Expect(ReadSaveText(text.view(), again).line == 0, "a written text is refused");
  SaveText second;
  WriteSaveText(again, second);
  Expect(second.view() == text.view(), "a written text read back writes another text");
  StepList steps{}, stepsAgain{};
  StoreBank bank{}, bankAgain{};
  CopyIn(record, steps, bank);
  CopyIn(again, stepsAgain, bankAgain);
  for (int s = 1; s <= kMaxSteps; ++s) {
    Expect(steps.steps[s].view() == stepsAgain.steps[s].view(), "a step does not come back");
    if (steps.steps[s] == kEndStep) break;
  }
  for (int k = 0; k < kLabelCount; ++k) {
    Expect(bank.labels[k].view() == bankAgain.labels[k].view(), "a label does not come back");
  }
  for (int k = 0; k < kStoreCount; ++k) {
    for (const auto& [a, b] : {std::pair{bank.stores[k].re, bankAgain.stores[k].re},
                               std::pair{bank.stores[k].im, bankAgain.stores[k].im}}) {
      const bool same = a.bytes[0] == 0 ? b.bytes[0] == 0 && b.bytes[5] == 0
                                        : std::memcmp(a.bytes, b.bytes, 6) == 0;
      Expect(same, "a store does not come back");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  SaveRecord record;
  SaveText text;
  const TextFault fault = ReadSaveText(input, record);
  if (fault.line != 0) {
    Expect(fault.line <= LineCount(input), "a refusal names a line past the text");
    Expect(fault.why[0] != '\0', "a refusal gives no reason");
  } else {
    ExpectWrittenTextReadsBack(record, text);
  }
  SaveRecord raw{};
  std::memcpy(raw.bytes, data, std::min<std::size_t>(size, kSaveRecordSize));
  ExpectWrittenTextReadsBack(raw, text);
  return 0;
}
