#include "console/terminal_type.h"

#include <curses.h>
#include <term.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The description used when TERM is unset or names a type the terminal database does not know:
// every terminal emulator in use understands the vt100's cursor addressing.
constexpr const char* kFallbackType = "vt100";

}  // namespace

bool ChooseTerminalType(const char* program, int fd, const char*& type) {
  const char* term = std::getenv("TERM");
  int error = 0;
  if (term != nullptr && *term != '\0' && setupterm(term, fd, &error) == OK) {
    type = term;
  } else if (setupterm(kFallbackType, fd, &error) == OK) {
    if (term == nullptr || *term == '\0') {
      std::fprintf(stderr, "%s: TERM is not set; using the %s terminal description\n", program, kFallbackType);
    } else {
      std::fprintf(stderr, "%s: unknown terminal type '%s'; using the %s terminal description\n", program,
                   term, kFallbackType);
    }
    type = kFallbackType;
  } else {
    std::fprintf(stderr,
                 "%s: no terminal description for '%s' nor for %s.\n"
                 "Set TERM to the type of your terminal, or give the input through a pipe or a file for\n"
                 "the stream mode (%s < lines.txt).\n",
                 program, term == nullptr ? "" : term, kFallbackType, program);
    return false;
  }
  const char* cursorAddress = tigetstr("cup");
  const bool addressing = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (addressing) return true;
  std::fprintf(stderr,
               "%s: the terminal type '%s' cannot move the cursor, which the screen needs.\n"
               "Set TERM to the type of your terminal (such as TERM=xterm), or give the input through\n"
               "a pipe or a file for the stream mode (%s < lines.txt).\n",
               program, type, program);
  return false;
}

