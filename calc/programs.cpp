// Recording and replay of programs: MEM, "!", RPT, the recording of a line as a step and its
// take-back on failure. The replay itself runs in the main loop (main_loop.cpp).
#include "calc/calculator.h"

void Calculator::Record(std::string_view step) {
  state_.program.steps[++state_.stepCounter].Assign(step);
}

void Calculator::TakeBack() {
  if (state_.memorizing) --state_.stepCounter;
}

void Calculator::StartMemorizing() {
  state_.autoMode = false;
  state_.memorizing = true;
  state_.stepCounter = 0;
}

// The "!" line has just been recorded as the last step; it becomes the end step even when text
// followed the "!" (as in "! DONE"), so that the recording always ends with an end step.
void Calculator::StopMemorizing() {
  if (!state_.memorizing) return;
  state_.memorizing = false;
  state_.program.steps[state_.stepCounter].Assign(kEndStep);
}

// While memorizing, RPT drops the recording (the program becomes empty) and starts no replay.
void Calculator::Repeat() {
  if (state_.memorizing) {
    state_.memorizing = false;
    state_.program.steps[1].Assign(kEndStep);
    return;
  }
  state_.autoMode = true;
  state_.stepCounter = 0;
}

// FIN ends the session. While memorizing, its own step is taken back: the recording is kept with
// the session (kept_session.h) and goes on, when brought back, where the user left it.
void Calculator::Finish() {
  TakeBack();
  End();
}
