// The three commands of plovan3 on the text form of a save file (save_text.h). NAME is the save
// file named as at the file prompt, found as that prompt finds it (FindSaveFile). Exit codes: 0
// done; 1 a text with an error (its file and line named), an editor that failed, or output that
// could not be written; 2 a save file or text file that cannot be read or written. Whatever fails,
// no save file is changed.
#pragma once

#include "savefile/save_name.h"

// plovan3 --export NAME: the text on standard output (outputClosed: standard output was closed
// at the start, so the text cannot reach anyone).
int ExportSaveFile(const SaveName& name, bool outputClosed);
// plovan3 --import TEXT NAME: the save file written atomically from the text in the file TEXT
// ("-": standard input), a new file made when there is none.
int ImportSaveFile(const char* textPath, const SaveName& name);
// plovan3 --edit NAME: the text of the file in $VISUAL, else $EDITOR, else vi, in a private
// temporary folder; the save file is written when the edited text is valid and differs, and only
// while the file is still the one read (device, inode, size and bytes); a file removed meanwhile
// is made again only on a yes at the terminal. An invalid text is offered for editing again when
// standard input is a terminal. An edit that ends without a write-back keeps the edited text
// (kept_text.h) when it differs from the text exported, and names it. The temporary folder goes
// with whatever the editor left in it. A stop signal (once WatchStopSignals() is installed) is
// passed on to the editor and ends the edit without a write-back; the caller then ends by it.
int EditSaveFile(const SaveName& name);
