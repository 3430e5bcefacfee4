// The calculator's private folder for what it keeps from one session to the next (the line
// history, the kept session): $XDG_STATE_HOME/quirnel3, or ~/.local/state/quirnel3 when
// XDG_STATE_HOME is unset or not an absolute path. It is made (0700, with its missing parents)
// when first needed. A folder that is a symbolic link, belongs to another user or may be written
// by others is refused, and nothing is read or written there. Its files are regular files of the
// user, opened relative to the folder and never through a link; each is replaced whole, through
// a temporary file in the folder.
//
// Nothing about the folder ever stops the calculator: the first problem met is kept and told by
// Report() in one line on standard error, which the program gives after the terminal is restored.
#pragma once

#include <climits>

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
  // or refused: see Report()).
  bool Open(bool make = true);
  bool opened() const { return fd_ >= 0; }
  // The folder's path, for messages.
  const char* path() const { return path_; }

  enum class Read { kOk, kMissing, kRefused };
  // Reads the file `name` of the folder: its last `capacity` bytes when it is longer (then `cut`
  // is set). kMissing for no file, kRefused (with the problem kept, `what` saying what the file
  // holds) for anything else that fails.
  Read ReadTail(const char* name, const char* what, char* buffer, long capacity, long& length,
                bool& cut);
  // Replaces the file `name` by the bytes, atomically; false with the problem kept, using `what`
  // ("the line history", say) to say what was not kept.
  bool Write(const char* name, const char* what, const char* bytes, long length);

  // Renames the file `name` of the folder to `newName` (replacing a file of that name), so that a
  // file that cannot be used is kept for the user to look at but is out of the way; false with
  // errno set when it could not be renamed.
  bool SetAside(const char* name, const char* newName);

  // An exclusive lock on the file `name` of the folder (made as needed), held until Unlock().
  bool Lock(const char* name);
  void Unlock();

  // Keeps the first problem met: "quirnel3: " and the formatted text, for Report().
  void NoteProblem(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes the problem kept, if any, in one line on standard error.
  void Report() const;

 private:
  bool ChoosePath();
  bool Refuse(const char* reason);
  int OpenFile(const char* name, int flags, const char* what);

  int fd_ = -1;
  int lockFd_ = -1;
  char path_[PATH_MAX] = {};
  char problem_[PATH_MAX + 160] = {};
};
