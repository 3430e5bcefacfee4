// A refused command as a value: its kind, its message and the line it refused. The calculator
// hands each refusal to whoever drives it (a RefusalListener): the screen loop shows it, a script
// reports it and chooses its exit status by it, a test reads it. Nobody reads a screen to learn
// what happened.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "numbers/text_forms.h"

// The exit statuses of quirnel3.
enum class ExitStatus : std::uint8_t {
  kSuccess = 0,
  kRefused = 1,      // a line was refused, a replay failed, or output was lost
  kCannotStart = 2,  // a command line or a file that cannot be used (a save file, lines, data)
};

constexpr int ExitCode(ExitStatus status) { return static_cast<int>(status); }

// Every kind of refusal, one row each: its kind, its message (shown on the screen between "!! "
// and " !!"), the wait after it on the screen, the exit status it gives a script, and whether it
// is about a save file, whose name a script's report of it then adds. A new kind of refusal is a
// new row here.
#define QX_REFUSAL_KINDS(ROW)                                                                      \
  ROW(kInvalidCommand, "INVALID COMMAND", 500, kRefused, false)                                    \
  ROW(kStackFull, "STACK FULL", 2500, kRefused, false)                                             \
  ROW(kStoreFull, "STORE FULL", 2500, kRefused, false)                                             \
  ROW(kArithmetic, "ARITHMETIC ERROR", 2500, kRefused, false)                                      \
  ROW(kFileNotFound, "FILE NOT FOUND", 2500, kCannotStart, true)                                   \
  ROW(kFileError, "FILE ERROR", 2500, kCannotStart, true)                                          \
  ROW(kFileTooLong, "FILE LONGER THAN 2042 BYTES", 2500, kCannotStart, true)                       \
  ROW(kFileDamaged, "FILE DAMAGED", 2500, kCannotStart, true)                                      \
  ROW(kNameHoldsSlash, "NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER", 2500, kCannotStart, \
      true)                                                                                        \
  ROW(kNameNotText, "A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS", 2500, kCannotStart, true)    \
  ROW(kNotNumberPair, "NOT A NUMBER PAIR", 2500, kRefused, false)                                  \
  ROW(kDataEndsInReplay, "DATA ENDS INSIDE A REPLAY", 0, kRefused, false)                          \
  ROW(kNothingToUndo, "NOTHING TO UNDO", 2500, kRefused, false)                                    \
  ROW(kNoUndoWhileMemorizing, "NO UNDO WHILE MEMORIZING", 2500, kRefused, false)                   \
  ROW(kNoUndoInReplay, "NO UNDO IN A REPLAY", 2500, kRefused, false)                               \
  ROW(kLabelIsAWord, "A COMMAND WORD IS NO LABEL", 2500, kRefused, false)                          \
  ROW(kStepLimit, "NO DATA PAUSE WITHIN THE STEP LIMIT", 0, kRefused, false)                       \
  ROW(kFileLimit, "NO DATA PAUSE WITHIN 100 FILE OPERATIONS", 0, kRefused, false)                  \
  ROW(kLineTooLong, "LINE OVER 37 CHARACTERS", 2500, kRefused, false)                              \
  ROW(kStepTooLong, "STEP OVER 12 CHARACTERS", 2500, kRefused, false)                              \
  ROW(kLabelTooLong, "LABEL OVER 12 CHARACTERS", 2500, kRefused, false)                            \
  ROW(kProgramFull, "PROGRAM FULL AT 50 STEPS", 2500, kRefused, false)                             \
  ROW(kLabelNotRecallable, "LABEL READS AS A COMMAND OR NUMBER", 2500, kRefused, false)            \
  ROW(kNoFileName, "NO FILE NAME ON THE LINE", 2500, kCannotStart, false)                          \
  ROW(kRecordingDropped, "RECORDING DROPPED; UNDO BRINGS BACK THE PROGRAM", 2500, kRefused, false) \
  ROW(kRecordingDroppedForGood, "RECORDING DROPPED; THE PROGRAM IS EMPTY", 2500, kRefused, false)  \
  ROW(kNoClipboard, "NO TERMINAL TO COPY TO", 2500, kRefused, false)                               \
  ROW(kWordAfterCommand, "NO WORD MAY FOLLOW THIS COMMAND", 2500, kRefused, false)

enum class RefusalKind : std::uint8_t {
#define QX_REFUSAL_ENUMERATOR(name, message, wait, status, namesFile) name,
  QX_REFUSAL_KINDS(QX_REFUSAL_ENUMERATOR)
#undef QX_REFUSAL_ENUMERATOR
};

struct RefusalRow {
  std::string_view message;
  int waitMilliseconds;
  ExitStatus status;
  bool namesFile;  // about the save file that SAV or LOAD formed last
};

inline constexpr RefusalRow kRefusalRows[] = {
#define QX_REFUSAL_ROW(name, message, wait, status, namesFile) \
  {message, wait, ExitStatus::status, namesFile},
    QX_REFUSAL_KINDS(QX_REFUSAL_ROW)
#undef QX_REFUSAL_ROW
};

constexpr const RefusalRow& RowOf(RefusalKind kind) {
  return kRefusalRows[static_cast<std::size_t>(kind)];
}

// Why a line was refused, as the parts of one text that are joined when it is reported: the
// word and what is wrong with it ("NOSUCH", " is no command and no label"). The parts are views
// that live as long as the line being processed.
struct RefusalReason {
  // A part as a plain pointer and size, so that a reason not given costs nothing to make.
  struct Part {
    Part() = default;
    constexpr Part(std::string_view text)  // NOLINT(google-explicit-constructor)
        : data(text.data()), size(text.size()) {}
    constexpr Part(const char* text)  // NOLINT(google-explicit-constructor)
        : Part(std::string_view(text)) {}
    std::string_view view() const { return {data, size}; }
    const char* data;
    std::size_t size;
  };
  static constexpr int kParts = 6;
  Part parts[kParts];
};

// The longest reason text a refusal carries (the parts joined, a failed step's place before them).
constexpr int kReasonCapacity = 160;
using ReasonText = FixedText<kReasonCapacity>;

struct Refusal {
  RefusalKind kind;
  std::string_view line;    // the line refused: as typed, or the replayed step
  std::string_view reason;  // what was wrong, naming the word ("" where the message says it all)
  std::string_view message() const { return RowOf(kind).message; }
  ExitStatus status() const { return RowOf(kind).status; }
};

class RefusalListener {
 public:
  virtual void Refused(const Refusal& refusal) = 0;
  // A help page or the page of the words, without its closing "PRESS ANY KEY", from a calculator
  // that draws nothing.
  virtual void PageShown(std::span<const std::string_view> /*rows*/) {}

 protected:
  ~RefusalListener() = default;
};
