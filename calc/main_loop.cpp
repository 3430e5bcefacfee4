// The spine of the calculator: start-up, the cycle of replay or redraw, prompt, read and
// processing, and the end of the session.
#include "calc/calculator.h"

// The state starts as its constructor makes it (calculator_state.h), cleared once.
Calculator::Calculator(Console& console, Drawing drawing) : console_(console), drawing_(drawing) {}

int Calculator::Run() {
  ShowTitle();
  while (RunCycle()) {
  }
  return 0;
}

bool Calculator::RunCycle() {
  if (ended_) return false;
  if (state_.autoMode()) {
    if (!replayShownRunning_) ShowReplayRunning();
    if (ReplayHook()) return !ended_;
  }
  replayShownRunning_ = false;
  if (draws()) {
    Redraw();
    WritePrompt();
  }
  TypedLine typed;
  // At a data-entry pause, Ctrl-C or Esc stops the replay as it does while the replay runs.
  const bool pause = state_.autoMode();
  const ReadStatus status =
      console_.ReadLine(kLineCapacity, typed, pause ? LineKeys::kStopping : LineKeys::kEditing);
  if (status == ReadStatus::kInterrupt && pause) {
    state_.StopReplay();
    return true;
  }
  if (status != ReadStatus::kOk) {
    End();
    return false;
  }
  ProcessTypedLine(typed.view());
  return !ended_;
}

// Row 1 says that the replay runs, once as it starts or goes on after a data-entry pause: the
// steps draw nothing more until the next pause or the end. The cursor stays where it was, for a
// step that writes there (LOAD writes its file name).
void Calculator::ShowReplayRunning() {
  constexpr std::string_view kRunning = "!!AUTO!! PROGRAM RUNNING (CTRL-C OR ESC STOPS IT)";
  replayShownRunning_ = true;
  if (!draws()) return;
  const int column = console_.screen().cursorColumn();
  const int row = console_.screen().cursorRow();
  console_.MoveTo(1, 1);
  console_.Write(kRunning);
  for (int c = static_cast<int>(kRunning.size()); c < ScreenModel::kColumns - 1; ++c) {
    console_.Write(" ");
  }
  console_.MoveTo(column, row);
  console_.ShowNow();
}

const DecodedStep& Calculator::StepDecoded(int step) {
  const DecodedStep& decoded = decoded_[step];
  if (decoded.programChange != state_.programChanges()) DecodeStep(step);
  return decoded;
}

// Carries out the next step of the replayed program without drawing anything, and answers true;
// answers false when the cycle goes on as an ordinary one: at a data-entry step, or once the user
// has asked to stop the replay (Ctrl-C or Esc), which leaves the stack and the stores as they are.
bool Calculator::ReplayHook() {
  if (console_.StopRequested()) {
    state_.StopReplay();
    return false;
  }
  // A program without an end step in its 100 steps ends after step 100, as if step 101 were one.
  if (state_.stepCounter() >= kMaxSteps) {
    state_.StopReplay();
    return true;
  }
  const int number = state_.NextStep();
  const DecodedStep& decoded = StepDecoded(number);
  if (decoded.kind == StepKind::kDataEntry) return false;
  if (decoded.kind != StepKind::kRuns) {  // the end step, or "RPT ", which becomes it
    if (decoded.kind == StepKind::kRepeat) state_.EndProgramAt(number);
    state_.StopReplay();
    return true;
  }
  state_.TakeStepAsLine(number);
  if (!RunDecodedStep(decoded)) ProcessLine(LineOrigin::kReplayed);
  return true;
}

void Calculator::StartReplayOnEmptyStack() {
  state_.ClearStack();
  state_.StartReplay();
}

Calculator::ReplayEnd Calculator::ReplayToPause(long long stepLimit, int fileLimit) {
  fileBudget_ = {fileLimit > 0, fileLimit, false};
  stepFailed_ = false;
  ReplayEnd end = ReplayEnd::kEnded;
  for (long long steps = 0; state_.autoMode() && !ended_; ++steps) {
    if (stepLimit > 0 && steps == stepLimit) {
      state_.StopReplay();
      end = ReplayEnd::kStepLimit;
      break;
    }
    // A data-entry step, unless a stop was asked.
    if (!ReplayHook()) {
      if (state_.autoMode()) end = ReplayEnd::kDataPause;
      break;
    }
  }
  if (fileBudget_.spent) end = ReplayEnd::kFileLimit;
  if (stepFailed_) end = ReplayEnd::kStepFailed;
  fileBudget_ = {};
  return end;
}

int Calculator::DataPausesLeft() const {
  int pauses = 0;
  for (int step = state_.stepCounter() + 1; step <= kMaxSteps; ++step) {
    const Str12& text = state_.program().steps[step];
    if (text == kEndStep || text == "RPT ") break;
    if (text.length > 0 && text.chars[0] == '@') ++pauses;
  }
  return pauses;
}

void Calculator::TakeRecord(const SaveRecord& record) { state_.TakeRecord(record); }

// FIN, and every read that reports the end of input or an interrupt.
void Calculator::End() {
  if (draws()) console_.Clear();
  ended_ = true;
}

bool Calculator::ReadKeyOrEnd() {
  int key = 0;
  if (console_.ReadKey(key) == ReadStatus::kOk) return true;
  End();
  return false;
}
