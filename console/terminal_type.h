// The terminal description the terminal console draws with (kept apart: the terminal database's
// header defines macros under common names).
#pragma once

#include <cstddef>

// The warning given when TERM is unset or unknown, without the program's name: it goes to
// standard error and onto the screen. Empty when TERM was used.
struct TerminalWarning {
  char text[160] = {};
};

// Picks the description for the terminal on fd into type: TERM when the terminal database knows
// it; when TERM is unset or unknown, the database's vt100 entry (ansi where vt100 is missing),
// with one line of warning on standard error that `warning` also receives; control bytes of TERM
// are shown as '?'. False, with a message naming program and saying what to do on standard
// error, when no description is found or the one found cannot move the cursor (TERM=dumb).
bool ChooseTerminalType(const char* program, int fd, const char*& type, TerminalWarning& warning);
