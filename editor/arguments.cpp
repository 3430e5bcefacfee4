#include "editor/arguments.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>

#include "console/program_arguments.h"
#include "savefile/save_name.h"

namespace {

constexpr const char* kProgram = "plovan3";

// Starting at 256 keeps these codes apart from the characters getopt_long returns, such as ':' and
// '?'.
enum OptionCode { kHelp = 256, kVersion, kExport, kImport, kEdit };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"export", required_argument, nullptr, kExport},
    {"import", required_argument, nullptr, kImport},
    {"edit", required_argument, nullptr, kEdit},
    {nullptr, 0, nullptr, 0},
};

int Refuse(const char* why, const char* argument) {
  return RefuseArgument(ProgramIdentity{kProgram, nullptr, nullptr}, why, argument);
}

// --help and --version stand alone: the first other argument is named.
int PrintAlone(int argc, char** argv, const char* option, const ProgramTexts& texts) {
  if (argc > 2) {
    const char* other = std::strcmp(argv[1], option) == 0 ? argv[2] : argv[1];
    char why[64];
    std::snprintf(why, sizeof why, "%s takes no other argument, not", option);
    return Refuse(why, other);
  }
  const ProgramIdentity program{kProgram, texts.version, texts.usage};
  return std::strcmp(option, "--help") == 0 ? PrintUsage(program) : PrintVersion(program);
}

// The save file that name names, or the refusal of a name that names none.
int TakeName(const char* name, EditorCommand& command) {
  const SaveNameParse parsed = ParseSaveName(name, NameLength::kAtMost12);
  switch (parsed.fault) {
    case NameFault::kNone: command.name = GivenName{name, *parsed.name}; return -1;
    case NameFault::kHoldsSlash:
      return Refuse("names are of files in the current folder, without /, not", name);
    case NameFault::kNotText: return Refuse("a name is text without control characters, not", name);
    case NameFault::kLength: break;
  }
  return Refuse("a save file name has 1 to 12 characters, not", name);
}

// getopt_long has left optind past the unknown option, or on a cluster of short options.
int RefuseUnknown(const char* last) {
  // An unknown long option leaves optopt 0 and is named whole. For a short one optopt holds the
  // letter, so -xy is refused as -x.
  if (optopt == 0) return Refuse("unknown argument", last);
  const char shortOption[3] = {'-', static_cast<char>(optopt), '\0'};
  return Refuse("unknown argument", shortOption);
}

// A mode other than kMenus means that a mode option came before, so --export A --edit B is refused
// at --edit.
int SetMode(EditorCommand& command, EditorMode mode, const char* option) {
  if (command.mode != EditorMode::kMenus)
    return Refuse("only one of --export, --import and --edit, not", option);
  command.mode = mode;
  return -1;
}

}  // namespace

int ReadEditorArguments(int argc, char** argv, const ProgramTexts& texts, EditorCommand& command) {
  command = EditorCommand{};
  opterr = 0;
  optind = 1;
  const char* named = nullptr;
  for (;;) {
    const int code = getopt_long(argc, argv, ":", kOptions, nullptr);
    if (code == -1) break;
    int refused = -1;
    switch (code) {
      case kHelp: return PrintAlone(argc, argv, "--help", texts);
      case kVersion: return PrintAlone(argc, argv, "--version", texts);
      case kExport:
        refused = SetMode(command, EditorMode::kExport, "--export");
        named = optarg;
        break;
      case kEdit:
        refused = SetMode(command, EditorMode::kEdit, "--edit");
        named = optarg;
        break;
      case kImport:
        refused = SetMode(command, EditorMode::kImport, "--import");
        command.textPath = optarg;
        break;
      case ':': return Refuse("a name must follow", argv[optind - 1]);
      default: return RefuseUnknown(argv[optind - 1]);
    }
    if (refused >= 0) return refused;
  }
  const int names = argc - optind;
  const bool wantsName = command.mode == EditorMode::kMenus || command.mode == EditorMode::kImport;
  if (names > (wantsName ? 1 : 0))
    return Refuse("one save file at a time, not also", argv[argc - 1]);
  if (names == 1) named = argv[optind];
  if (command.mode == EditorMode::kImport && named == nullptr) {
    return Refuse("the save file to write must follow", command.textPath);
  }
  return named != nullptr ? TakeName(named, command) : -1;
}
