// The stores: 51 values, of which 0..9 are labeled and shown when not 0+0i, and 10..50 are
// numbered. Only stores 0..8 are ever found by a label or given one.
#include "calc/calculator.h"
#include "calc/command_table.h"
#include "numbers/text_forms.h"

namespace {

constexpr int kLabeledSearched = 9;  // labels are found and given out in stores 0..8
constexpr int kFirstNumberedStore = 10;
constexpr int kLastStore = kStoreCount - 1;

}  // namespace

int Calculator::FindLabel(std::string_view label) const {
  for (int k = 0; k < kLabeledSearched; ++k) {
    if (state_.bank().labels[k] == label) return k;
  }
  return -1;
}

int Calculator::FindFreeStore() const {
  for (int k = 0; k < kLabeledSearched; ++k) {
    if (ComplexIsZero(state_.bank().stores[k])) return k;
  }
  return -1;
}

// STO n stores into a numbered store; a number outside 10..50 is refused as an invalid command.
// STO L stores under the label L, giving the first free store that label when it is new.
void Calculator::Store(std::string_view argument) {
  if (state_.depth() == 0) return Fail(RefusalKind::kInvalidCommand, NeedsOne());
  const IntegerParse number = ParseInteger(argument);
  if (number.errorPosition == 0) {
    if (number.value < kFirstNumberedStore || number.value > kLastStore) {
      return Fail(RefusalKind::kInvalidCommand,
                  {{argument, " is no numbered store: they are 10 to 50"}});
    }
    state_.SetStore(number.value, X(1));
    return;
  }
  if (argument.size() > Str12::kCapacity) return Fail(RefusalKind::kLabelTooLong);
  const std::string_view label = argument;
  int k = FindLabel(label);
  if (k < 0) {
    // A new label that is a word typed in full would hide the word; a replayed step still gives
    // it, as it always did, and a label that exists already (from a file) is stored into.
    if (lineTyped_ && FullWordNamed(label) != nullptr) return Fail(RefusalKind::kLabelIsAWord);
    // Nor may a typed STO give a label that the bare word would not recall (F ends the session).
    if (lineTyped_ && !RecallableByItsWord(label)) return Fail(RefusalKind::kLabelNotRecallable);
    k = FindFreeStore();
    if (k < 0) return Fail(RefusalKind::kStoreFull);
    state_.SetLabel(k, label);
  }
  state_.SetStore(k, X(1));
}

// REC n pushes any store 0..50; a number outside that names no store and is refused as an
// invalid command.
void Calculator::Recall(std::string_view argument) {
  const IntegerParse number = ParseInteger(argument);
  if (number.errorPosition != 0) return RecallLabel(argument);
  if (number.value < 0 || number.value > kLastStore) {
    return Fail(RefusalKind::kInvalidCommand, {{argument, " is no store: they are 0 to 50"}});
  }
  Push(state_.bank().stores[number.value]);
}

void Calculator::RecallLabel(std::string_view label) {
  if (label.size() > Str12::kCapacity) return Fail(RefusalKind::kLabelTooLong);
  const int k = FindLabel(label);
  if (k < 0) return Fail(RefusalKind::kInvalidCommand, {{label, " is no label"}});
  Push(state_.bank().stores[k]);
}

void Calculator::DeleteLabel(std::string_view argument) {
  if (argument.size() > Str12::kCapacity) return Fail(RefusalKind::kLabelTooLong);
  const int k = FindLabel(argument);
  if (k < 0) return Fail(RefusalKind::kInvalidCommand, {{argument, " is no label"}});
  state_.SetStore(k, kComplexZero);
  state_.SetLabel(k, "");
}

void Calculator::DeleteAllLabels() {
  for (int k = 0; k < kLabeledSearched; ++k) {
    state_.SetStore(k, kComplexZero);
    state_.SetLabel(k, "");
  }
}

void Calculator::ClearLabeledStores() {
  for (int k = 0; k < kLabelCount; ++k) state_.SetStore(k, kComplexZero);
}
