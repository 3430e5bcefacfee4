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
bool UndoRing::Changed(const OperandStack& stack, const StoreBank& bank, const StepList& program) const {
  return !SameStack(open_.stack, stack) || !SameBank(open_.bank, bank) ||
         (open_.programKept && !SameProgram(open_.program, program));
}

void UndoRing::OpenUnit(const OperandStack& stack, const StoreBank& bank, const StepList& program) {
  if (unitOpen_ && Changed(stack, bank, program)) {
    newest_ = (newest_ + 1) % kLines;
    kept_[newest_] = open_;
    if (count_ < kLines) ++count_;
  }
  open_.stack = stack;
  open_.bank = bank;
  open_.programKept = false;
  unitOpen_ = true;
}

void UndoRing::KeepProgram(const StepList& program) {
  if (!unitOpen_ || open_.programKept) return;
  open_.program = program;
  open_.programKept = true;
}

bool UndoRing::TakeBack(OperandStack& stack, StoreBank& bank, StepList& program) {
  if (count_ == 0) return false;
  const UndoSnapshot& before = kept_[newest_];
  stack = before.stack;
  bank = before.bank;
  if (before.programKept) program = before.program;
  newest_ = (newest_ + kLines - 1) % kLines;
  --count_;
  open_.stack = stack;
  open_.bank = bank;
  open_.programKept = false;
  unitOpen_ = true;
  return true;
}
