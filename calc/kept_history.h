// The lines typed at the calculator on a terminal, kept from one session to the next in the file
// "history" of the state folder (state_folder.h): the last LineHistory::kEntries lines, oldest
// first, one a line. QUIRNEL3_HISTORY=off keeps nothing and reads nothing. A console without
// recall (a stream) has no history to keep.
//
// The file is read once at the start; a missing file is an empty history, and of a file longer
// than the history holds the newest lines are read. At the end the lines of this session are
// added to the file as it is then, under a lock, so that calculators open at once each add their
// own lines and none is lost. A problem with the file is told through the state folder.
#pragma once

#include "calc/state_folder.h"
#include "console/line_editor.h"

class KeptHistory {
 public:
  // Reads the file into history (which may be null: nothing is kept then).
  KeptHistory(StateFolder& folder, LineHistory* history);
  KeptHistory(const KeptHistory&) = delete;
  KeptHistory& operator=(const KeptHistory&) = delete;

  // Adds the lines of this session to the file.
  void Save();

 private:
  // Reads the file into lines; false when it could not be read (a missing file reads as empty).
  bool ReadInto(LineHistory& lines);

  StateFolder& folder_;
  LineHistory* history_;
  long addedBefore_ = 0;  // history_->added() once the file was read
  LineHistory merged_;
  char text_[LineHistory::kEntries * (TypedLine::kCapacity + 1)];
};
