// Store editing: the labeled stores 0..9 (label, then value) and the numbered stores 10..50
// (value only), one store per pass until the user declines another.
#include "editor/screens.h"
#include "numbers/text_forms.h"

namespace {

// A label is as long as the calculator keeps it.
constexpr int kLabelTextLength = Str12::kCapacity;

void WriteHeading(Dialog& dialog, std::string_view heading, int store) {
  dialog.Write(heading);
  dialog.WriteLine(FormatInteger(store, 0).view());
  dialog.WriteLine();
}

// Ends a pass: sets `changed` (also when nothing was altered) and asks whether to go on.
bool AskForAnother(Dialog& dialog, EditorState& state, std::string_view question, bool& another) {
  dialog.WriteLine();
  state.changed = true;
  dialog.WriteLine(question);
  if (!dialog.ReadChoiceKey(YesNoKeys, state.selection)) return false;
  another = state.selection == 'Y' || state.selection == 'y';
  return true;
}

// What sets the two loops apart.
struct StoreLoop {
  std::string_view numberPrompt;
  std::int16_t low;
  std::int16_t high;
  bool withLabel;
  std::string_view question;
};

bool EditStores(Dialog& dialog, EditorState& state, const StoreLoop& loop) {
  for (bool another = true; another;) {
    dialog.Clear();
    std::int16_t store = 0;
    if (!dialog.ReadBoundedInteger(loop.numberPrompt, loop.low, loop.high, store)) return false;
    // Once the number is given the pass ends in the confirmation, which sets `changed`; it is set
    // now already, so that an interrupt on the way cannot drop a label or value just typed.
    state.changed = true;
    dialog.Clear();
    if (loop.withLabel) {
      WriteHeading(dialog, "Label of Store #", store);
      // Stored as the calculator stores a typed label, upper-cased, so that a typed word finds it.
      Str12& label = state.workStores.labels[store];
      bool replaced = false;
      if (!dialog.EditTextValue(label, kLabelTextLength, &replaced)) return false;
      if (replaced) label.UpperCase();
      dialog.WriteLine();
      dialog.WriteLine();
    }
    WriteHeading(dialog, "Value of Store #", store);
    if (!dialog.EditComplexValue(state.workStores.stores[store])) return false;
    if (!AskForAnother(dialog, state, loop.question, another)) return false;
  }
  return true;
}

}  // namespace

bool EditLabeledStores(Dialog& dialog, EditorState& state) {
  return EditStores(dialog, state,
                    StoreLoop{"Enter Store# (0-9)  ", 0, kLabelCount - 1, true,
                              "Change made in memory. Change another Labeled Store? <Y> or <N>"});
}

bool EditNumberedStores(Dialog& dialog, EditorState& state) {
  return EditStores(dialog, state,
                    StoreLoop{"Enter Store# (10-50)  ", kLabelCount, kStoreCount - 1, false,
                              "Change made in memory. Change another Numbered Store? <Y> or <N>"});
}
