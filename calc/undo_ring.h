// What UNDO brings back: the stack, the stores and the labels as they were before a line that
// changed any of them, for the last UndoRing::kLines such lines. A line typed at the prompt opens
// a unit of change; a replay it starts, with everything typed at its data-entry pauses, belongs
// to that unit. A unit that changed nothing is not kept. A unit may also keep the program it
// replaced (a LOAD), which taking it back then brings back too.
//
// A fixed ring of snapshots: nothing is allocated, the oldest snapshot gives way to the newest.
#pragma once

#include "calc/operand_stack.h"
#include "savefile/save_record.h"

struct UndoSnapshot {
  OperandStack stack;
  StoreBank bank;
  StepList program;
  bool programKept;  // the unit replaced the program, which is then brought back too
};

class UndoRing {
 public:
  static constexpr int kLines = 50;

  // Keeps the unit in progress when it changed anything, and starts the next one from the stack
  // and the stores as they are now.
  void OpenUnit(const OperandStack& stack, const StoreBank& bank, const StepList& program);
  // The unit in progress is about to replace the program: the program as it is now goes with it
  // (only its first replacement counts).
  void KeepProgram(const StepList& program);
  // Puts the stack, the stores, the labels (and a kept program) as they were before the newest
  // kept unit back, and forgets that unit; false when none is kept. The unit in progress, which
  // is the UNDO line's own, starts again from what was put back.
  bool TakeBack(OperandStack& stack, StoreBank& bank, StepList& program);

 private:
  bool Changed(const OperandStack& stack, const StoreBank& bank, const StepList& program) const;

  // The snapshot of the unit in progress, in the slot after the newest kept one: keeping it is a
  // step of newest_, with nothing copied. The ring has a slot more than it keeps for it.
  UndoSnapshot& open() { return slots_[(newest_ + 1) % kSlots]; }
  const UndoSnapshot& open() const { return slots_[(newest_ + 1) % kSlots]; }
  // Starts the unit in progress from the stack and the stores as they are now.
  void StartUnit(const OperandStack& stack, const StoreBank& bank);

  static constexpr int kSlots = kLines + 1;
  bool unitOpen_ = false;
  UndoSnapshot slots_[kSlots]{};
  int newest_ = 0;  // index of the newest kept snapshot
  int count_ = 0;
};
