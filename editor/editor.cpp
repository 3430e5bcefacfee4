#include "editor/editor.h"

#include "editor/screens.h"

// The record image starts as zero bytes; place 101 of the step list holds the end step that a
// record without one is shown with.
Editor::Editor(Console& console) : state_{}, dialog_(console, state_) {
  state_.workSteps.steps[kMaxSteps + 1].Assign(kEndStep);
}

int Editor::Run(const GivenName* first) {
  while (ChooseFile(dialog_, state_, first) && MainMenu(dialog_, state_)) {
    first = nullptr;
  }
  dialog_.Clear();
  // The session can end with edits unwritten only when its input ended, or on a terminal when
  // the terminal went away or a stop signal came: a user at it is asked first (dialog.h).
  return HasUnwrittenEdits(state_) ? 1 : 0;
}
