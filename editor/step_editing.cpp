// Program step editing: change one step, delete a run of steps, insert new ones. All work is on
// the working copy; `stepCount` is counted when the sub-menu is entered and then carried.
#include "editor/screens.h"
#include "numbers/text_forms.h"

namespace {

// A step is as long as the calculator records it (its blank dropped when the text fills it).
constexpr int kStepTextLength = Str12::kCapacity;

// "!ERROR! <stepCount> is highest step of program!"
bool ShowHighestStep(Dialog& dialog, const EditorState& state) {
  dialog.Clear();
  dialog.Write("!ERROR! ");
  dialog.Write(FormatInteger(state.stepCount, 0).view());
  dialog.WriteLine(" is highest step of program!");
  dialog.WriteLine();
  return dialog.WaitForAnyKey();
}

bool ConfirmChange(Dialog& dialog, EditorState& state) {
  dialog.WriteLine();
  state.changed = true;
  dialog.Write("Change made in ");
  dialog.WriteStored(state.fileName.view());
  dialog.WriteLine(" in memory.");
  dialog.WriteLine();
  return dialog.WaitForAnyKey();
}

// A step typed here is stored as the calculator records the same typed line, so that an edited
// program replays as if it had been typed there: upper-cased, with its blank ("-" becomes the
// subtraction "- ", "!" the end step).
void StoreTypedStep(Str12& step, std::string_view typed) {
  const Str12 recorded = TypedStep(typed);
  step.Assign(recorded.view());
}

void WriteHeading(Dialog& dialog, std::string_view heading, int number) {
  dialog.Clear();
  dialog.Write(heading);
  dialog.WriteLine(FormatInteger(number, 0).view());
  dialog.WriteLine();
}

void WriteWayBack(Dialog& dialog) {
  dialog.Clear();
  dialog.WriteLine("Enter 0 to return to menu");
  dialog.WriteLine();
}

enum class Reply { kGiven, kBack, kSessionOver };

// The two questions of a deletion or an insertion, after the line "Enter 0 to return to menu":
// the step that starts it (asked again after the highest-step message while it lies beyond the
// program's last step before the end step) and the number of steps. kBack for a 0 at either.
Reply AskForRun(Dialog& dialog, const EditorState& state, std::string_view stepPrompt,
                std::string_view countPrompt, std::int16_t& step, std::int16_t& count) {
  for (;;) {
    WriteWayBack(dialog);
    if (!dialog.ReadBoundedInteger(stepPrompt, 0, kMaxSteps, step)) return Reply::kSessionOver;
    if (step == 0) return Reply::kBack;
    if (step <= state.stepCount - 1) break;
    if (!ShowHighestStep(dialog, state)) return Reply::kSessionOver;
  }
  dialog.WriteLine();
  dialog.WriteLine();
  if (!dialog.ReadBoundedInteger(countPrompt, 0, kMaxSteps, count)) return Reply::kSessionOver;
  return count == 0 ? Reply::kBack : Reply::kGiven;
}

// Moves steps from..stepCount (the end step last) `count` places up; steps from..from+count-1
// are then free.
void OpenGap(StepList& list, int from, int stepCount, int count) {
  for (int i = stepCount + count; i >= from + count; --i) list.steps[i] = list.steps[i - count];
}

// Moves the steps after the run first..first+count-1 down over it, the end step last.
void CloseGap(StepList& list, int first, int stepCount, int count) {
  for (int i = first; i <= stepCount - count; ++i) list.steps[i] = list.steps[i + count];
}

}  // namespace

bool ProgramMenu(Dialog& dialog, EditorState& state) {
  CountSteps(state);
  for (;;) {
    dialog.Clear();
    dialog.Write("To change Program on ");
    dialog.WriteStored(state.fileName.view());
    dialog.WriteLine();
    dialog.WriteLine();
    dialog.WriteLine("<0> = RETURN TO MAIN MENU");
    dialog.WriteLine("<1> = CHANGE A STEP");
    dialog.WriteLine("<2> = DELETE ONE OR MORE STEPS");
    dialog.WriteLine("<3> = INSERT ONE OR MORE STEPS");
    dialog.WriteLine();
    if (!dialog.ReadChoiceKey(ProgramMenuKeys, state.selection)) return false;
    bool goesOn = true;
    switch (state.selection) {
      case '0': return true;
      case '1': goesOn = ChangeStep(dialog, state); break;
      case '2': goesOn = DeleteSteps(dialog, state); break;
      default: goesOn = InsertSteps(dialog, state); break;
    }
    if (!goesOn) return false;
  }
}

bool ChangeStep(Dialog& dialog, EditorState& state) {
  std::int16_t step = 0;
  for (;;) {
    dialog.Clear();
    if (!dialog.ReadBoundedInteger("Enter Step #,(0 to return to menu)  ", 0, kMaxSteps, step)) {
      return false;
    }
    if (step == 0) return true;
    if (step < state.stepCount) break;
    if (!ShowHighestStep(dialog, state)) return false;
  }
  // Past the step number there is no way back and the confirmation sets `changed`; it is set now
  // already, so that an interrupt during the entry cannot end the editor without the write-back
  // question.
  state.changed = true;
  WriteHeading(dialog, "Step #", step);
  // The entry is taken into a copy first: an empty entry keeps the step byte for byte.
  Str12& text = state.workSteps.steps[step];
  Str12 entry = text;
  bool replaced = false;
  if (!dialog.EditTextValue(entry, kStepTextLength, &replaced)) return false;
  if (replaced) StoreTypedStep(text, entry.view());
  return ConfirmChange(dialog, state);
}

bool DeleteSteps(Dialog& dialog, EditorState& state) {
  std::int16_t first = 0;
  std::int16_t count = 0;
  for (;;) {
    const Reply reply = AskForRun(dialog, state, "Enter First Step# to delete  ",
                                  "Enter # of steps to delete  ", first, count);
    if (reply != Reply::kGiven) return reply == Reply::kBack;
    if (first + count <= state.stepCount) break;
    if (!ShowHighestStep(dialog, state)) return false;
  }
  CloseGap(state.workSteps, first, state.stepCount, count);
  state.stepCount = static_cast<std::int16_t>(state.stepCount - count);
  return ConfirmChange(dialog, state);
}

bool InsertSteps(Dialog& dialog, EditorState& state) {
  std::int16_t after = 0;
  std::int16_t count = 0;
  for (;;) {
    const Reply reply = AskForRun(dialog, state, "Enter Step# below insertion  ",
                                  "Enter # of steps to insert  ", after, count);
    if (reply != Reply::kGiven) return reply == Reply::kBack;
    // The lengthened program, end step included, must fit into the 100 places.
    if (state.stepCount + count <= kMaxSteps) break;
    dialog.Clear();
    dialog.WriteLine("!ERROR! only 100 steps allowed!");
    dialog.WriteLine();
    if (!dialog.WaitForAnyKey()) return false;
  }
  OpenGap(state.workSteps, after + 1, state.stepCount, count);
  state.changed = true;  // the program has moved; see ChangeStep
  state.stepCount = static_cast<std::int16_t>(state.stepCount + count);
  // All the new texts are asked for once the count is accepted; there is no way back between.
  for (int j = 1; j <= count; ++j) {
    WriteHeading(dialog, "Insertion #", j);
    Str35 command;
    if (!dialog.ReadLimitedText("enter Command  ", kStepTextLength, command)) return false;
    StoreTypedStep(state.workSteps.steps[after + j], command.view());
  }
  return ConfirmChange(dialog, state);
}
