// The byte layout of the save record and the copy-in and copy-out rules, on records in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "savefile/save_record.h"

namespace {

constexpr std::uint8_t kOldByte = 0xAB;  // what the record image held before a copy-out

// Both parts start zeroed: each step and label is empty and each store is 0+0i, so anything else
// found after a copy-in came from the record.
struct Memory {
  StepList steps{};
  StoreBank bank{};
};

// Steps count from 1, so place 0 is left alone. Places behind the last text keep what they held,
// and the tests that lay a short program over a longer one depend on that.
void SetProgram(StepList& list, std::initializer_list<std::string_view> texts) {
  int s = 1;
  for (std::string_view text : texts) list.steps[s++] = MakeStr12(text);
}

// With one known value in every byte, a byte that a copy leaves alone can be told from one that it
// writes.
SaveRecord FilledRecord(std::uint8_t byte) {
  SaveRecord record;
  std::memset(record.bytes, byte, sizeof record.bytes);
  return record;
}

// Gives twelve consecutive values, the real part first: 0x10 makes re 0x10 to 0x15 and im 0x16 to
// 0x1B. Swapped parts or shifted bytes then show up in a comparison.
Complex ComplexOfBytes(std::uint8_t first) {
  Complex z;
  for (int i = 0; i < 6; ++i) {
    z.re.bytes[i] = static_cast<std::uint8_t>(first + i);
    z.im.bytes[i] = static_cast<std::uint8_t>(first + 6 + i);
  }
  return z;
}

// Takes the byte at the offset as the length and the bytes after it as text. The length is not cut
// to 12 here, so a larger one would run into the next slot.
std::string SlotText(const SaveRecord& record, int offset) {
  return std::string(reinterpret_cast<const char*>(record.bytes + offset + 1),
                     record.bytes[offset]);
}

// A step or label slot takes 13 bytes, a length and 12 characters, and a store takes 12. Step 100
// thus lies at 13 * 99 = 1287, store 50 at 1300 + 12 * 50 = 1900 and label 9 at 1912 + 13 * 9 =
// 2029.
TEST(SaveRecordLayout, SlotsLieAtTheirOffsets) {
  EXPECT_EQ(StepSlotOffset(1), 0);
  EXPECT_EQ(StepSlotOffset(100), 1287);
  EXPECT_EQ(StoreSlotOffset(0), 1300);
  EXPECT_EQ(StoreSlotOffset(50), 1900);
  EXPECT_EQ(LabelSlotOffset(0), 1912);
  EXPECT_EQ(LabelSlotOffset(9), 2029);
}

TEST(SaveRecordLayout, CopyOutWritesEachFieldAtItsOffset) {
  Memory memory;
  // Fills places 1 to 99, which leaves the last slot of the record for the end step.
  for (int s = 1; s < kMaxSteps; ++s) memory.steps.steps[s] = MakeStr12("STEP" + std::to_string(s));
  memory.steps.steps[kMaxSteps] = MakeStr12(kEndStep);
  memory.bank.stores[0] = ComplexOfBytes(0x10);
  memory.bank.stores[50] = ComplexOfBytes(0x40);
  memory.bank.labels[0] = MakeStr12("FIRST");
  memory.bank.labels[9] = MakeStr12("LAST LABEL 9");

  SaveRecord record = FilledRecord(kOldByte);
  CopyOut(memory.steps, memory.bank, record);

  EXPECT_EQ(SlotText(record, 0), "STEP1");
  EXPECT_EQ(SlotText(record, 13 * 98), "STEP99");
  EXPECT_EQ(SlotText(record, 1287), "! ");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(record.bytes[1300 + i], 0x10 + i) << "store 0 byte " << i;
    EXPECT_EQ(record.bytes[1900 + i], 0x40 + i) << "store 50 byte " << i;
  }
  // A zero store is written as well; had it been skipped, this byte would still be 0xAB.
  EXPECT_EQ(record.bytes[1312], 0) << "store 1 is 0+0i";
  EXPECT_EQ(SlotText(record, 1912), "FIRST");
  EXPECT_EQ(SlotText(record, 2029), "LAST LABEL 9");
}

