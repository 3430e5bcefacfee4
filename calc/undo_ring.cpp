#include "calc/undo_ring.h"

namespace {

bool SameValue(const Complex& a, const Complex& b) {
  return RealBitsEqual(a.re, b.re) && RealBitsEqual(a.im, b.im);
}

// Entries above the depth are no part of the stack and do not count.
bool SameStack(const OperandStack& a, const OperandStack& b) {
  if (a.depth != b.depth) return false;
  for (int i = 1; i <= a.depth; ++i) {
    if (!SameValue(a.entries[i], b.entries[i])) return false;
  }
  return true;
}

bool SameBank(const StoreBank& a, const StoreBank& b) {
  for (int k = 0; k < kStoreCount; ++k) {
    if (!SameValue(a.stores[k], b.stores[k])) return false;
  }
  for (int k = 0; k < kLabelCount; ++k) {
    if (a.labels[k].view() != b.labels[k].view()) return false;
  }
  return true;
}

// Steps past the first end step have no meaning and do not count.
bool SameProgram(const StepList& a, const StepList& b) {
  for (int s = 1; s <= kMaxSteps; ++s) {
    if (a.steps[s].view() != b.steps[s].view()) return false;
    if (a.steps[s] == kEndStep) return true;
  }
  return true;
}

}  // namespace

// A replaced program counts as a change even where the stores came out the same.
bool UndoRing::Changed(const OperandStack& stack, const StoreBank& bank,
                       const StepList& program) const {
  const UndoSnapshot& open = this->open();
  return !SameStack(open.stack, stack) || !SameBank(open.bank, bank) ||
         (open.programKept && !SameProgram(open.program, program));
}

void UndoRing::StartUnit(const OperandStack& stack, const StoreBank& bank) {
  UndoSnapshot& open = this->open();
  open.stack = stack;
  open.bank = bank;
  open.programKept = false;
  unitOpen_ = true;
}

void UndoRing::OpenUnit(const OperandStack& stack, const StoreBank& bank, const StepList& program) {
  if (unitOpen_ && Changed(stack, bank, program)) {
    newest_ = (newest_ + 1) % kSlots;
    if (count_ < kLines) ++count_;
  }
  StartUnit(stack, bank);
}

void UndoRing::KeepProgram(const StepList& program) {
  if (!unitOpen_ || open().programKept) return;
  open().program = program;
  open().programKept = true;
}

bool UndoRing::TakeBack(OperandStack& stack, StoreBank& bank, StepList& program) {
  if (count_ == 0) return false;
  const UndoSnapshot& before = slots_[newest_];
  stack = before.stack;
  bank = before.bank;
  if (before.programKept) program = before.program;
  newest_ = (newest_ + kSlots - 1) % kSlots;
  --count_;
  StartUnit(stack, bank);
  return true;
}
