// The start screen, the loading of a file, the main menu and the write-back.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/screens.h"

namespace {

struct FileMessage {
  char chars[ScreenModel::kColumns + 1];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};

// An empty line, the message, an empty line and a key to go on.
bool ShowFileMessage(Dialog& dialog, std::string_view message) {
  dialog.WriteLine();
  dialog.WriteLine(message);
  dialog.WriteLine();
  return dialog.WaitForAnyKey();
}

// "! FILE ONLY SHOWN, NOT WRITABLE: Permission denied !"
FileMessage ReadOnlyMessage(const EditorState& state) {
  FileMessage message{};
  const int length =
      std::snprintf(message.chars, sizeof message.chars, "! FILE ONLY SHOWN, NOT WRITABLE: %s !",
                    std::strerror(state.writeRefusal));
  message.length = std::min<int>(length, ScreenModel::kColumns);
  return message;
}

bool IsFin(const Str35& name) { return UpperCaseText(name.view()) == "FIN"; }

std::string_view NameFaultMessage(NameFault fault) {
  return fault == NameFault::kHoldsSlash
             ? "! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !"
             : "! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !";
}

void WriteMainMenu(Dialog& dialog, const EditorState& state) {
  dialog.Clear();
  dialog.WriteStored(state.fileName.view());
  dialog.WriteLine(" now loaded.");
  // The second row tells what the file's edits await, or why it is only shown.
  if (state.writeRefusal != 0) {
    dialog.WriteLine(ReadOnlyMessage(state).view());
  } else if (state.changed) {
    dialog.Write("* Changes not yet written to disk file ");
    dialog.WriteStored(state.fileName.view());
    dialog.WriteLine();
  } else {
    dialog.WriteLine();
  }
  dialog.WriteLine("<0> = CHOOSE ANOTHER FILE");
  dialog.WriteLine("<1> = SHOW .QXF PROGRAM");
  dialog.WriteLine("<2> = SHOW .QXF LABELED STORES");
  dialog.WriteLine("<3> = SHOW .QXF NUMBERED STORES");
  dialog.WriteLine("<4> = EDIT .QXF PROGRAM");
  dialog.WriteLine("<5> = EDIT .QXF LABELED STORES");
  dialog.WriteLine("<6> = EDIT .QXF NUMBERED STORES");
  dialog.WriteLine();
  dialog.WriteLine("<H> = HELP");
  dialog.WriteLine();
}

// Runs the screen of a menu key other than 0.
bool RunMenuChoice(Dialog& dialog, EditorState& state) {
  const bool edits = state.selection >= '4' && state.selection <= '6';
  if (edits && state.writeRefusal != 0) {
    dialog.Clear();
    return ShowFileMessage(dialog, ReadOnlyMessage(state).view());
  }
  switch (state.selection) {
    case '1': return ShowProgram(dialog, state);
    case '2': return ShowLabeledStores(dialog, state);
    case '3': return ShowNumberedStores(dialog, state);
    case '4': return ProgramMenu(dialog, state);
    case '5': return EditLabeledStores(dialog, state);
    case '6': return EditNumberedStores(dialog, state);
    default: return ShowHelp(dialog);  // H or h
  }
}

}  // namespace

