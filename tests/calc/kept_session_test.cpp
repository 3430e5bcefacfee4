// The kept session's form: every field back bit for bit, and a file that is short, long, of
// another kind or version, changed, or with a field out of range refused whole.
#include "calc/kept_session.h"

#include <gtest/gtest.h>

#include <cstring>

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

TEST(KeptSession, AnEmptySessionHoldsNothingAndTheSummaryCounts) {
  KeptState state{};
  state.program.steps[1].Assign("! ");
  EXPECT_FALSE(HoldsSomething(state));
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
