// The lines typed at the calculator on a terminal, kept from one session to the next in
// $XDG_STATE_HOME/quirnel3/history (~/.local/state/quirnel3/history when XDG_STATE_HOME is unset
// or not an absolute path): the last LineHistory::kEntries lines, oldest first, one a line.
// QUIRNEL3_HISTORY=off keeps nothing and reads nothing. A console without recall (a stream) has
// no history to keep.
//
// The file is read once at the start and written once at the end, with the same atomic care as
// a save file; a missing file is an empty history. Nothing about the file ever stops the
// calculator: a failure to write it is told by Report() in one line on standard error, which
// the program gives after the terminal is restored.
#pragma once

#include <climits>

#include "console/line_editor.h"

class KeptHistory {
 public:
  // Reads the file into history (which may be null: nothing is kept then).
  explicit KeptHistory(LineHistory* history);
  KeptHistory(const KeptHistory&) = delete;
  KeptHistory& operator=(const KeptHistory&) = delete;

  // Writes the history to the file, creating its folders as needed.
  void Save();
  // Writes one line on standard error when Save() failed.
  void Report() const;

 private:
  bool ChoosePath();
  void Load();

  LineHistory* history_;
  char path_[PATH_MAX] = {};
  int saveError_ = 0;  // errno of a failed Save(), 0 when none
  char text_[LineHistory::kEntries * (TypedLine::kCapacity + 1)];
};
