#include "console/open_console.h"

#include <unistd.h>

#include "console/stream_console.h"
#if QX_TERMINAL_CONSOLE
#include "console/terminal_console.h"
#endif

std::unique_ptr<Console> OpenConsole(const char* program) {
  // A person typing at a terminal always gets the screen: nothing typed is lost to frames that
  // nobody asked for.
#if QX_TERMINAL_CONSOLE
  if (::isatty(STDIN_FILENO)) return TerminalConsole::Open(program);
#endif
  return std::make_unique<StreamConsole>(STDIN_FILENO, STDOUT_FILENO, program);
}
