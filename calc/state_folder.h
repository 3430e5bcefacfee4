// The calculator's private folder for what it keeps from one session to the next (the line
// history, the kept session): $XDG_STATE_HOME/quirnel3, or ~/.local/state/quirnel3 when
// XDG_STATE_HOME is unset or not an absolute path. It is made (0700, with its missing parents)
// when first needed. A folder that is a symbolic link, belongs to another user or may be written
// by others is refused, and nothing is read or written there. Its files are regular files of the
// user, opened relative to the folder and never through a link; each is replaced whole, through
// a temporary file in the folder.
//
// Nothing about the folder ever stops the calculator: each problem met is kept, once, and told
// by Report() in one line each on standard error, which the program gives after the terminal is
// restored; those met before the title screen also give it a short line each (titleNotes()).
#pragma once

#include <sys/types.h>

#include <climits>
#include <string_view>

#include "savefile/save_file.h"  // FileIdentity: which file a name led to when it was read

// True when the environment variable holds "off": QUIRNEL3_HISTORY and QUIRNEL3_SESSION turn
// off what they name so.
bool KeepingTurnedOff(const char* variable);

class StateFolder {
 public:
  StateFolder() = default;
  ~StateFolder();
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;

  // Opens the folder, making it as needed (unless `make` is false: a reader of a file that may
  // not exist yet need not make it); false when there is none to use (no home folder, none made,
  // or refused: see Report()). The first open removes the temporary files that a write killed
  // before its end left behind there, once they are too old to belong to a running calculator.
  bool Open(bool make = true);
  bool opened() const { return fd_ >= 0; }
  // The folder's path, for messages.
  const char* path() const { return path_; }

  enum class Read { kOk, kMissing, kRefused };
  // Reads the file `name` of the folder: its last `capacity` bytes when it is longer (then `cut`
  // is set), and which file it was (`identity`, when not null). kMissing for no file, kRefused
  // (with the problem kept, `what` saying what the file holds) for anything else that fails.
  Read ReadTail(const char* name, const char* what, char* buffer, long capacity, long& length,
                bool& cut, FileIdentity* identity = nullptr);
  // Replaces the file `name` by the bytes, atomically; false with the problem kept, using `what`
  // ("the line history", say) to say what was not kept.
  bool Write(const char* name, const char* what, const char* bytes, long length);

  // Takes the file `name`, which must still be the file `read`, out of the way under a name of
  // its own that no file holds yet: `base`, else `base`.2, `base`.3 and so on (the name given in
  // `setAsideAs`). kReplaced when another file had been put at `name` since it was read: that
  // one is left where it is. kFailed with errno set when nothing could be renamed.
  enum class SetAsideResult { kSetAside, kReplaced, kFailed };
  SetAsideResult SetAside(const char* name, const FileIdentity& read, const char* base,
                          char (&setAsideAs)[NAME_MAX + 1]);

  // An exclusive lock on the file `name` of the folder (made as needed), held until Unlock().
  // kHeld when another process held it for all of kLockWait; kFailed (problem kept) when it
  // could not be opened or locked at all.
  enum class LockResult { kLocked, kHeld, kFailed };
  static constexpr int kLockWaitMilliseconds = 2000;
  LockResult Lock(const char* name);
  void Unlock();

  // Keeps a problem, unless the same was kept before: "quirnel3: " and the formatted text for
  // Report(), and titleLine for the title screen while it is still to come.
  void NoteProblem(const char* titleLine, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  // The title lines of the problems met so far, one a line, each line once.
  std::string_view titleNotes() const { return {titleNotes_, titleNotesLength_}; }
  // Writes the problems kept, one a line, on standard error.
  void Report() const;

  // The title line of a problem that leaves nothing kept.
  static constexpr const char* kNothingKept =
      "NOTHING IS KEPT FOR THE NEXT SESSION (SEE AFTER THE SESSION)";

 private:
  bool ChoosePath();
  bool Refuse(const char* reason);
  int OpenFile(const char* name, int flags, const char* what);

  static constexpr int kProblems = 8;
  static constexpr int kProblemSize = PATH_MAX + 160;

  int fd_ = -1;
  int lockFd_ = -1;
  bool swept_ = false;
  char path_[PATH_MAX] = {};
  char problems_[kProblems][kProblemSize] = {};
  int problemCount_ = 0;
  char titleNotes_[kProblems * 81] = {};
  std::size_t titleNotesLength_ = 0;
};
