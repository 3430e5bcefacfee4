// quirnel3: the calculator on the terminal, or on standard input and output when they are not a
// terminal (a script, a pipe).
#include <cstdio>
#include <cstring>

#include "calc/calculator.h"
#include "console/open_console.h"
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
  if (argc > 1) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::puts("quirnel3 " PROJECT_VERSION_TEXT);
      return 0;
    }
    std::fprintf(stderr, "quirnel3: unknown argument '%s'\nTry 'quirnel3 --help'.\n", argv[1]);
    return 2;
  }
  const auto console = OpenConsole();
  Calculator calculator(*console);
  return calculator.Run();
}
