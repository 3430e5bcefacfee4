/*
 * Turns a KeptState into a block of fixed size and back, and tells what such a state holds.
 * EncodeSession and DecodeSession walk the fields with a Cursor in the same order, so a field
 * added, moved or resized in one must change in the other and in kSessionFileSize. Decoding checks
 * size, magic, version, hash and field ranges in turn, and hands the state over only when all of
 * them hold.
 */
#include "calc/kept_session.h"

#include <cstring>

namespace {

constexpr char kMagic[8] = {'Q', 'R', 'N', 'L', '3', 'K', 'S', '\n'};
// Also the offset of the hash itself, which therefore never covers its own bytes.
constexpr long kHashed = kSessionFileSize - 8;

// The fields in order; each Put or Take moves the offset on.
class Cursor {
 public:
  // Nothing here checks the end of the bytes: the sizes put or taken must add up to no more than
  // the buffer.
  explicit Cursor(std::uint8_t* bytes) : bytes_(bytes) {}
  void PutUnsigned(std::uint64_t value, int size) {
    // The lowest byte goes first on every host: 0x0102 in 2 bytes is written as 0x02, 0x01.
    for (int i = 0; i < size; ++i) bytes_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  std::uint64_t TakeUnsigned(int size) {
    std::uint64_t value = 0;
    // Widened before the shift, because a byte promoted to int could not be shifted by 32 or more.
    for (int i = 0; i < size; ++i) value |= std::uint64_t{bytes_[at_++]} << (8 * i);
    return value;
  }
  // Texts and Real48 values are bytes already, the same on every machine.
  template <typename T>
  void PutBytes(const T& value) {
    std::memcpy(bytes_ + at_, &value, sizeof value);
    at_ += static_cast<long>(sizeof value);
  }
  template <typename T>
  void TakeBytes(T& value) {
    std::memcpy(&value, bytes_ + at_, sizeof value);
    at_ += static_cast<long>(sizeof value);
  }
  void Skip(long size) { at_ += size; }

 private:
  std::uint8_t* bytes_;
  long at_ = 0;
};

std::uint64_t Hash(const std::uint8_t* bytes, long length) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // The product wraps modulo 2^64, and the exclusive or has to come before it for FNV-1a.
  for (long i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3u;
  return hash;
}

bool TextFits(const Str12& text) { return text.length <= Str12::kCapacity; }

// A matching hash only shows that the bytes are as they were written; the counts used as indexes
// and lengths are checked apart from it. A step counter stored as FF FF reads as -1 and is
// refused.
bool FieldsHold(const KeptState& state) {
  if (state.stack.depth < 0 || state.stack.depth > kStackLimit) return false;
  if (state.stepCounter < 0 || state.stepCounter > kMaxSteps) return false;
  for (const Str12& label : state.bank.labels) {
    if (!TextFits(label)) return false;
  }
  for (int s = 1; s <= kMaxSteps; ++s) {
    if (!TextFits(state.program.steps[s])) return false;
  }
  return true;
}

}  // namespace

void EncodeSession(const KeptState& state, SessionBytes& out) {
  Cursor cursor(out.bytes);
  cursor.PutBytes(kMagic);
  cursor.PutUnsigned(kSessionVersion, 2);
  cursor.PutUnsigned(static_cast<std::uint64_t>(state.keptAt), 8);
  cursor.PutUnsigned(state.memorizing ? 1 : 0, 1);
  cursor.PutUnsigned(static_cast<std::uint16_t>(state.stepCounter), 2);
  cursor.PutUnsigned(static_cast<std::uint64_t>(state.stack.depth), 1);
  // Entries count from 1, as steps do below; slot 0 is not in the file and stays zero after
  // decoding.
  for (int i = 1; i <= kStackLimit; ++i) cursor.PutBytes(state.stack.entries[i]);
  cursor.PutBytes(state.bank.stores);
  cursor.PutBytes(state.bank.labels);
  for (int s = 1; s <= kMaxSteps; ++s) cursor.PutBytes(state.program.steps[s]);
  cursor.PutBytes(state.recordImage);
  // Has to come last, since it covers every byte put before it.
  cursor.PutUnsigned(Hash(out.bytes, kHashed), 8);
}

SessionRead DecodeSession(const std::uint8_t* bytes, long length, KeptState& out) {
  // Comes first because the comparison and the copy below read fixed sizes without looking at
  // length again.
  if (length != kSessionFileSize) return SessionRead::kWrongSize;
  if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return SessionRead::kNotASession;
  std::uint8_t copy[kSessionFileSize];
  std::memcpy(copy, bytes, sizeof copy);
  Cursor cursor(copy);
  cursor.Skip(sizeof kMagic);  // checked above
  // Tested before the hash, so that a file of another version is reported as such even if its hash
  // does not match here.
  if (cursor.TakeUnsigned(2) != kSessionVersion) return SessionRead::kOtherVersion;
  Cursor hash(copy + kHashed);
  if (hash.TakeUnsigned(8) != Hash(copy, kHashed)) return SessionRead::kDamaged;
  // Filled apart from out, which stays untouched when a later check fails.
  KeptState state{};
  state.keptAt = static_cast<std::int64_t>(cursor.TakeUnsigned(8));
  // Kept as a number until it is checked, since a bool could not tell a stray 2 from 1.
  const std::uint64_t memorizing = cursor.TakeUnsigned(1);
  state.stepCounter = static_cast<std::int16_t>(cursor.TakeUnsigned(2));
  state.stack.depth = static_cast<std::int16_t>(cursor.TakeUnsigned(1));
  for (int i = 1; i <= kStackLimit; ++i) cursor.TakeBytes(state.stack.entries[i]);
  cursor.TakeBytes(state.bank.stores);
  cursor.TakeBytes(state.bank.labels);
  for (int s = 1; s <= kMaxSteps; ++s) cursor.TakeBytes(state.program.steps[s]);
  cursor.TakeBytes(state.recordImage);
  if (memorizing > 1 || !FieldsHold(state)) return SessionRead::kDamaged;
  state.memorizing = memorizing == 1;
  out = state;
  return SessionRead::kOk;
}

std::string_view DescribeSessionRead(SessionRead result) {
  switch (result) {
    case SessionRead::kOk: return "read";
    case SessionRead::kWrongSize: return "it has the wrong size";
    case SessionRead::kNotASession: return "it is no kept session";
    case SessionRead::kOtherVersion: return "another version of quirnel3 kept it";
    case SessionRead::kDamaged: return "it is damaged";
  }
  return "it is damaged";
}

namespace {

// Outside a recording, counts the steps before the first end step: an end step in slot 1 gives 0,
// one in slot 4 gives 3, and none at all gives kMaxSteps.
int ProgramSteps(const KeptState& state) {
  if (state.memorizing) return state.stepCounter;
  int steps = 0;
  while (steps < kMaxSteps && state.program.steps[steps + 1].view() != kEndStep) ++steps;
  return steps;
}

}  // namespace

SessionSummary Summarize(const KeptState& state) {
  SessionSummary summary{state.stack.depth, 0, ProgramSteps(state)};
  // Looks only at the stores that have a label slot. A value in store 30 alone leaves activeStores
  // at 0, yet HoldsSomething finds it.
  for (int k = 0; k < kLabelCount; ++k)
    summary.activeStores += ComplexIsZero(state.bank.stores[k]) ? 0 : 1;
  return summary;
}

bool HoldsSomething(const KeptState& state) {
  // A recording counts even before its first step.
  if (state.stack.depth > 0 || state.memorizing || ProgramSteps(state) > 0) return true;
  for (const Complex& value : state.bank.stores) {
    if (!ComplexIsZero(value)) return true;
  }
  for (const Str12& label : state.bank.labels) {
    if (!label.empty()) return true;
  }
  return false;
}
