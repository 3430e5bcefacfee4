// plovan3's command line, read once with getopt_long: "--" ends the options, and an option's
// argument may begin with "-".
//   plovan3                       the menus, starting at the file prompt
//   plovan3 NAME                  the menus, NAME opened as if typed at the first file prompt
//   plovan3 --export NAME         the text form of the save file on standard output
//   plovan3 --import TEXT NAME    the save file written from the text form in the file TEXT
//   plovan3 --edit NAME           the text form edited in $VISUAL or $EDITOR, then written back
//   plovan3 --help | --version
// A refusal names the argument in the way on standard error and gives the exit code 2.
#pragma once

#include <optional>

#include "editor/editor_state.h"

enum class EditorMode { kMenus, kExport, kImport, kEdit };

struct EditorCommand {
  EditorMode mode = EditorMode::kMenus;
  std::optional<GivenName> name;   // the save file named, as at the file prompt; none given
  const char* textPath = nullptr;  // --import: the file holding the text ("-": standard input)
};

struct ProgramTexts {
  const char* version;  // "1.0.0"
  const char* usage;    // the text of --help, ending in a line end
};

// Answers -1 with command filled in when the program is to run, else the exit code to end with:
// 0 after --help or --version, 1 when their text could not be written, 2 for a refusal.
int ReadEditorArguments(int argc, char** argv, const ProgramTexts& texts, EditorCommand& command);
