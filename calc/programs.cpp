// Recording and replay of programs: MEM, "!", RPT, the recording of a line as a step and its
// take-back on failure. The replay itself runs in the main loop (main_loop.cpp).
#include "calc/calculator.h"

void Calculator::Record(std::string_view step) { state_.RecordStep(step); }

void Calculator::TakeBack() { state_.TakeBackStep(); }

void Calculator::StartMemorizing() { state_.StartMemorizing(); }

void Calculator::StopMemorizing() { state_.StopMemorizing(); }

// While memorizing, RPT drops the recording (the program becomes empty), starts no replay and
// says so, as a refusal of the replay; UNDO right after it brings back the program that MEM
// replaced, and the message says so where it can.
void Calculator::Repeat() {
  if (state_.memorizing()) {
    const bool undoable = state_.DropRecording();
    return Refuse(undoable ? RefusalKind::kRecordingDropped
                           : RefusalKind::kRecordingDroppedForGood);
  }
  state_.StartReplay();
}

// FIN ends the session. While memorizing, its own step is taken back: the recording is kept with
// the session (kept_session.h) and goes on, when brought back, where the user left it.
void Calculator::Finish() {
  TakeBack();
  End();
}
