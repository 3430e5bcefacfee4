// The save-file editor plovan3: views and edits one save file of the calculator at a time and
// writes it back on request. Run() goes from the start screen to the main menu of each file
// chosen and back, until the answer FIN or the end of the session (see dialog.h); it then clears
// the screen and answers the exit code: 0, or 1 when the session ended with edits not written
// (state().fileName names their file, RecordToWrite(state()) holds them). A first name given is
// taken as the answer to the first file prompt. Many editors may live side by side; each keeps its
// whole state in its EditorState.
#pragma once

#include "console/console.h"
#include "editor/dialog.h"
#include "editor/editor_state.h"

class Editor {
 public:
  explicit Editor(Console& console);

  int Run(const GivenName* first = nullptr);
  EditorState& state() { return state_; }

 private:
  EditorState state_;
  Dialog dialog_;
};
