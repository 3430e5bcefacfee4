#include "calc/undo_ring.h"

#include <cstring>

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
bool UndoRing::BankBytesChanged(const StoreBank& bank) const {
  static_assert(sizeof(StoreBank) == kStoreCount * sizeof(Complex) + kLabelCount * sizeof(Str12),
                "a bank is its bytes, with no padding");
  return std::memcmp(&bankAtStart_, &bank, sizeof bank) != 0;
}

void UndoRing::StartUnit(const OperandStack& stack, const StoreBank& bank, bool bankChanged) {
  UndoSnapshot& open = this->open();
  open.stack = stack;
  open.bankKept = false;
  open.programKept = false;
  if (bankChanged) bankAtStart_ = bank;
  unitOpen_ = true;
}

// Keeps the unit in progress when it changed anything, with the bank it began with where it
// changed a byte of it (taking a unit back leaves the bank alone otherwise: the bank is then the
// one it ended with, byte for byte, since the texts of a bank hold zeros past their length and
// the same values and labels are the same bytes). Then starts the next unit. On the path of every
// typed line, so written as one function.
void UndoRing::OpenUnit(const OperandStack& stack, const StoreBank& bank, std::uint32_t bankChanges,
                        const StepList& program) {
  const bool bankChanged =
      !unitOpen_ || (bankChanges != bankChangesAtStart_ && BankBytesChanged(bank));
  bankChangesAtStart_ = bankChanges;
  if (unitOpen_) {
    UndoSnapshot& unit = open();
    if (!SameStack(unit.stack, stack) || (bankChanged && !SameBank(bankAtStart_, bank)) ||
        (unit.programKept && !SameProgram(unit.program, program))) {
      unit.bankKept = bankChanged;
      if (bankChanged) unit.bank = bankAtStart_;
      newest_ = After(newest_);
      if (count_ < kLines) ++count_;
    }
  }
  StartUnit(stack, bank, bankChanged);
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
  if (before.bankKept) bank = before.bank;
  if (before.programKept) program = before.program;
  newest_ = Before(newest_);
  --count_;
  StartUnit(stack, bank, true);
  return true;
}
