// The editor's screens. Each clears the screen, writes line by line, asks through the Dialog and
// returns to the menu it came from. Every routine that reads answers false once the session is
// over (see dialog.h), and its caller then returns at once.
#pragma once

#include "editor/dialog.h"
#include "editor/editor_state.h"

// The start screen: asks for a file name until one is loaded (true) or the answer is FIN or the
// session is over (false). Clears `changed`; sets `writeRefusal`, and tells why a file loaded
// can only be shown. A first name given is taken as the first answer, as typed (FIN included).
[[nodiscard]] bool ChooseFile(Dialog& dialog, EditorState& state, const GivenName* first = nullptr);
// Reads the record of `fileName` into `loadedRecord` and copies it into the working copies: the
// steps up to the end step, all stores and labels. On a failure nothing is changed.
FileStatus LoadSaveFile(EditorState& state);
// The menu of the loaded file, until key 0 (true) or the end of the session (false). Key 0 after
// an edit asks first whether to write the file back.
[[nodiscard]] bool MainMenu(Dialog& dialog, EditorState& state);

[[nodiscard]] bool ShowProgram(Dialog& dialog, EditorState& state);
[[nodiscard]] bool ShowLabeledStores(Dialog& dialog, const EditorState& state);
[[nodiscard]] bool ShowNumberedStores(Dialog& dialog, const EditorState& state);
[[nodiscard]] bool ShowHelp(Dialog& dialog);

// Sets `stepCount` to the number of the first step that begins with "!". A program whose 100
// steps hold none gets the end step "! " at step 101, which exists only in memory.
void CountSteps(EditorState& state);

// Asks whether to write the edits back and does so on Y. `changed` is cleared once the edits are
// written or declined; it stays set when the file could not be written, so that the caller can
// offer the menu again.
[[nodiscard]] bool OfferWriteBack(Dialog& dialog, EditorState& state);

// Program step editing: the sub-menu and its three operations.
[[nodiscard]] bool ProgramMenu(Dialog& dialog, EditorState& state);
[[nodiscard]] bool ChangeStep(Dialog& dialog, EditorState& state);
[[nodiscard]] bool DeleteSteps(Dialog& dialog, EditorState& state);
[[nodiscard]] bool InsertSteps(Dialog& dialog, EditorState& state);

// Store editing: one store at a time until the answer N.
[[nodiscard]] bool EditLabeledStores(Dialog& dialog, EditorState& state);
[[nodiscard]] bool EditNumberedStores(Dialog& dialog, EditorState& state);
