// What UNDO brings back: the stack, the stores and the labels as they were before a line that
// changed any of them, for the last UndoRing::kLines such lines. A line typed at the prompt opens
// a unit of change; a replay it starts, with everything typed at its data-entry pauses, belongs
// to that unit. A unit that changed nothing is not kept. A unit may also keep the program it
// replaced (a LOAD, a replay that loads or ends at its "RPT " step, an RPT that drops a
// recording), which taking it back then brings back too. The banks handed in hold zeros past the
// length of each label (calculator_state.h), so that their bytes tell whether they differ.
//
// A fixed ring of snapshots: nothing is allocated, the oldest snapshot gives way to the newest.
#pragma once

#include <cstdint>

#include "calc/operand_stack.h"
#include "savefile/save_record.h"

struct UndoSnapshot {
  OperandStack stack;
  StoreBank bank;  // only where the unit changed a byte of the stores or labels
  bool bankKept;   // so: otherwise the bank is the same before and after the unit
  StepList program;
  bool programKept;  // the unit replaced the program, which is then brought back too
};

class UndoRing {
 public:
  static constexpr int kLines = 50;

  // Keeps the unit in progress when it changed anything, and starts the next one from the stack
  // and the stores as they are now. bankChanges counts the changes of the bank: where it is as
  // the last call gave it, the bank is taken to be the same, byte for byte.
  void OpenUnit(const OperandStack& stack, const StoreBank& bank, std::uint32_t bankChanges,
                const StepList& program);
  // The unit in progress is about to replace the program: the program as it is now goes with it
  // (only its first replacement counts).
  void KeepProgram(const StepList& program);
  // Puts the stack, the stores, the labels (and a kept program) as they were before the newest
  // kept unit back, and forgets that unit; false when none is kept. The unit in progress, which
  // is the UNDO line's own, starts again from what was put back.
  bool TakeBack(OperandStack& stack, StoreBank& bank, StepList& program);

 private:
  // The snapshot of the unit in progress, in the slot after the newest kept one: keeping it is a
  // step of newest_, with nothing copied. The ring has a slot more than it keeps for it.
  UndoSnapshot& open() { return slots_[After(newest_)]; }
  const UndoSnapshot& open() const { return slots_[After(newest_)]; }
  static int After(int slot) { return slot == kSlots - 1 ? 0 : slot + 1; }
  static int Before(int slot) { return slot == 0 ? kSlots - 1 : slot - 1; }
  // Starts the unit in progress from the stack and the stores as they are now (bankChanged: the
  // bank is not byte for byte the one the last unit began with).
  void StartUnit(const OperandStack& stack, const StoreBank& bank, bool bankChanged);
  bool BankBytesChanged(const StoreBank& bank) const;

  static constexpr int kSlots = kLines + 1;
  bool unitOpen_ = false;
  // Not cleared: a slot is written before it is read (the first unit starts one, each kept unit
  // was started before it was kept), and so is the bank below (the first unit copies it).
  UndoSnapshot slots_[kSlots];
  // The stores and labels as the unit in progress found them: one copy in a fixed place, which
  // goes into the unit's snapshot only when the unit changes them.
  StoreBank bankAtStart_;
  std::uint32_t bankChangesAtStart_ = 0;
  int newest_ = 0;  // index of the newest kept snapshot
  int count_ = 0;
};
