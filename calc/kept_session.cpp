#include "calc/kept_session.h"

#include <cstring>

namespace {

constexpr char kMagic[8] = {'Q', 'R', 'N', 'L', '3', 'K', 'S', '\n'};
static_assert(sizeof kMagic == kSessionMagic.size);
constexpr std::uint8_t kMemorizingFlag = 1;
constexpr std::uint8_t kEngineeringFlag = 4;  // bit 1 would be a replay, which is never kept

// Moves through the fields in the order of the layout. Each Put or Take names the field it
// writes or reads; a field that is not the next one, or that would reach past the end of the
// session, is neither written nor read, and the cursor counts as gone astray from then on.
// EndsAt tells whether every field was where it belonged and the cursor stands at the end given.
class Cursor {
 public:
  explicit Cursor(std::uint8_t* bytes) : bytes_(bytes) {}

  void PutUnsigned(SessionField field, std::uint64_t value) {
    if (!Enter(field)) return;
    for (long i = 0; i < field.size; ++i)
      bytes_[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  std::uint64_t TakeUnsigned(SessionField field) {
    std::uint64_t value = 0;
    if (!Enter(field)) return value;
    for (long i = 0; i < field.size; ++i)
      value |= std::uint64_t{bytes_[field.offset + i]} << (8 * i);
    return value;
  }
  // Values and texts are bytes already, the same on every machine; size must be the field's.
  void PutBytes(SessionField field, const void* from, std::size_t size) {
    if (Enter(field, size)) std::memcpy(bytes_ + field.offset, from, size);
  }
  void TakeBytes(SessionField field, void* to, std::size_t size) {
    if (Enter(field, size)) std::memcpy(to, bytes_ + field.offset, size);
  }
  bool EndsAt(long end) const { return !astray_ && at_ == end; }

 private:
  bool Enter(SessionField field) { return Enter(field, static_cast<std::size_t>(field.size)); }
  bool Enter(SessionField field, std::size_t size) {
    if (astray_ || field.offset != at_ || static_cast<long>(size) != field.size ||
        field.end() > kSessionFileSize) {
      astray_ = true;
      return false;
    }
    at_ = field.end();
    return true;
  }

  std::uint8_t* bytes_;
  long at_ = 0;
  bool astray_ = false;
};

std::uint64_t Hash(const std::uint8_t* bytes, long length) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // The product wraps modulo 2^64, and the exclusive or has to come before it for FNV-1a.
  for (long i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3u;
  return hash;
}

bool TextFits(const Str12& text) { return text.length <= Str12::kCapacity; }

// The bytes past a text's length are zero in memory, whatever the file held there.
void ClearPastLength(Str12& text) {
  std::memset(text.chars + text.length, 0,
              static_cast<std::size_t>(Str12::kCapacity - text.length));
}

bool FieldsHold(const KeptFields& state) {
  if (state.stack.depth < 0 || state.stack.depth > kStackLimit) return false;
  if (state.stepCounter < 0 || state.stepCounter > kMaxSteps) return false;
  if (state.memorizing && state.stepCounter > kMaxRecordedSteps) return false;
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
  cursor.PutBytes(kSessionMagic, kMagic, sizeof kMagic);
  cursor.PutUnsigned(kSessionVersionNumber, kSessionVersion);
  cursor.PutUnsigned(kSessionKeptAt, static_cast<std::uint64_t>(state.keptAt));
  cursor.PutUnsigned(kSessionFlags,
                     (state.memorizing ? kMemorizingFlag : 0) |
                         (state.display == DisplayMode::kEngineering ? kEngineeringFlag : 0));
  cursor.PutUnsigned(kSessionStepCounter, static_cast<std::uint16_t>(state.stepCounter));
  cursor.PutUnsigned(kSessionDepth, static_cast<std::uint64_t>(state.stack.depth));
  cursor.PutBytes(kSessionEntries, &state.stack.entries[1], kSessionEntries.size);
  cursor.PutBytes(kSessionStores, state.bank.stores, sizeof state.bank.stores);
  cursor.PutBytes(kSessionLabels, state.bank.labels, sizeof state.bank.labels);
  cursor.PutBytes(kSessionSteps, &state.program.steps[1], kSessionSteps.size);
  cursor.PutBytes(kSessionRecordImage, &state.recordImage, sizeof state.recordImage);
  cursor.PutUnsigned(kSessionHash, Hash(out.bytes, kSessionHash.offset));
  // A layout gone astray is written as zeros, which no reader takes for a session.
  if (!cursor.EndsAt(kSessionFileSize)) out = SessionBytes{};
}

SessionRead DecodeSession(const std::uint8_t* bytes, long length, KeptState& out) {
  if (length != kSessionFileSize) return SessionRead::kWrongSize;
  if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return SessionRead::kNotASession;
  std::uint8_t copy[kSessionFileSize];
  std::memcpy(copy, bytes, sizeof copy);
  Cursor cursor(copy);
  char magic[sizeof kMagic];
  cursor.TakeBytes(kSessionMagic, magic, sizeof magic);  // checked above
  if (cursor.TakeUnsigned(kSessionVersionNumber) != kSessionVersion) {
    return SessionRead::kOtherVersion;
  }
  KeptState state{};
  state.keptAt = static_cast<std::int64_t>(cursor.TakeUnsigned(kSessionKeptAt));
  const std::uint64_t flags = cursor.TakeUnsigned(kSessionFlags);
  state.stepCounter = static_cast<std::int16_t>(cursor.TakeUnsigned(kSessionStepCounter));
  state.stack.depth = static_cast<std::int16_t>(cursor.TakeUnsigned(kSessionDepth));
  cursor.TakeBytes(kSessionEntries, &state.stack.entries[1], kSessionEntries.size);
  cursor.TakeBytes(kSessionStores, state.bank.stores, sizeof state.bank.stores);
  cursor.TakeBytes(kSessionLabels, state.bank.labels, sizeof state.bank.labels);
  cursor.TakeBytes(kSessionSteps, &state.program.steps[1], kSessionSteps.size);
  cursor.TakeBytes(kSessionRecordImage, &state.recordImage, sizeof state.recordImage);
  const std::uint64_t hash = cursor.TakeUnsigned(kSessionHash);
  if (!cursor.EndsAt(kSessionFileSize) || hash != Hash(copy, kSessionHash.offset)) {
    return SessionRead::kDamaged;
  }
  state.memorizing = (flags & kMemorizingFlag) != 0;
  state.display =
      (flags & kEngineeringFlag) != 0 ? DisplayMode::kEngineering : DisplayMode::kScientific;
  if ((flags & ~std::uint64_t{kMemorizingFlag | kEngineeringFlag}) != 0 || !FieldsHold(state)) {
    return SessionRead::kDamaged;
  }
  for (Str12& label : state.bank.labels) ClearPastLength(label);
  for (int s = 1; s <= kMaxSteps; ++s) ClearPastLength(state.program.steps[s]);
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
  if (state.stack.depth > 0 || state.memorizing || ProgramSteps(state) > 0) return true;
  if (state.display != DisplayMode::kScientific) return true;
  for (const Complex& value : state.bank.stores) {
    if (!ComplexIsZero(value)) return true;
  }
  for (const Str12& label : state.bank.labels) {
    if (!label.empty()) return true;
  }
  return false;
}
