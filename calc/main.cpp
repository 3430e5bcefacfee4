// quirnel3: the calculator on the terminal whenever standard input is one, or on standard input
// and output when it is not (a script, a pipe). On a terminal the lines typed are kept across
// sessions (kept_history.h).

#include "calc/calculator.h"
#include "calc/kept_history.h"
#include "console/open_console.h"
#include "console/program_arguments.h"
#include "project_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: quirnel3 [--help | --version]\n"
    "A reverse-Polish calculator for complex numbers on an 80x25 text screen.\n"
    "Type H at its prompt for the list of commands, FIN to end.\n"
    "When standard input is not a terminal, lines are read from it and every screen is written to\n"
    "standard output as a frame of 25 rows followed by a line holding a form feed.\n"
    "Save files (NAME.QXF) are read and written in the current folder.\n";

}  // namespace

int main(int argc, char** argv) {
  const int argumentsExit =
      HandleProgramArguments(argc, argv, ProgramIdentity{"quirnel3", PROJECT_VERSION_TEXT, kUsage});
  if (argumentsExit >= 0) return argumentsExit;
  auto console = OpenConsole("quirnel3");
  if (console == nullptr) return 2;
  KeptHistory history(console->history());
  Calculator calculator(*console);
  const int exitCode = calculator.Run();
  history.Save();
  console.reset();  // the terminal is itself again before anything more is said
  history.Report();
  return exitCode;
}
