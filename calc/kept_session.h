// The kept session: what a calculator on a terminal held when its session ended (the stack, the
// 51 stores, the labels, the program and whether it was being memorized), kept as the file
// "session" of the state folder so that the next session on a terminal may bring it back.
//
// The file is kSessionFileSize bytes:
//   offset  size  field
//   0       8     magic "QRNL3KS\n"
//   8       2     version (kSessionVersion), least significant byte first
//   10      8     the time it was kept, seconds since 1970 (signed, least significant first)
//   18      1     1 while memorizing, else 0
//   19      2     step counter (signed, least significant first): the steps recorded so far
//   21      1     stack depth, 0..10
//   22      120   stack entries 1..10, 12 bytes each (re then im, Real48 bytes as in memory)
//   142     612   stores 0..50, 12 bytes each
//   754     130   labels 0..9, 13 bytes each (length byte, 12 character bytes)
//   884     1300  steps 1..100, 13 bytes each
//   2184    2042  the record image: the bytes of the last save file read or written
//   4226    8     FNV-1a hash (64 bits, least significant first) of bytes 0..4225
// A file of another size, magic, version or hash, or with a field out of its range, is refused
// whole: nothing of it is taken.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/operand_stack.h"
#include "savefile/save_record.h"

constexpr long kSessionFileSize = 4234;
constexpr int kSessionVersion = 1;

// The fields of the calculator's state that a session leaves to keep: everything but the replay,
// which is never kept going. The calculator's state holds them as this one struct
// (calculator_state.h), so bringing a session back and keeping one copy it whole.
struct KeptFields {
  OperandStack stack;
  StoreBank bank;
  StepList program;
  std::int16_t stepCounter;  // last step recorded (memorizing) or fetched (auto mode)
  bool memorizing;
  SaveRecord recordImage;  // the bytes of the last save file read or written
};

// A kept session: the kept fields and when they were kept.
struct KeptState : KeptFields {
  std::int64_t keptAt;  // seconds since 1970
};

struct SessionBytes {
  std::uint8_t bytes[kSessionFileSize];
};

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
// label, a program, or a recording going on.
bool HoldsSomething(const KeptState& state);
