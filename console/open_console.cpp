#include "console/open_console.h"

#include <unistd.h>

#include "console/stream_console.h"
#if QX_TERMINAL_CONSOLE
#include "console/terminal_console.h"
#endif

std::unique_ptr<Console> OpenConsole() {
#if QX_TERMINAL_CONSOLE
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    if (std::unique_ptr<TerminalConsole> terminal = TerminalConsole::Open()) return terminal;
  }
#endif
  // An unknown terminal type lands here too, and every terminal in a build without curses: the
  // program still works, as frames.
  return std::make_unique<StreamConsole>();
}
