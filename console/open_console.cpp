#include "console/open_console.h"

#include <unistd.h>

#include "console/stream_console.h"
#include "console/terminal_console.h"

std::unique_ptr<Console> OpenConsole(const char* program) {
  // A person typing at a terminal always gets the screen: nothing typed is lost to frames that
  // nobody asked for.
  if (::isatty(STDIN_FILENO)) return TerminalConsole::Open(program);
  return std::make_unique<StreamConsole>();
}