TEST(SaveRecordCopyOut, KeepsTheBytesOfNoMeaning) {
  Memory memory;
  // Two steps stand behind the end step, so a copy-out that ran on would be noticed.
  SetProgram(memory.steps, {"12 ", "! ", "OLD", "OLDER"});
  memory.bank.labels[3] = MakeStr12("X");

  SaveRecord record = FilledRecord(kOldByte);
  CopyOut(memory.steps, memory.bank, record);

  // "12 " with its blank has length 3, so four bytes are written and the other nine of the slot
  // stay as they were.
  const std::uint8_t slot1[13] = {3,        '1',      '2',      ' ',      kOldByte,
                                  kOldByte, kOldByte, kOldByte, kOldByte, kOldByte,
                                  kOldByte, kOldByte, kOldByte};
  EXPECT_EQ(0, std::memcmp(record.bytes, slot1, 13));
  EXPECT_EQ(record.bytes[13], 2);
  // The end step in slot 2 takes bytes 13 to 15. From 16 up to the stores nothing may change, not
  // even the length bytes of later slots.
  for (int offset = 13 + 3; offset < kStoresOffset; ++offset) {
    ASSERT_EQ(record.bytes[offset], kOldByte) << "offset " << offset << " behind the end step";
  }
  const int label3 = LabelSlotOffset(3);
  EXPECT_EQ(record.bytes[label3], 1);
  EXPECT_EQ(record.bytes[label3 + 1], 'X');
  for (int i = 2; i < 13; ++i) EXPECT_EQ(record.bytes[label3 + i], kOldByte);
  EXPECT_EQ(record.bytes[LabelSlotOffset(4) + 1], kOldByte) << "an empty label writes no character";
}

TEST(SaveRecordCopyOut, WithoutAnEndStepStopsAfterStep100) {
  Memory memory;
  for (int s = 1; s <= kMaxSteps + 1; ++s) memory.steps.steps[s] = MakeStr12("X");
  memory.steps.steps[kMaxSteps + 1] = MakeStr12(kEndStep);  // the editor's end step in memory only
  memory.bank.stores[0] = ComplexOfBytes(0x60);

  SaveRecord record = FilledRecord(kOldByte);
  CopyOut(memory.steps, memory.bank, record);

  EXPECT_EQ(SlotText(record, StepSlotOffset(100)), "X");
  // Place 101 would start at 13 * 100 = 1300, where its length 2 would replace the 0x60.
  EXPECT_EQ(record.bytes[kStoresOffset], 0x60) << "place 101 must not spill into store 0";
}

TEST(SaveRecordCopyIn, LengthAbove12ReadsAs12) {
  // Length bytes not set below hold 'Q', which is 81 and also above 12. The end step in slot 2
  // stops the copy of the steps; label 8 tries 13, the smallest length out of range.
  SaveRecord record = FilledRecord('Q');
  record.bytes[StepSlotOffset(1)] = 200;
  record.bytes[StepSlotOffset(2)] = 2;
  record.bytes[StepSlotOffset(2) + 1] = '!';
  record.bytes[StepSlotOffset(2) + 2] = ' ';
  record.bytes[LabelSlotOffset(7)] = 200;
  record.bytes[LabelSlotOffset(8)] = 13;

  Memory memory;
  CopyIn(record, memory.steps, memory.bank);

  EXPECT_EQ(memory.steps.steps[1].length, 12);
  EXPECT_EQ(memory.steps.steps[1].view(), "QQQQQQQQQQQQ");
  EXPECT_EQ(memory.bank.labels[7].view(), "QQQQQQQQQQQQ");
  EXPECT_EQ(memory.bank.labels[8].length, 12);
}

TEST(SaveRecordCopyIn, StopsAfterTheFirstExactEndStepAndKeepsOlderStepsInMemory) {
  Memory memory;
  SetProgram(memory.steps, {"OLD1", "OLD2", "OLD3", "OLD4", "OLD5", "OLD6", "! "});
  Memory saved;
  // Texts that begin like the end step but are not exactly "! " do not end the copy.
  SetProgram(saved.steps, {"!", "!  ", "! ", "BEHIND"});
  // Slot 4 stays zero because the copy-out stops at the end step. If the copy-in read on, "OLD4"
  // would turn into an empty step.
  SaveRecord record = FilledRecord(0);
  CopyOut(saved.steps, saved.bank, record);

  CopyIn(record, memory.steps, memory.bank);

  EXPECT_EQ(memory.steps.steps[1].view(), "!");
  EXPECT_EQ(memory.steps.steps[2].view(), "!  ");
  EXPECT_EQ(memory.steps.steps[3].view(), "! ");
  EXPECT_EQ(memory.steps.steps[4].view(), "OLD4");
  EXPECT_EQ(memory.steps.steps[6].view(), "OLD6");
  EXPECT_EQ(memory.steps.steps[7].view(), "! ");
}

