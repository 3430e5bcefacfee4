// SAV and LOAD: the program, the stores and the labels go to and come from a save file whole,
// through the record image, so that the bytes of no meaning pass through unchanged.
#include "calc/calculator.h"

namespace {

constexpr std::string_view kNamePrompt = "ENTER FILE NAME (PROGRAM WILL PROVIDE .QXF EXTENSION)";
constexpr std::string_view kNoArgument = " ";

}  // namespace

bool Calculator::WithinFileLimit() {
  if (!fileBudget_.limited || !state_.autoMode()) return true;
  if (fileBudget_.left > 0) {
    --fileBudget_.left;
    return true;
  }
  fileBudget_.spent = true;
  state_.StopReplay();
  return false;
}

// The name is the argument, or, when the line has none, what the user types at the name prompt,
// kept as typed. Answers false when there is no name: the session ended at the prompt, the user
// cancelled it, the name was not on the line where no prompt may ask for it, or what was given
// names no file.
bool Calculator::TakeFileName(std::string_view argument, SaveName& name) {
  if (argument != kNoArgument) return TakeGivenName(argument, name);
  if (!namePrompts_) {
    Fail(RefusalKind::kNoFileName);
    return false;
  }
  if (draws()) {
    console_.Clear();
    console_.Write(kNamePrompt);
  }
  // Ctrl-C, Esc or an empty name cancel: nothing is saved or loaded, and the line is not
  // recorded as a step.
  TypedLine typed;
  const ReadStatus status = console_.ReadLine(SaveName::kCapacity, typed, LineKeys::kStopping);
  if (status == ReadStatus::kEndOfInput) {
    End();
    return false;
  }
  if (status == ReadStatus::kInterrupt || typed.length == 0) {
    TakeBack();
    return false;
  }
  return TakeGivenName(typed.view(), name);
}

bool Calculator::TakeGivenName(std::string_view given, SaveName& name) {
  const SaveNameParse parsed = ParseSaveName(given, NameLength::kCut);
  if (!parsed.name) {
    lastFileName_.Assign(given);
    Fail(parsed.fault == NameFault::kHoldsSlash ? RefusalKind::kNameHoldsSlash
                                                : RefusalKind::kNameNotText);
    return false;
  }
  name = *parsed.name;
  lastFileName_.Assign(name.view());
  return true;
}

// A file that cannot be written is left as it was and takes the file-error path; only an
// in-place write whose old bytes could not be put back says that the file is damaged.
void Calculator::Save(std::string_view argument) {
  SaveName name;
  if (!WithinFileLimit()) return;
  if (!TakeFileName(argument, name)) return;
  switch (WriteSaveFile(name, state_.ImageForSave())) {
    case FileStatus::kOk: return;
    case FileStatus::kDamaged: return Fail(RefusalKind::kFileDamaged);
    default: return Fail(RefusalKind::kFileError);
  }
}

// A missing file, or one that cannot be read whole, replaces nothing in memory. A name that
// differs from the file's only in case finds the file (see FindSaveFile).
void Calculator::Load(std::string_view argument) {
  SaveName name;
  if (!WithinFileLimit()) return;
  if (!TakeFileName(argument, name)) return;
  if (draws()) {
    console_.Write(name.view());
    console_.Write("\n");
  }
  // A file that cannot be read whole leaves the record image as it was.
  SaveRecord record;
  switch (ReadSaveFile(FindSaveFile(name), record)) {
    case FileStatus::kOk: return state_.TakeRecord(record);
    case FileStatus::kNotFound: return Fail(RefusalKind::kFileNotFound);
    // Its tail would be lost by the next SAV: the file is left to be mended by hand.
    case FileStatus::kTooLong: return Fail(RefusalKind::kFileTooLong);
    default: return Fail(RefusalKind::kFileError);
  }
}
