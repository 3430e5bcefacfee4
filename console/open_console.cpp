#include "console/open_console.h"

#include <unistd.h>

#include "console/stream_console.h"
#include "console/terminal_console.h"

std::unique_ptr<Console> OpenConsole() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    if (std::unique_ptr<TerminalConsole> terminal = TerminalConsole::Open()) return terminal;
  }
  // An unknown terminal type lands here too: the program still works, as frames.
  return std::make_unique<StreamConsole>();
}
