// plovan3: the save-file editor. Without arguments it runs on the terminal, or in stream mode
// when standard input is not a terminal.
#include <memory>

#include "console/open_console.h"
#include "console/program_arguments.h"
#include "editor/editor.h"
#include "project_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: plovan3 [--help | --version]\n"
    "\n"
    "plovan3 shows and edits one save file (.QXF) of the quirnel3 calculator at a\n"
    "time: its program steps, its labeled stores 0-9 and its numbered stores 10-50.\n"
    "It asks for the file name without the extension; the answer FIN ends it.\n"
    "\n"
    "On a terminal it draws an 80x25 screen. When standard input is not a terminal\n"
    "it runs in stream mode: each line of standard input is one typed line or one\n"
    "key (the first character of the line, Enter for an empty line), and before\n"
    "every read the screen is written to standard output as 25 lines followed by a\n"
    "line holding a form feed. The end of the input ends the program with exit\n"
    "code 0.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  const int argumentsExit =
      HandleProgramArguments(argc, argv, ProgramIdentity{"plovan3", PROJECT_VERSION_TEXT, kUsage});
  if (argumentsExit >= 0) return argumentsExit;
  const std::unique_ptr<Console> console = OpenConsole("plovan3");
  if (console == nullptr) return 2;
  Editor editor(*console);
  return editor.Run();
}
