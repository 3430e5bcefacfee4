// The text form of a save file: records that come back bit for bit on every meaningful byte,
// texts that come back as written, and a refusal naming the line of every kind of error.
#include "editor/save_text.h"

#include <cstring>
#include <random>

#include "editor_fixture.h"

namespace {

// The record a text of this record must give: every meaningful byte of the original, every other
// byte zero. Worked out slot by slot from the layout, apart from the code under test.
SaveRecord Meaningful(const SaveRecord& original) {
  SaveRecord expected{};
  auto copyText = [&](int offset) {
    const int length = std::min<int>(original.bytes[offset], 12);
    expected.bytes[offset] = static_cast<std::uint8_t>(length);
    std::memcpy(expected.bytes + offset + 1, original.bytes + offset + 1, length);
  };
  for (int s = 1; s <= kMaxSteps; ++s) {
    const int offset = StepSlotOffset(s);
    copyText(offset);
    if (std::min<int>(original.bytes[offset], 12) == 2 && original.bytes[offset + 1] == '!' &&
        original.bytes[offset + 2] == ' ') {
      break;
    }
  }
  for (int k = 0; k < 2 * kStoreCount; ++k) {
    const int offset = kStoresOffset + 6 * k;
    if (original.bytes[offset] != 0)
      std::memcpy(expected.bytes + offset, original.bytes + offset, 6);
  }
  for (int k = 0; k < kLabelCount; ++k) copyText(LabelSlotOffset(k));
  return expected;
}

// A record of random bytes, with texts that hold quotes, backslashes and control bytes, zeros
// with stray bytes, and the end step somewhere or nowhere.
SaveRecord RandomRecord(std::mt19937_64& random) {
  SaveRecord record;
  for (auto& b : record.bytes) b = static_cast<std::uint8_t>(random());
  const char alphabet[] = "AB1 +-\"\\!@?\x01\n\x7f\xe4";
  auto text = [&](int offset) {
    const int length = static_cast<int>(random() % 16);  // above 12 reads as 12
    record.bytes[offset] = static_cast<std::uint8_t>(length);
    for (int i = 1; i <= std::min(length, 12); ++i) {
      if (random() % 2 == 0) record.bytes[offset + i] = alphabet[random() % (sizeof alphabet - 1)];
    }
    // No step may be the end step by chance: the end is placed below.
    if (record.bytes[offset + 1] == '!') record.bytes[offset + 1] = 'X';
  };
  for (int s = 1; s <= kMaxSteps; ++s) text(StepSlotOffset(s));
  for (int k = 0; k < kLabelCount; ++k) text(LabelSlotOffset(k));
  for (int k = 0; k < 2 * kStoreCount; ++k) {
    if (random() % 3 == 0) record.bytes[kStoresOffset + 6 * k] = 0;
  }
  const int end = 1 + static_cast<int>(random() % 101);  // 101: no end step
  if (end <= kMaxSteps) {
    std::memcpy(record.bytes + StepSlotOffset(end), "\x02! ", 3);
  }
  return record;
}

std::vector<std::uint8_t> Bytes(const SaveRecord& record) {
  return std::vector<std::uint8_t>(record.bytes, record.bytes + kSaveRecordSize);
}

TEST(SaveText, RecordsComeBackOnEveryMeaningfulByteAndTextsAsWritten) {
  std::mt19937_64 random(1225);
  std::vector<SaveRecord> records;
  records.push_back(RecordBuilder().EmptyStores().Program({}).record());
  records.push_back(
      RecordBuilder().Program({"@ ", "DUP ", "STO POLSQ "}).Store(3, C("9", "-4")).record());
  for (int i = 0; i < 2000; ++i) records.push_back(RandomRecord(random));
  for (const SaveRecord& original : records) {
    SaveText text;
    WriteSaveText(original, text);
    SaveRecord read;
    const TextFault fault = ReadSaveText(text.view(), read);
    ASSERT_EQ(fault.line, 0) << fault.why << "\n" << text.view();
    EXPECT_SAME_BYTES(Bytes(read), Bytes(Meaningful(original)));
    SaveText again;
    WriteSaveText(read, again);
    ASSERT_EQ(again.view(), text.view());
  }
}

TEST(SaveText, TheTextShowsEveryByteOfAStepAndLabel) {
  const SaveRecord record = RecordBuilder()
                                .EmptyStores()
                                .Program({"DUP ", "A\"\\\x1b\xe4"})
                                .Label(0, "POLZ")
                                .Store(0, C("1.5", "-2"))
                                .Store(12, C("0", "3"))
                                .record();
  SaveText text;
  WriteSaveText(record, text);
  const std::string_view body = text.view().substr(text.view().find("\n\n") + 2);
  EXPECT_EQ(body.substr(0, body.find("store 1 ")),
            "step \"DUP \"\nstep \"A\\\"\\\\\\x1B\\xE4\"\n\nstore 0 \"POLZ\" 1.5E+00 -2.0E+00\n");
  EXPECT_NE(body.find("\nstore 9 \"\" 0.0E+00 0.0E+00\nstore 12 0.0E+00 3.0E+00\n"),
            std::string_view::npos);
}

// The last comment line counts the data-entry steps of the program, not those after its end.
TEST(SaveText, TheHeadingCountsTheDataPauses) {
  const struct {
    std::vector<std::string> program;
    std::string_view line;
  } cases[] = {
      {{"! "}, "# No data pause: quirnel3 --run replays the program once.\n\n"},
      {{"@ ", "DUP ", "* ", "! "},
       "# 1 data pause: quirnel3 --run takes 1 data line for each replay.\n\n"},
      {{"@ ", "@ ", "+ ", "@X", "! ", "@ "},
       "# 3 data pauses: quirnel3 --run takes 3 data lines for each replay.\n\n"},
  };
  for (const auto& c : cases) {
    RecordBuilder builder;
    builder.EmptyStores();
    int s = 0;
    for (const std::string& step : c.program) builder.Step(++s, step);
    SaveText text;
    WriteSaveText(builder.record(), text);
    const std::size_t end = text.view().find("\n\n") + 2;
    const std::size_t start = text.view().rfind('#', end);
    EXPECT_EQ(text.view().substr(start, end - start), c.line) << text.view();
  }
}

// A text written by hand: comments, blanks and tabs, one-number values, stores in any order,
// 100 steps and so no end step.
TEST(SaveText, AHandWrittenTextGivesItsRecord) {
  std::string text = "# made by hand\n\n  store 12\t2.5e-1\r\n store 3 \"polsq\" 9 -4 \n";
  for (int s = 1; s <= 100; ++s) text += "step \"S\\x20\"\n";
  SaveRecord read;
  ASSERT_EQ(ReadSaveText(text, read).line, 0);
  RecordBuilder expected;
  expected.Zeroed();
  for (int s = 1; s <= 100; ++s) expected.Step(s, "S ");
  expected.Store(12, C("0.25", "0")).Store(3, C("9", "-4")).Label(3, "polsq");
  EXPECT_SAME_BYTES(Bytes(read), expected.bytes());
}

TEST(SaveText, AnErrorIsRefusedWithItsLine) {
  struct Case {
    std::string text;
    int line;
    const char* why;
  };
  const std::string hundred = [] {
    std::string steps;
    for (int s = 0; s < 100; ++s) steps += "step \"A\"\n";
    return steps;
  }();
  for (const Case& c : {
           Case{"stp \"A\"", 1, "a line is a step, a store"},
           Case{"# a\nstep DUP", 2, "double quotes"},
           Case{"step \"DUP", 1, "closing double quote is missing"},
           Case{"step \"A\\q\"", 1, "unknown escape"},
           Case{"step \"A\\x4\"", 1, "unknown escape"},
           Case{"step \"A\tB\"", 1, "control character"},
           Case{"step \"A\" x", 1, "nothing may follow"},
           Case{"step \"ABCDEFGHIJKLM\"", 1, "at most 12"},
           Case{"\n\nstep \"! \"", 3, "end step"},
           Case{hundred + "step \"B\"", 101, "at most 100 steps"},
           Case{"store 51 1 2", 1, "0 to 50"},
           Case{"store x 1 2", 1, "0 to 50"},
           Case{"store 1x 1 2", 1, "0 to 50"},
           Case{"store 3 1\nstore 03 2", 2, "store 3 is listed twice"},
           Case{"store 12 \"A\" 1 2", 1, "numbered store"},
           Case{"store 2 \"ABCDEFGHIJKLM\" 1 2", 1, "at most 12"},
           Case{"store 2 \"A\" 1 2 3", 1, "not one number or two"},
           Case{"store 2 \"A\"", 1, "not one number or two"},
           Case{"store 2 1 4i", 1, "not one number or two"},
           Case{"store 2 1e39 0", 1, "not one number or two"},
       }) {
    SaveRecord read;
    const TextFault fault = ReadSaveText(c.text, read);
    EXPECT_EQ(fault.line, c.line) << c.text;
    EXPECT_NE(std::string_view(fault.why).find(c.why), std::string_view::npos)
        << c.text << ": " << fault.why;
  }
}

}  // namespace
