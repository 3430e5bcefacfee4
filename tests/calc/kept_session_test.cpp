// The kept session's form: every field back bit for bit, and a file that is short, long, of
// another kind or version, changed, or with a field out of range refused whole.
#include "calc/kept_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "numbers/text_forms.h"

namespace {

// A state with every field holding something of its own.
KeptState Sample() {
  KeptState state{};
  state.stack.depth = 3;
  for (int i = 1; i <= kStackLimit; ++i) {
    state.stack.entries[i] =
        Complex{ParseReal("1.5").value, RealNeg(ParseReal(std::to_string(i)).value)};
  }
  for (int k = 0; k < kStoreCount; ++k)
    state.bank.stores[k].re = ParseReal(std::to_string(k * 7)).value;
  state.bank.labels[2].Assign("RADIUS");
  state.bank.labels[9].Assign("nine");
  for (int s = 1; s <= kMaxSteps; ++s)
    state.program.steps[s].Assign(s == 4 ? "! " : "STO ABCDEFGH");
  state.stepCounter = 3;
  state.memorizing = true;
  state.display = DisplayMode::kEngineering;
  for (int i = 0; i < kSaveRecordSize; ++i)
    state.recordImage.bytes[i] = static_cast<std::uint8_t>(i * 31);
  state.keptAt = 1798329600;
  return state;
}

SessionBytes Encoded(const KeptState& state) {
  SessionBytes bytes{};
  EncodeSession(state, bytes);
  return bytes;
}

TEST(KeptSession, EveryFieldComesBackBitForBit) {
  const KeptState state = Sample();
  const SessionBytes bytes = Encoded(state);
  KeptState back{};
  ASSERT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, back), SessionRead::kOk);
  SessionBytes again{};
  EncodeSession(back, again);
  EXPECT_EQ(std::memcmp(bytes.bytes, again.bytes, kSessionFileSize), 0);
  EXPECT_EQ(back.stack.depth, 3);
  EXPECT_TRUE(back.memorizing);
  EXPECT_EQ(back.display, DisplayMode::kEngineering);
  EXPECT_EQ(back.stepCounter, 3);
  EXPECT_EQ(back.keptAt, state.keptAt);
  EXPECT_EQ(back.bank.labels[9].view(), "nine");
  EXPECT_EQ(std::memcmp(back.recordImage.bytes, state.recordImage.bytes, kSaveRecordSize), 0);
  EXPECT_EQ(std::memcmp(&back.stack.entries[1], &state.stack.entries[1], 10 * sizeof(Complex)), 0);
}

TEST(KeptSession, WhatCannotBeReadIsRefusedWhole) {
  const SessionBytes good = Encoded(Sample());
  KeptState out = Sample();
  out.stack.depth = 7;  // untouched by every refusal below
  EXPECT_EQ(DecodeSession(good.bytes, kSessionFileSize - 1, out), SessionRead::kWrongSize);
  EXPECT_EQ(DecodeSession(good.bytes, -1, out), SessionRead::kWrongSize);  // longer than a session
  SessionBytes bytes = good;
  bytes.bytes[0] = 'X';
  EXPECT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, out), SessionRead::kNotASession);
  bytes = good;
  bytes.bytes[8] = 2;
  EXPECT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, out), SessionRead::kOtherVersion);
  for (const long at : {10L, 22L, 2000L, kSessionFileSize - 1}) {
    bytes = good;
    bytes.bytes[at] ^= 0x10;
    EXPECT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, out), SessionRead::kDamaged) << at;
  }
  EXPECT_EQ(out.stack.depth, 7);
}

// A field out of its range under a hash that holds (a session written wrong, not damaged later).
TEST(KeptSession, AFieldOutOfRangeIsRefusedEvenUnderAGoodHash) {
  KeptState deep = Sample();
  deep.stack.depth = 11;
  KeptState longLabel = Sample();
  longLabel.bank.labels[0].length = 13;
  KeptState counter = Sample();
  counter.stepCounter = 101;
  for (const KeptState& state : {deep, longLabel, counter}) {
    const SessionBytes bytes = Encoded(state);
    KeptState out{};
    EXPECT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, out), SessionRead::kDamaged);
  }
}

