// A refused command as a value: its kind, its message and the line it refused. The calculator
// hands each refusal to whoever drives it (a RefusalListener): the screen loop shows it, a script
// reports it and chooses its exit status by it, a test reads it. Nobody reads a screen to learn
// what happened.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The exit statuses of quirnel3.
enum class ExitStatus : std::uint8_t {
  kSuccess = 0,
  kRefused = 1,      // a line was refused, a replay failed, or output was lost
  kCannotStart = 2,  // a command line or a file that cannot be used (a save file, lines, data)
};

constexpr int ExitCode(ExitStatus status) { return static_cast<int>(status); }

// Every kind of refusal, one row each: its name, its message (shown on the screen between "!! "
// and " !!"), the wait after it on the screen, and the exit status it gives a script. A kind
// whose status is kCannotStart is about a save file, whose name its report adds.
#define QX_REFUSAL_KINDS(ROW)                                                                      \
  ROW(kInvalidCommand, "INVALID COMMAND", 500, kRefused)                                           \
  ROW(kStackFull, "STACK FULL", 2500, kRefused)                                                    \
  ROW(kStoreFull, "STORE FULL", 2500, kRefused)                                                    \
  ROW(kArithmetic, "ARITHMETIC ERROR", 2500, kRefused)                                             \
  ROW(kFileNotFound, "FILE NOT FOUND", 2500, kCannotStart)                                         \
  ROW(kFileError, "FILE ERROR", 2500, kCannotStart)                                                \
  ROW(kFileTooLong, "FILE LONGER THAN 2042 BYTES", 2500, kCannotStart)                             \
  ROW(kFileDamaged, "FILE DAMAGED", 2500, kCannotStart)                                            \
  ROW(kNameHoldsSlash, "NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER", 2500, kCannotStart) \
  ROW(kNameNotText, "A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS", 2500, kCannotStart)          \
  ROW(kNotNumberPair, "NOT A NUMBER PAIR", 2500, kRefused)                                         \
  ROW(kDataEndsInReplay, "DATA ENDS INSIDE A REPLAY", 0, kRefused)                                 \
  ROW(kNothingToUndo, "NOTHING TO UNDO", 2500, kRefused)                                           \
  ROW(kNoUndoWhileMemorizing, "NO UNDO WHILE MEMORIZING", 2500, kRefused)                          \
  ROW(kNoUndoInReplay, "NO UNDO IN A REPLAY", 2500, kRefused)                                      \
  ROW(kLabelIsAWord, "A COMMAND WORD IS NO LABEL", 2500, kRefused)                                 \
  ROW(kStepLimit, "NO DATA PAUSE WITHIN THE STEP LIMIT", 0, kRefused)                              \
  ROW(kFileLimit, "NO DATA PAUSE WITHIN 100 FILE OPERATIONS", 0, kRefused)                         \
  ROW(kLineTooLong, "LINE OVER 37 CHARACTERS", 2500, kRefused)                                     \
  ROW(kStepTooLong, "STEP OVER 12 CHARACTERS", 2500, kRefused)                                     \
  ROW(kLabelTooLong, "LABEL OVER 12 CHARACTERS", 2500, kRefused)                                   \
  ROW(kProgramFull, "PROGRAM FULL AT 50 STEPS", 2500, kRefused)                                    \
  ROW(kLabelNotRecallable, "LABEL READS AS A COMMAND OR NUMBER", 2500, kRefused)                   \
  ROW(kNoFileName, "NO FILE NAME ON THE LINE", 2500, kCannotStart)                                 \
  ROW(kRecordingDropped, "RECORDING DROPPED; UNDO BRINGS BACK THE PROGRAM", 2500, kRefused)        \
  ROW(kRecordingDroppedForGood, "RECORDING DROPPED; THE PROGRAM IS EMPTY", 2500, kRefused)         \
  ROW(kNoClipboard, "NO TERMINAL TO COPY TO", 2500, kRefused)

enum class RefusalKind : std::uint8_t {
#define QX_REFUSAL_ENUMERATOR(name, message, wait, status) name,
  QX_REFUSAL_KINDS(QX_REFUSAL_ENUMERATOR)
#undef QX_REFUSAL_ENUMERATOR
};

struct RefusalRow {
  std::string_view message;
  int waitMilliseconds;
  ExitStatus status;
};

inline constexpr RefusalRow kRefusalRows[] = {
#define QX_REFUSAL_ROW(name, message, wait, status) {message, wait, ExitStatus::status},
    QX_REFUSAL_KINDS(QX_REFUSAL_ROW)
#undef QX_REFUSAL_ROW
};

constexpr const RefusalRow& RowOf(RefusalKind kind) {
  return kRefusalRows[static_cast<std::size_t>(kind)];
}

struct Refusal {
  RefusalKind kind;
  std::string_view line;  // the line refused: as typed, or the replayed step
  std::string_view message() const { return RowOf(kind).message; }
  ExitStatus status() const { return RowOf(kind).status; }
  bool aboutSaveFile() const { return status() == ExitStatus::kCannotStart; }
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
