// The terminal description the terminal console draws with (kept apart: the terminal database's
// header defines macros under common names).
#pragma once

// Picks the description for the terminal on fd into type: TERM when the terminal database knows
// it; vt100 when TERM is unset or unknown, after one line of warning on standard error. False,
// with a message naming program and saying what to do on standard error, when no description is
// found or the one found cannot move the cursor (TERM=dumb).
bool ChooseTerminalType(const char* program, int fd, const char*& type);