// A known session, byte for byte: every byte not listed is zero. Written from the layout in
// kept_session.h by hand (Real48 1 is 81 00 00 00 00 00, 3 is 82 .. 40, -2 is 82 .. 80), with the
// FNV-1a hash of bytes 0..4225 computed apart from the program.
struct ByteRun {
  long at;
  std::vector<std::uint8_t> bytes;
};
const ByteRun kKnownSession[] = {
    {0, {'Q', 'R', 'N', 'L', '3', 'K', 'S', '\n'}},
    {8, {0x01, 0x00}},                                         // version 1
    {10, {0x00, 0x55, 0x30, 0x6B, 0x00, 0x00, 0x00, 0x00}},    // kept at 1798329600
    {18, {0x01}},                                              // memorizing
    {19, {0x02, 0x00}},                                        // two steps recorded
    {21, {0x02}},                                              // depth 2
    {22, {0x81, 0, 0, 0, 0, 0}},                               // entry 1: 1 + 0i
    {34, {0x82, 0, 0, 0, 0, 0x40, 0x82, 0, 0, 0, 0, 0x80}},    // entry 2, X1: 3 - 2i
    {142, {0x82, 0, 0, 0, 0, 0}},                              // store 0: 2
    {142 + 12 * 12 + 6, {0x81, 0, 0, 0, 0, 0}},                // store 12: i
    {754, {0x01, 'R'}},                                        // label 0
    {884, {0x02, '@', ' '}},                                   // step 1
    {884 + 13, {0x04, 'D', 'U', 'P', ' '}},                    // step 2
    {884 + 26, {0x02, '!', ' '}},                              // step 3
    {2184, {0x04, 'O', 'N', 'E', ' '}},                        // the record image's step 1
    {4226, {0x00, 0x63, 0xFF, 0xAA, 0xC3, 0xD3, 0x7A, 0xF4}},  // the hash
};

SessionBytes KnownSessionBytes() {
  SessionBytes bytes{};
  for (const ByteRun& run : kKnownSession)
    std::memcpy(bytes.bytes + run.at, run.bytes.data(), run.bytes.size());
  return bytes;
}

KeptState KnownSession() {
  KeptState state{};
  state.keptAt = 1798329600;
  state.memorizing = true;
  state.stepCounter = 2;
  state.stack.depth = 2;
  state.stack.entries[1] = Complex{ParseReal("1").value, kRealZero};
  state.stack.entries[2] = Complex{ParseReal("3").value, ParseReal("-2").value};
  state.bank.stores[0] = Complex{ParseReal("2").value, kRealZero};
  state.bank.stores[12] = ComplexI;
  state.bank.labels[0].Assign("R");
  state.program.steps[1].Assign("@ ");
  state.program.steps[2].Assign("DUP ");
  state.program.steps[3].Assign("! ");
  state.recordImage.bytes[0] = 4;
  std::memcpy(state.recordImage.bytes + 1, "ONE ", 4);
  return state;
}

// The form is fixed: what a session kept by an earlier build holds is read the same way.
TEST(KeptSession, AKnownSessionHasItsKnownBytes) {
  const SessionBytes golden = KnownSessionBytes();
  const SessionBytes encoded = Encoded(KnownSession());
  for (long i = 0; i < kSessionFileSize; ++i)
    ASSERT_EQ(encoded.bytes[i], golden.bytes[i]) << "byte " << i;
  KeptState back{};
  ASSERT_EQ(DecodeSession(golden.bytes, kSessionFileSize, back), SessionRead::kOk);
  SessionBytes again{};
  EncodeSession(back, again);
  EXPECT_EQ(std::memcmp(again.bytes, golden.bytes, kSessionFileSize), 0);
  EXPECT_EQ(Summarize(back).entries, 2);
  EXPECT_EQ(back.bank.labels[0].view(), "R");
  EXPECT_EQ(back.program.steps[2].view(), "DUP ");
}

