// The state of one run of the editor: the file chosen, the record read from it, and the working
// copies of its program and stores that the screens show and change. A plain struct of fixed size.
#pragma once

#include <cstdint>
#include <string_view>

#include "savefile/save_file.h"

// A save file named on the command line: the name as given, and the file it names.
struct GivenName {
  const char* typed;
  SaveName file;
};

struct EditorState {
  SaveName fileName;        // the name typed with ".QXF" appended, cut to 12 characters
  SaveRecord loadedRecord;  // the record as read from the file (and as last written back)
  StepList workSteps;       // steps 1..100; place 101 holds an end step when the record has none
  StoreBank workStores;     // values of stores 0..50, labels of stores 0..9
  std::int16_t stepCount;   // the number of the end step, counting the end step itself
  bool changed;             // an edit was made since the file was chosen (the write-back
                            // question will be asked, also when nothing differs)
  int writeRefusal;         // why the file cannot be written (an errno), 0 when it can: then it
                            // is only shown
  char selection;           // the key last accepted at a menu or question
};

// The record a write-back writes: the record read with the working copies put in.
SaveRecord RecordToWrite(const EditorState& state);
// True when the working copies hold edits that the file does not: the record to write differs
// from what writing back the copies as loaded would give.
bool HasUnwrittenEdits(const EditorState& state);

// The keys each menu and question accepts.
constexpr std::string_view MainMenuKeys = "0123456Hh";
constexpr std::string_view ProgramMenuKeys = "0123";
constexpr std::string_view YesNoKeys = "YyNn";
