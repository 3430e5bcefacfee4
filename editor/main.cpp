// plovan3: the save-file editor. Without arguments it runs on the terminal, or in stream mode
// when standard input is not a terminal.
#include <memory>

#include "console/open_console.h"
#include "console/program_arguments.h"
#include "editor/editor.h"
#include "editor/plovan3_help.h"  // kPlovan3Help, made from tests/e2e/fixtures/plovan3-help.txt
#include "project_version.h"

int main(int argc, char** argv) {
  const int argumentsExit = HandleProgramArguments(
      argc, argv, ProgramIdentity{"plovan3", PROJECT_VERSION_TEXT, kPlovan3Help});
  if (argumentsExit >= 0) return argumentsExit;
  const std::unique_ptr<Console> console = OpenConsole("plovan3");
  if (console == nullptr) return 2;
  Editor editor(*console);
  return editor.Run();
}
