// The three views of the loaded file and the help screen.
#include <algorithm>

#include "editor/screens.h"
#include "numbers/text_forms.h"

namespace {

// This must stay equal to three columns of kRowsPerPage: ShowProgram moves on by this many steps
// per page, while ShowProgramPage has room for 3 * 20. A larger value alone would leave steps out
// of the listing.
constexpr int kStepsPerPage = 60;
constexpr int kRowsPerPage = 20;

void WriteNumber(Dialog& dialog, int value, int width) {
  dialog.Write(FormatInteger(value, width).view());
}

void WriteValue(Dialog& dialog, Complex value) {
  dialog.Write(FormatReal(value.re).view());
  dialog.Write(" ");
  dialog.Write(FormatReal(value.im).view());
}

// One cell of the listing: the step number in 4 characters, a blank, the text right-aligned in
// 10 (a longer text pushes the rest of the row on), six blanks.
void WriteStepCell(Dialog& dialog, const EditorState& state, int step) {
  WriteNumber(dialog, step, 4);
  dialog.Write(" ");
  const std::string_view text = state.workSteps.steps[step].view();
  // Counting up from the text's size, rather than computing 10 minus it, keeps the unsigned
  // arithmetic from wrapping: a text of 3 gets 7 blanks, one of 12 gets none.
  for (std::size_t pad = text.size(); pad < 10; ++pad) dialog.Write(" ");
  dialog.WriteStored(text);
  dialog.Write("      ");
}

// Steps first..last, down the first column of 20 rows, then the second, then the third.
bool ShowProgramPage(Dialog& dialog, const EditorState& state, int first, int last) {
  dialog.Clear();
  dialog.WriteLine("STEP COMMAND         STEP COMMAND         STEP COMMAND");
  dialog.WriteLine();
  for (int row = first; row < first + kRowsPerPage; ++row) {
    // Cells of one row lie 20 steps apart, so with first 61 and last 85 the row of 61 shows 61 and
    // 81, and the row of 66 shows 66 alone. Rows past the last step still end their line, which
    // keeps the page height constant.
    for (int step = row; step <= last && step < row + 3 * kRowsPerPage; step += kRowsPerPage) {
      WriteStepCell(dialog, state, step);
    }
    dialog.WriteLine();
  }
  dialog.WriteLine();
  return dialog.WaitForAnyKey();
}

// The length is tested first, so an empty step never matches on a leftover character. Whatever
// follows the '!' is ignored.
bool BeginsWithBang(const Str12& step) { return step.length > 0 && step.chars[0] == '!'; }

}  // namespace

// Sets stepCount to the position of the first step that begins with '!', so the end step itself is
// counted: one found at step 5 gives 5. Steps are numbered from 1, and anything after the first
// match is left alone.
void CountSteps(EditorState& state) {
  for (int step = 1; step <= kMaxSteps; ++step) {
    if (BeginsWithBang(state.workSteps.steps[step])) {
      state.stepCount = static_cast<std::int16_t>(step);
      return;
    }
  }
  // A full record without an end step: the program is shown and edited as if one followed it.
  state.workSteps.steps[kMaxSteps + 1].Assign(kEndStep);
  state.stepCount = kMaxSteps + 1;
}

// Counts afresh on each call, since the paging below relies on stepCount; the state is not const
// because counting stores the result and may add an end step. A false from a wait ends the view at
// once and is passed on.
bool ShowProgram(Dialog& dialog, EditorState& state) {
  CountSteps(state);
  dialog.Clear();
  dialog.WriteStored(state.fileName.view());
  dialog.Write(" Program has ");
  WriteNumber(dialog, state.stepCount, 0);
  dialog.WriteLine(" steps.");
  dialog.WriteLine();
  if (!dialog.WaitForAnyKey()) return false;
  for (int first = 1; first <= state.stepCount; first += kStepsPerPage) {
    // A full record counts 101 steps and gives pages 1..60 and 61..101.
    const int last = std::min<int>(first + kStepsPerPage - 1, state.stepCount);
    if (!ShowProgramPage(dialog, state, first, last)) return false;
  }
  return true;
}

bool ShowLabeledStores(Dialog& dialog, const EditorState& state) {
  dialog.Clear();
  dialog.WriteStored(state.fileName.view());
  dialog.WriteLine(" Labeled Stores");
  dialog.WriteLine();
  dialog.WriteLine("Store   Value                                      Label");
  dialog.WriteLine();
  for (int store = 0; store < kLabelCount; ++store) {
    const Complex value = state.workStores.stores[store];
    // A zero value hides the whole row, its label included.
    if (ComplexIsZero(value)) continue;
    WriteNumber(dialog, store, 0);
    dialog.Write("      ");
    WriteValue(dialog, value);
    dialog.Write("          ");
    dialog.WriteStored(state.workStores.labels[store].view());
    dialog.WriteLine();
  }
  dialog.WriteLine();
  return dialog.WaitForAnyKey();
}

bool ShowNumberedStores(Dialog& dialog, const EditorState& state) {
  dialog.Clear();
  dialog.WriteStored(state.fileName.view());
  dialog.WriteLine(" Numbered Stores");
  dialog.WriteLine("Store  Value                           Store  Value");
  // Each row pairs a store with the one 20 higher, such as 12 with 32. The last row reaches store
  // 50, the end of the bank, so the bound cannot grow without reading past it. Zero values are
  // listed here, unlike in the labeled view.
  for (int store = 10; store <= 30; ++store) {
    WriteNumber(dialog, store, 2);
    dialog.Write(" ");
    WriteValue(dialog, state.workStores.stores[store]);
    dialog.Write("   ");
    WriteNumber(dialog, store + 20, 2);
    dialog.Write(" ");
    WriteValue(dialog, state.workStores.stores[store + 20]);
    dialog.WriteLine();
  }
  return dialog.WaitForAnyKey();
}

// The menu keys and the 60 commands per screen are spelled out in the text, so a change to the
// menu or to kStepsPerPage has to be repeated here.
bool ShowHelp(Dialog& dialog) {
  static constexpr std::string_view kHelp[] = {
      "PLOVAN is a program for viewing and editing .QXF files created by QUIRNEL.",
      "It is useful for finding and correcting errors in programs, or data stores.",
      "",
      "From the menu, press <1> first to inspect the program. (@ indicates a pause",
      "for data entry). The program will be shown on",
      "one or two screens, up to 60 commands per screen. Note the step nos. for",
      "any corrections or changes you want. You can then make those changes by",
      "entering <4> from the menu. You will then be shown a sub-menu permitting",
      "you to <1> change a step, or",
      "       <2> delete a set of commands, or",
      "       <3> insert a set of commands. The procedures are self instructing.",
      "",
      "You can also enter <2> from the main menu, and view the labeled stores and",
      "labels. Note any changes you want, and make them with <5>.",
      "",
      "You can also enter <3> from the main menu, and view the numbered stores",
      "Note any changes you want, and make them with <6>.",
      "",
  };
  dialog.Clear();
  for (const std::string_view line : kHelp) dialog.WriteLine(line);
  return dialog.WaitForAnyKey();
}
