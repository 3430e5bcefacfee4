#include "calc/calculator_state.h"

#include <cstring>

// Each field is cleared once here; the undo ring and the program kept for a dropped recording are
// written before they are ever read, and are not cleared. The program counts as changed once, by
// its end step, so that no decoded step of the start (decoded at change 0) is taken as current.
CalculatorState::CalculatorState()
    : kept_{},
      autoMode_(false),
      line_{},
      bankChanges_(0),
      programChanges_(1),
      programBeforeRecordingKept_(false) {
  kept_.program.steps[1].Assign(kEndStep);
}

void CalculatorState::StartMemorizing() {
  if (!kept_.memorizing) {
    programBeforeRecording_ = kept_.program;
    programBeforeRecordingKept_ = true;
  }
  autoMode_ = false;
  kept_.memorizing = true;
  kept_.stepCounter = 0;
}

// The step last recorded (the "!" that ends the recording) becomes the end step, so that a
// recording always ends with an end step.
void CalculatorState::StopMemorizing() {
  if (!kept_.memorizing) return;
  kept_.memorizing = false;
  programBeforeRecordingKept_ = false;
  SetStep(kept_.stepCounter, kEndStep);
}

bool CalculatorState::DropRecording() {
  const bool kept = programBeforeRecordingKept_ && programBeforeRecording_.steps[1] != kEndStep;
  if (programBeforeRecordingKept_) undo_.KeepProgram(programBeforeRecording_);
  kept_.memorizing = false;
  programBeforeRecordingKept_ = false;
  SetStep(1, kEndStep);
  return kept;
}

// One copy of fixed size: the step's twelve character bytes (zero past its length), then zeros up
// to the line's capacity.
void CalculatorState::TakeStepAsLine(int step) {
  static_assert(Str12::kCapacity <= LineText::kCapacity);
  const Str12& text = kept_.program.steps[step];
  std::memcpy(line_.chars, text.chars, Str12::kCapacity);
  std::memset(line_.chars + Str12::kCapacity, 0, LineText::kCapacity - Str12::kCapacity);
  line_.length = text.length;
}

void CalculatorState::TakeRecord(const SaveRecord& record) {
  if (!kept_.memorizing) undo_.KeepProgram(kept_.program);
  kept_.recordImage = record;
  CopyIn(kept_.recordImage, ChangedProgram(), ChangedBank());
}

const SaveRecord& CalculatorState::ImageForSave() {
  CopyOut(kept_.program, kept_.bank, kept_.recordImage);
  return kept_.recordImage;
}

void CalculatorState::BringBack(const KeptFields& kept) {
  ChangedBank();
  ChangedProgram();
  kept_ = kept;
  autoMode_ = false;
  programBeforeRecordingKept_ = false;
}

bool CalculatorState::Undo() {
  return undo_.TakeBack(kept_.stack, ChangedBank(), ChangedProgram());
}
