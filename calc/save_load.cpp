// SAV and LOAD: the program, the stores and the labels go to and come from a save file whole,
// through the record image, so that the bytes of no meaning pass through unchanged.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "calc/calculator.h"
#include "savefile/fd_io.h"

namespace {

constexpr std::string_view kNamePrompt = "ENTER FILE NAME (PROGRAM WILL PROVIDE .QXF EXTENSION)";
constexpr std::string_view kNoArgument = " ";
constexpr std::string_view kNotOpenedLine = " IS A FILE THIS SESSION HAS NOT LOADED OR SAVED.";
constexpr std::string_view kReplaceQuestion = "PRESS Y TO REPLACE IT; ANY OTHER KEY KEEPS IT. ";
constexpr std::string_view kSavedNote = "SAVED IN ";

// The file at the name as it is now (its status change time tells a change of it); false when
// nothing is there (or it cannot be looked at).
template <typename Opened>
bool CurrentFileAt(const SaveName& name, Opened& file) {
  struct stat status;
  if (lstat(name.c_str(), &status) != 0) return false;
  file = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_ctim.tv_sec),
          static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
  return true;
}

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
  if (!MayReplace(name)) return;
  SweepTemporariesOf(name);
  switch (WriteSaveFile(name, state_.ImageForSave())) {
    case FileStatus::kOk: NoteFileOpened(name); return ConfirmSaved(name);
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
  const SaveName found = FindSaveFile(name);
  switch (ReadSaveFile(found, record)) {
    case FileStatus::kOk: NoteFileOpened(found); return state_.TakeRecord(record);
    case FileStatus::kNotFound: return Fail(RefusalKind::kFileNotFound);
    // Its tail would be lost by the next SAV: the file is left to be mended by hand.
    case FileStatus::kTooLong: return Fail(RefusalKind::kFileTooLong);
    default: return Fail(RefusalKind::kFileError);
  }
}

// Only a line typed at a terminal asks: a replay, the stream mode and the scripting modes write
// as they always have. Any key but Y keeps the file, and the line is then taken back as a
// cancelled name prompt's is; the end of the input ends the session without writing.
bool Calculator::MayReplace(const SaveName& name) {
  if (!draws() || !console_.interactive() || !lineTyped_ || state_.autoMode()) return true;
  OpenedFile atName{};
  if (!CurrentFileAt(name, atName)) return true;
  for (const OpenedFile& known : opened_) {
    if (known == atName) return true;
  }
  console_.Clear();
  console_.Write(name.view());
  console_.Write(kNotOpenedLine);
  console_.Write("\n");
  console_.Write(kReplaceQuestion);
  int key = 0;
  const ReadStatus status = console_.ReadKey(key);
  if (status == ReadStatus::kOk && (key == 'Y' || key == 'y')) return true;
  if (status == ReadStatus::kEndOfInput) {
    End();
  } else {
    TakeBack();
  }
  return false;
}

void Calculator::NoteFileOpened(const SaveName& name) {
  OpenedFile file{};
  if (!CurrentFileAt(name, file)) return;
  opened_[openedCount_ % static_cast<int>(std::size(opened_))] = file;
  ++openedCount_;
}

// A line on row 2 of the next screen at the terminal, gone with the next line.
void Calculator::ConfirmSaved(const SaveName& name) {
  if (!draws() || !console_.interactive() || !lineTyped_ || state_.autoMode()) return;
  savedNote_.Assign(kSavedNote);
  for (const char c : name.view()) savedNote_.Append(c);
  ShowNote(savedNote_.view());
}

// The temporaries of a SAV of the name that a kill cut short (".NAME.QXF.XXXXXX"), once they are
// an hour old: a SAV going on holds its own for well under a second. Looked for once for a name
// saved again and again.
void Calculator::SweepTemporariesOf(const SaveName& name) {
  constexpr long kStaleSeconds = 3600;
  if (swept_ == name) return;
  swept_ = name;
  char prefix[SaveName::kCapacity + 3];
  prefix[0] = '.';
  std::memcpy(prefix + 1, name.view().data(), name.view().size());
  prefix[name.view().size() + 1] = '.';
  prefix[name.view().size() + 2] = '\0';
  RemoveStaleTemporaries(AT_FDCWD, prefix, kStaleSeconds);
}
