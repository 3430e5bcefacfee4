// Puts the terminal back the way the program found it, on every way out.
//
// Arm() saves the terminal's settings before curses changes them and installs handlers for
// SIGINT, SIGTERM, SIGHUP, SIGQUIT and the crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGSYS) that the program does not ignore; a handler restores the terminal with async-signal-safe
// calls only and then lets the signal take its default action. SetResetSequence() gives the bytes
// that undo what curses sent (attributes, cursor, keypad mode, the alternate screen), computed once
// while it is safe to do so. Restore() is the same restoring outside a signal; it is also run at
// exit while armed.
//
// Signals and the terminal belong to the whole process, so this state is process-wide: there is
// one terminal console at a time.
#pragma once

#include <string_view>

namespace terminal_restore {

// Saves the settings of fd and installs the handlers (and an exit hook, once).
void Arm(int fd);
// The bytes a restore writes to the terminal before the settings are put back (cut to 255).
void SetResetSequence(std::string_view bytes);
// Writes the reset sequence and puts the saved settings back, once; then disarms.
void Restore();
// Puts the saved settings back without the reset sequence (curses has undone its own); disarms.
void Disarm();
bool Armed();

}  // namespace terminal_restore
