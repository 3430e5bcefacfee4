// The terminal description the terminal console draws with (kept apart: the terminal database's
// header defines macros under common names).
#pragma once

// Picks the description for the terminal on fd into type: TERM when the terminal database knows
// it; when TERM is unset or unknown, the built-in ANSI description (builtin_terminal.ti), after
// one line of warning on standard error (the database's vt100 should the built-in one not be
// installable). False, with a message naming program and saying what to do on standard error,
// when no description is found or the one found cannot move the cursor (TERM=dumb).
// The built-in description lies in a private temporary folder until
// ForgetBuiltinTerminalType(), which the caller calls once curses has read it.
bool ChooseTerminalType(const char* program, int fd, const char*& type);
void ForgetBuiltinTerminalType();