bool ChooseFile(Dialog& dialog, EditorState& state, const GivenName* first) {
  for (;;) {
    dialog.Clear();
    state.changed = false;
    dialog.WriteLine("PLOVAN permits the inspection and editing of a .QXF file.");
    dialog.WriteLine("To end this program answer FIN for filename.");
    dialog.WriteLine();
    Str35 name;
    if (first != nullptr) {
      // A name from the command line is a file name even when it reads FIN.
      dialog.Write("Enter Filename without Extension  ");
      name.Assign(first->typed);
      dialog.WriteStored(name.view());
      dialog.WriteLine();
      state.fileName = FindSaveFile(first->file);
      first = nullptr;
    } else {
      if (!dialog.ReadLimitedText("Enter Filename without Extension", SaveName::kCapacity, name)) {
        return false;
      }
      if (IsFin(name)) {
        dialog.Clear();
        return false;
      }
      const SaveNameParse parsed = ParseSaveName(name.view(), NameLength::kCut);
      if (!parsed.name) {
        if (!ShowFileMessage(dialog, NameFaultMessage(parsed.fault))) return false;
        continue;
      }
      state.fileName = FindSaveFile(*parsed.name);
    }
    // A name that differs from the file's only in case opens that file, which a write-back then
    // replaces.
    dialog.WriteStored(state.fileName.view());
    dialog.WriteLine();
    // A file that opens but cannot be read whole, or is shorter than one record, loads nothing.
    switch (LoadSaveFile(state)) {
      case FileStatus::kOk:
        state.writeRefusal = WhyNotWritable(state.fileName);
        return state.writeRefusal == 0 || ShowFileMessage(dialog, ReadOnlyMessage(state).view());
      case FileStatus::kNotFound:
        if (!ShowFileMessage(dialog, "! FILE NOT FOUND !")) return false;
        break;
      case FileStatus::kTooLong:
        if (!ShowFileMessage(dialog, "! FILE LONGER THAN 2042 BYTES !")) return false;
        break;
      default:
        if (!ShowFileMessage(dialog, "! FILE UNREADABLE !")) return false;
        break;
    }
  }
}

FileStatus LoadSaveFile(EditorState& state) {
  const FileStatus status = ReadSaveFile(state.fileName, state.loadedRecord);
  if (status == FileStatus::kOk) CopyIn(state.loadedRecord, state.workSteps, state.workStores);
  return status;
}

bool MainMenu(Dialog& dialog, EditorState& state) {
  for (;;) {
    WriteMainMenu(dialog, state);
    if (!dialog.ReadChoiceKey(MainMenuKeys, state.selection)) return false;
    if (state.selection != '0') {
      if (!RunMenuChoice(dialog, state)) return false;
      continue;
    }
    if (!state.changed) return true;
    if (!OfferWriteBack(dialog, state)) return false;
    // A write-back that failed leaves the edits unsaved: the menu comes again.
    if (!state.changed) return true;
  }
}

SaveRecord RecordToWrite(const EditorState& state) {
  // The record read from the file keeps every byte that the working copies do not cover: the
  // bytes past each text and the steps after the end step.
  SaveRecord record = state.loadedRecord;
  CopyOut(state.workSteps, state.workStores, record);
  return record;
}

bool HasUnwrittenEdits(const EditorState& state) {
  if (!state.changed) return false;
  StepList steps{};
  StoreBank stores{};
  CopyIn(state.loadedRecord, steps, stores);
  SaveRecord unedited = state.loadedRecord;
  CopyOut(steps, stores, unedited);
  const SaveRecord edited = RecordToWrite(state);
  return std::memcmp(edited.bytes, unedited.bytes, kSaveRecordSize) != 0;
}

bool OfferWriteBack(Dialog& dialog, EditorState& state) {
  dialog.Clear();
  dialog.Write("Write changes to disk file ");
  dialog.WriteStored(state.fileName.view());
  dialog.WriteLine(" ? <Y> or <N>.");
  if (!dialog.ReadChoiceKey(YesNoKeys, state.selection)) return false;
  if (state.selection == 'N' || state.selection == 'n') {
    state.changed = false;
    return true;
  }
  const SaveRecord record = RecordToWrite(state);
  const FileStatus written = WriteSaveFile(state.fileName, record);
  if (written != FileStatus::kOk) {
    dialog.WriteLine(written == FileStatus::kDamaged ? "! FILE DAMAGED !" : "! FILE NOT WRITTEN !");
    return dialog.WaitForAnyKey();
  }
  state.loadedRecord = record;
  state.changed = false;
  return true;
}
