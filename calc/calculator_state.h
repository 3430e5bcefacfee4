// The calculator's state behind one boundary: the stack, the stores and labels, the program, the
// program flags, the line being processed and the record image. Everyone reads it through the
// const accessors; only the mutators below change it, and each records what it changed:
//   - a change of a store or a label counts in bankChanges(), which the undo ring reads to tell a
//     line that left the stores alone without comparing them;
//   - a change of a step counts in programChanges(), which tells the decoded-step cache that the
//     steps it decoded may have changed;
//   - a mutator that replaces the program outside a recording (LOAD, taking a record, a replayed
//     "RPT " step, RPT dropping a recording) hands the program it replaced to the undo ring, so
//     that UNDO brings it back.
// The stack records nothing: the undo ring compares its ten entries at most.
// The fields a session leaves to keep are one struct, KeptFields, which the kept session
// (kept_session.h) holds as it is: bringing a session back and keeping one copy it whole.
//
// The texts of the state (labels, steps, the line) hold zero bytes past their length: every
// mutator keeps them so. What a save file held past a text's length is kept by the record image
// alone (save_record.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/kept_session.h"
#include "calc/line_split.h"
#include "calc/operand_stack.h"
#include "calc/undo_ring.h"
#include "numbers/complex.h"
#include "savefile/save_record.h"

class CalculatorState {
 public:
  // The start-up state: an empty stack, every store 0+0i, every label empty, the empty program
  // (step 1 the end step), both flags clear, step counter 0, a record image of zero bytes.
  CalculatorState();
  CalculatorState(const CalculatorState&) = delete;
  CalculatorState& operator=(const CalculatorState&) = delete;

  const KeptFields& kept() const { return kept_; }
  const OperandStack& stack() const { return kept_.stack; }
  const StoreBank& bank() const { return kept_.bank; }
  const StepList& program() const { return kept_.program; }
  std::int16_t stepCounter() const { return kept_.stepCounter; }
  bool memorizing() const { return kept_.memorizing; }
  DisplayMode display() const { return kept_.display; }
  bool autoMode() const { return autoMode_; }  // a program is being replayed
  // The line being processed: padded when typed, as stored when replayed.
  const LineText& line() const { return line_; }
  const SaveRecord& recordImage() const { return kept_.recordImage; }
  int depth() const { return kept_.stack.depth; }
  // XK for 1 <= K <= depth.
  const Complex& X(int k) const { return kept_.stack.entries[kept_.stack.depth - k + 1]; }

  std::uint32_t bankChanges() const { return bankChanges_; }
  std::uint32_t programChanges() const { return programChanges_; }

  // The stack. Push needs depth < 10; Drop, SetX and SwapX need the entries they name.
  void Push(Complex value) {
    ++kept_.stack.depth;
    Entry(1) = value;
  }
  void Drop() { --kept_.stack.depth; }
  void SetX(int k, Complex value) { Entry(k) = value; }
  void SwapX(int j, int k) {
    const Complex held = Entry(j);
    Entry(j) = Entry(k);
    Entry(k) = held;
  }
  void ClearStack() { kept_.stack.depth = 0; }

  // The stores (0..50) and labels (0..9).
  void SetStore(int k, Complex value) { ChangedBank().stores[k] = value; }
  void SetLabel(int k, std::string_view label) { ChangedBank().labels[k].Assign(label); }

  // The program. RecordStep puts a step at step counter + 1 and moves the counter on to it;
  // TakeBackStep moves it back while memorizing (the step stays, past the counter, for the next
  // one to overwrite). SetStep changes one step (1..101) as a loaded file could. RecordStep needs
  // the step counter below 100 (a recording holds at most 50 steps).
  void RecordStep(std::string_view step) {
    ChangedProgram().steps[++kept_.stepCounter].Assign(step);
  }
  void TakeBackStep() {
    if (kept_.memorizing) --kept_.stepCounter;
  }
  void SetStep(int s, std::string_view text) { ChangedProgram().steps[s].Assign(text); }
  // A replayed step "RPT " becomes the end step; the program it changes goes to the undo unit in
  // progress, so that UNDO of the replay brings the step back.
  void EndProgramAt(int s) {
    undo_.KeepProgram(kept_.program);
    SetStep(s, kEndStep);
  }

  // The display (ENG, SCI): how the screen shows numbers.
  void SetDisplay(DisplayMode display) { kept_.display = display; }

  // The program flags. StartMemorizing ends a replay and starts the recording over at step 1;
  // the program it will overwrite is kept for DropRecording, unless a recording was already going
  // on. StopMemorizing makes the step last recorded the end step. DropRecording ends the
  // recording and empties the program; the undo unit in progress keeps the program that the
  // recording replaced, so that UNDO brings it back (a recording brought back from a kept session
  // has none kept: then there is nothing for UNDO to bring back). StartReplay sets auto mode with
  // the step counter at 0, ending a recording where it stands (no end step is written), and
  // NextStep moves the counter on by one and gives it.
  void StartMemorizing();
  void StopMemorizing();
  bool DropRecording();  // true when UNDO brings back the program the recording replaced
  void StartReplay() {
    kept_.memorizing = false;
    programBeforeRecordingKept_ = false;
    autoMode_ = true;
    kept_.stepCounter = 0;
  }
  void StopReplay() { autoMode_ = false; }
  int NextStep() { return ++kept_.stepCounter; }

  // The line: a typed line padded (line_split.h), or a replayed step as it is stored.
  void TakeTypedLine(std::string_view typed) { PadTypedLine(typed, line_); }
  void TakeStepAsLine(int step);  // step 1..100

  // The save file. TakeRecord makes record the record image and copies it in (LOAD); the program
  // it replaces goes to the undo unit in progress, except while memorizing, where the program
  // belongs to the recording. ImageForSave copies the program and the stores out over the record
  // image and gives it (SAV).
  void TakeRecord(const SaveRecord& record);
  const SaveRecord& ImageForSave();

  // Brings a kept session back whole; no replay goes on after it.
  void BringBack(const KeptFields& kept);

  // UNDO (undo_ring.h): OpenUndoUnit before each line typed outside a replay; Undo puts back the
  // newest kept unit and answers false when there is none.
  void OpenUndoUnit() { undo_.OpenUnit(kept_.stack, kept_.bank, bankChanges_, kept_.program); }
  bool Undo();

 private:
  Complex& Entry(int k) { return kept_.stack.entries[kept_.stack.depth - k + 1]; }
  // The one way for the mutators to write the stores and labels, and the steps: each counts the
  // change it is about to make.
  StoreBank& ChangedBank() {
    ++bankChanges_;
    return kept_.bank;
  }
  StepList& ChangedProgram() {
    ++programChanges_;
    return kept_.program;
  }

  KeptFields kept_;
  bool autoMode_;
  LineText line_;
  std::uint32_t bankChanges_;
  std::uint32_t programChanges_;
  // The program that the recording in progress overwrites, for DropRecording.
  bool programBeforeRecordingKept_;
  StepList programBeforeRecording_;
  UndoRing undo_;
};
