// The kept session: what a calculator on a terminal held when its session ended (the stack, the
// 51 stores, the labels, the program, whether it was being memorized, and the display), kept as the
// file "session" of the state folder so that the next session on a terminal may bring it back.
//
// The file is kSessionFileSize bytes, the fields below at their named offsets (kSession...),
// numbers least significant byte first:
//   offset  size  field
//   0       8     magic "QRNL3KS\n"
//   8       2     version (kSessionVersion)
//   10      8     the time it was kept, seconds since 1970 (signed)
//   18      1     flags: bit 0 while memorizing, bit 2 for the engineering display; no other bit
//                 is ever set (bit 1 would be a replay, which is never kept)
//   19      2     step counter (signed): the steps recorded so far while memorizing, at most 50
//   21      1     stack depth, 0..10
//   22      120   stack entries 1..10, 12 bytes each (re then im, Real48 bytes as in memory)
//   142     612   stores 0..50, 12 bytes each
//   754     130   labels 0..9, 13 bytes each (length byte, 12 character bytes)
//   884     1300  steps 1..100, 13 bytes each
//   2184    2042  the record image: the bytes of the last save file read or written
//   4226    8     FNV-1a hash (64 bits) of bytes 0..4225
// A file of another size, magic, version or hash, or with a field out of its range (a depth past
// 10, a flag other than those two, a step counter outside 0..100 or past 50 while memorizing, a
// text longer than 12) is refused whole: nothing of it is taken. Bytes past a text's length are
// read as zeros, as the calculator holds its texts.
//
// A new field goes at the end, before the hash: a named offset after the record image, the hash
// and the size moved on, the version raised, and the decoder taught to read the earlier version
// with the new field at its start-up value (so that a session kept before still comes back).
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/operand_stack.h"
#include "savefile/save_record.h"

constexpr int kSessionVersion = 1;

// Where a field of the kept session lies: its offset and its size in bytes.
struct SessionField {
  long offset;
  long size;
  constexpr long end() const { return offset + size; }
};
constexpr SessionField kSessionMagic{0, 8};
constexpr SessionField kSessionVersionNumber{8, 2};
constexpr SessionField kSessionKeptAt{10, 8};
constexpr SessionField kSessionFlags{18, 1};
constexpr SessionField kSessionStepCounter{19, 2};
constexpr SessionField kSessionDepth{21, 1};
constexpr SessionField kSessionEntries{22, kStackLimit * 12};
constexpr SessionField kSessionStores{142, kStoreCount * 12};
constexpr SessionField kSessionLabels{754, kLabelCount * 13};
constexpr SessionField kSessionSteps{884, kMaxSteps * 13};
constexpr SessionField kSessionRecordImage{2184, kSaveRecordSize};
constexpr SessionField kSessionHash{4226, 8};
constexpr long kSessionFileSize = 4234;

// Each field begins where the one before it ends, the hash ends the file, and each field holds
// what it keeps in memory.
static_assert(kSessionMagic.offset == 0);
static_assert(kSessionMagic.end() == kSessionVersionNumber.offset);
static_assert(kSessionVersionNumber.end() == kSessionKeptAt.offset);
static_assert(kSessionKeptAt.end() == kSessionFlags.offset);
static_assert(kSessionFlags.end() == kSessionStepCounter.offset);
static_assert(kSessionStepCounter.end() == kSessionDepth.offset);
static_assert(kSessionDepth.end() == kSessionEntries.offset);
static_assert(kSessionEntries.end() == kSessionStores.offset);
static_assert(kSessionStores.end() == kSessionLabels.offset);
static_assert(kSessionLabels.end() == kSessionSteps.offset);
static_assert(kSessionSteps.end() == kSessionRecordImage.offset);
static_assert(kSessionRecordImage.end() == kSessionHash.offset);
static_assert(kSessionHash.end() == kSessionFileSize);
static_assert(sizeof(Complex) == 12 && sizeof(Str12) == 13, "a value or a text is its bytes");
static_assert(kSessionEntries.size == sizeof(OperandStack::entries) - sizeof(Complex));
static_assert(kSessionStores.size == sizeof(StoreBank::stores));
static_assert(kSessionLabels.size == sizeof(StoreBank::labels));
static_assert(kSessionRecordImage.size == sizeof(SaveRecord));

// The most steps a recording holds before its end step: the step counter of a session kept while
// memorizing is at most this.
constexpr int kMaxRecordedSteps = 50;

// How the screen shows numbers: FormatReal's form, or FormatRealEngineering's.
enum class DisplayMode : std::uint8_t { kScientific, kEngineering };

// The fields of the calculator's state that a session leaves to keep: everything but the replay,
// which is never kept going. The calculator's state holds them as this one struct
// (calculator_state.h), so bringing a session back and keeping one copy it whole.
struct KeptFields {
  OperandStack stack;
  StoreBank bank;
  StepList program;
  std::int16_t stepCounter;  // last step recorded (memorizing) or fetched (auto mode)
  bool memorizing;
  DisplayMode display;
  SaveRecord recordImage;  // the bytes of the last save file read or written
};

// A kept session: the kept fields and when they were kept.
struct KeptState : KeptFields {
  std::int64_t keptAt;  // seconds since 1970
};

struct SessionBytes {
  std::uint8_t bytes[kSessionFileSize];
};

// The session's bytes. A state whose fields are out of their range (as DecodeSession checks them)
// is never given: bringing it back would be refused.
void EncodeSession(const KeptState& state, SessionBytes& out);

enum class SessionRead {
  kOk,
  kWrongSize,     // shorter or longer than a kept session
  kNotASession,   // no magic
  kOtherVersion,  // written by another version of the calculator
  kDamaged,       // the hash or a field does not hold
};
SessionRead DecodeSession(const std::uint8_t* bytes, long length, KeptState& out);
// Why a kept session could not be read, in words.
std::string_view DescribeSessionRead(SessionRead result);

// What the title screen tells of a kept session.
struct SessionSummary {
  int entries;
  int activeStores;  // labeled stores that hold a value
  int steps;         // steps recorded so far while memorizing, else steps before the end step
};
SessionSummary Summarize(const KeptState& state);
// True when the session holds anything worth keeping: an entry, a store that is not 0+0i, a
// label, a program, a recording going on, or the engineering display.
bool HoldsSomething(const KeptState& state);