TEST(SaveRecordCopyIn, WithoutAnEndStepReadsAll100SlotsAndNoMore) {
  SaveRecord record = FilledRecord(0);
  for (int s = 1; s <= kMaxSteps; ++s) {
    record.bytes[StepSlotOffset(s)] = 1;
    record.bytes[StepSlotOffset(s) + 1] = 'S';
  }
  Memory memory;
  // A 101st slot would fall on store 0, whose zero byte would read as an empty step and wipe out
  // this text.
  memory.steps.steps[kMaxSteps + 1] = MakeStr12("KEPT");

  CopyIn(record, memory.steps, memory.bank);

  EXPECT_EQ(memory.steps.steps[100].view(), "S");
  EXPECT_EQ(memory.steps.steps[kMaxSteps + 1].view(), "KEPT");
}

TEST(SaveRecordCopyOut, ShorterProgramLeavesTheLongerOneBehindItsEndStep) {
  Memory longer;
  SetProgram(longer.steps, {"1", "2", "+", "3", "*", "4", "! "});
  SaveRecord record = FilledRecord(0);
  CopyOut(longer.steps, longer.bank, record);

  Memory memory;
  CopyIn(record, memory.steps, memory.bank);
  // Replaces places 1 to 4 only; "*", "4" and the old end step remain in places 5 to 7.
  SetProgram(memory.steps, {"5", "6", "-", "! "});
  CopyOut(memory.steps, memory.bank, record);

  EXPECT_EQ(SlotText(record, StepSlotOffset(4)), "! ");
  EXPECT_EQ(SlotText(record, StepSlotOffset(5)), "*");
  EXPECT_EQ(SlotText(record, StepSlotOffset(7)), "! ");
  // Starts from empty steps, so a "*" in place 5 could only come from reading past the end step.
  Memory reread;
  CopyIn(record, reread.steps, reread.bank);
  EXPECT_EQ(reread.steps.steps[5].length, 0) << "slots behind the end step are not read";
}

// Any record whose lengths are in range goes through copy-in and copy-out unchanged, store bytes
// of every kind (a zero with stray fraction bits included) and bytes of no meaning alike.
TEST(SaveRecordRoundTrip, CopyInThenCopyOutGivesBackEveryByte) {
  std::mt19937 random(20261222);
  for (int trial = 0; trial < 50; ++trial) {
    SaveRecord record;
    for (std::uint8_t& byte : record.bytes) byte = static_cast<std::uint8_t>(random());
    for (int s = 1; s <= kMaxSteps; ++s) record.bytes[StepSlotOffset(s)] %= 13;
    for (int k = 0; k < kLabelCount; ++k) record.bytes[LabelSlotOffset(k)] %= 13;
    const int end = 1 + static_cast<int>(random() % kMaxSteps);
    std::memcpy(record.bytes + StepSlotOffset(end), "\x02! ", 3);

    Memory memory;
    CopyIn(record, memory.steps, memory.bank);
    for (const Str12& label : memory.bank.labels) {
      for (int i = label.length; i < Str12::kCapacity; ++i) ASSERT_EQ(label.chars[i], 0);
    }
    for (int s = 1; s <= end; ++s) {
      const Str12& step = memory.steps.steps[s];
      for (int i = step.length; i < Str12::kCapacity; ++i) ASSERT_EQ(step.chars[i], 0);
    }
    SaveRecord image = record;
    CopyOut(memory.steps, memory.bank, image);
    ASSERT_EQ(0, std::memcmp(image.bytes, record.bytes, kSaveRecordSize)) << "trial " << trial;

    SaveRecord fresh = FilledRecord(0);
    CopyOut(memory.steps, memory.bank, fresh);
    Memory again;
    CopyIn(fresh, again.steps, again.bank);
    for (int s = 1; s <= end; ++s)
      ASSERT_EQ(again.steps.steps[s].view(), memory.steps.steps[s].view());
    ASSERT_EQ(0, std::memcmp(&again.bank.stores, &memory.bank.stores, sizeof memory.bank.stores));
  }
}

// In memory the bytes past a text's length are zero; the record alone keeps a file's bytes there
// (above: the round trip gives back every byte).
TEST(Str12, AssignCutsTo12AndClearsTheRest) {
  Str12 text = MakeStr12("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(text.view(), "ABCDEFGHIJKL");
  text.Assign("XY");
  EXPECT_EQ(text.view(), "XY");
  EXPECT_TRUE(text == "XY");
  const Str12 fresh = MakeStr12("XY");
  EXPECT_EQ(std::memcmp(&text, &fresh, sizeof text), 0);
}

}  // namespace
