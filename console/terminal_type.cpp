#include "console/terminal_type.h"

#include <cstdio>
#include <cstdlib>

#include "console/internal/curses_calls.h"
#include "console/shown_text.h"

namespace {

// For a TERM that is unset or unknown to the terminal database: entries that every terminal
// emulator in use understands, and that Debian's essential ncurses-base always installs.
constexpr const char* kFallbackTypes[] = {"vt100", "ansi"};

bool SetUp(const char* type, int fd) {
  int error = 0;
  return Ncurses().setupterm(type, fd, &error) == OK;
}

void Warn(const char* program, const char* term, const char* used, TerminalWarning& warning) {
  if (term == nullptr || *term == '\0') {
    std::snprintf(warning.text, sizeof warning.text,
                  "TERM is not set; using the %s terminal description", used);
  } else {
    // The name is held to 63 characters so that the line fits warning.text: the other words take
    // 62 with vt100, 125 in all.
    char shown[64];
    CopyShownText(term, shown, sizeof shown);
    std::snprintf(warning.text, sizeof warning.text,
                  "unknown terminal type '%s'; using the %s terminal description", shown, used);
  }
  std::fprintf(stderr, "%s: %s\n", program, warning.text);
}

}  // namespace

bool ChooseTerminalType(const char* program, int fd, const char*& type, TerminalWarning& warning) {
  warning = TerminalWarning{};
  const char* term = std::getenv("TERM");
  type = nullptr;
  if (term != nullptr && *term != '\0' && SetUp(term, fd)) {
    type = term;
  } else {
    for (const char* fallback : kFallbackTypes) {
      if (!SetUp(fallback, fd)) continue;
      type = fallback;
      Warn(program, term, fallback, warning);
      break;
    }
  }
  if (type == nullptr) {
    const ShownText shown(term == nullptr ? "" : term);
    std::fprintf(stderr,
                 "%s: no terminal description for '%s'.\n"
                 "Set TERM to the type of your terminal, or give the input through a pipe or a "
                 "file for\nthe stream mode (%s < lines.txt).\n",
                 program, shown.chars, program);
    return false;
  }
  const char* cursorAddress = Ncurses().tigetstr("cup");
  const bool addressing = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  Ncurses().release_description();
  if (addressing) return true;
  const ShownText shown(type);
  std::fprintf(stderr,
               "%s: the terminal type '%s' cannot move the cursor, which the screen needs.\n"
               "Set TERM to the type of your terminal (such as TERM=xterm), or give the input "
               "through\na pipe or a file for the stream mode (%s < lines.txt).\n",
               program, shown.chars, program);
  return false;
}