// The known session with some bytes changed and the hash made to hold again, as a hand-made file
// would have it.
SessionBytes KnownSessionWith(std::initializer_list<std::pair<long, std::uint8_t>> changes) {
  SessionBytes bytes = KnownSessionBytes();
  for (const auto& [at, value] : changes) bytes.bytes[at] = value;
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (long i = 0; i < 4226; ++i) hash = (hash ^ bytes.bytes[i]) * 0x100000001b3u;
  for (int i = 0; i < 8; ++i) bytes.bytes[4226 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
  return bytes;
}

// States the calculator cannot reach are refused under a hash that holds; what it can reach is
// read, bytes left past a text's length by an earlier build included (they read as zeros).
TEST(KeptSession, FieldsAreCheckedOnReading) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<long, std::uint8_t>> changes;
    SessionRead read;
  } cases[] = {
      {"a depth past 10", {{21, 11}}, SessionRead::kDamaged},
      {"replaying", {{18, 2}}, SessionRead::kDamaged},
      {"memorizing and replaying at once", {{18, 3}}, SessionRead::kDamaged},
      {"another flag", {{18, 0x81}}, SessionRead::kDamaged},
      {"the engineering display, memorizing", {{18, 5}}, SessionRead::kOk},
      {"51 steps recorded while memorizing", {{19, 51}}, SessionRead::kDamaged},
      {"100 steps recorded while memorizing", {{19, 100}}, SessionRead::kDamaged},
      {"a negative step counter", {{20, 0xFF}}, SessionRead::kDamaged},
      {"a label of 13 characters", {{754, 13}}, SessionRead::kDamaged},
      {"a step of 13 characters", {{884 + 13 * 99, 13}}, SessionRead::kDamaged},
      {"50 steps recorded while memorizing", {{19, 50}}, SessionRead::kOk},
      {"step 100 reached by a replay, not memorizing", {{18, 0}, {19, 100}}, SessionRead::kOk},
      {"letters past a label's length", {{756, 'X'}, {766, 'Y'}}, SessionRead::kOk},
  };
  for (const auto& c : cases) {
    const SessionBytes bytes = KnownSessionWith(c.changes);
    KeptState out{};
    EXPECT_EQ(DecodeSession(bytes.bytes, kSessionFileSize, out), c.read) << c.what;
  }
  KeptState out{};
  const SessionBytes lettersPast = KnownSessionWith({{756, 'X'}, {766, 'Y'}});
  ASSERT_EQ(DecodeSession(lettersPast.bytes, kSessionFileSize, out), SessionRead::kOk);
  const Str12 label0 = MakeStr12("R");
  EXPECT_EQ(std::memcmp(&out.bank.labels[0], &label0, sizeof label0), 0);
}

TEST(KeptSession, AnEmptySessionHoldsNothingAndTheSummaryCounts) {
  KeptState state{};
  state.program.steps[1].Assign("! ");
  EXPECT_FALSE(HoldsSomething(state));
  state.display = DisplayMode::kEngineering;
  EXPECT_TRUE(HoldsSomething(state));
  state.display = DisplayMode::kScientific;
  state.bank.labels[4].Assign("L");
  EXPECT_TRUE(HoldsSomething(state));
  const SessionSummary summary = Summarize(Sample());
  EXPECT_EQ(summary.entries, 3);
  EXPECT_EQ(summary.activeStores, 9);  // stores 1..9 (store 0 holds 0)
  EXPECT_EQ(summary.steps, 3);         // the steps recorded so far
  KeptState idle = Sample();
  idle.memorizing = false;
  EXPECT_EQ(Summarize(idle).steps, 3);  // the steps before the end step
}

}  // namespace
