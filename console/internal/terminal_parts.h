// The parts of the terminal console that its two files share: the curses objects behind it and
// the keys as curses delivers them. For terminal_console.cpp and terminal_keys.cpp alone.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "console/internal/curses_calls.h"
#include "console/terminal_console.h"

struct TerminalConsole::Curses {
  SCREEN* screen;
  WINDOW* pad;
  std::FILE* output;  // the terminal the screen is drawn on
  bool ownsOutput;    // opened here (standard output is not the terminal)
};

namespace terminal_parts {

constexpr int kRows = ScreenModel::kRows;
constexpr int kColumns = ScreenModel::kColumns;

constexpr int Ctrl(char letter) { return letter - 'A' + 1; }
constexpr int kCtrlC = Ctrl('C');
constexpr int kCtrlD = Ctrl('D');
constexpr int kEsc = 27;
constexpr int kDel = 127;
// An escape sequence that the terminal description does not know: a key without a character.
constexpr int kUnknownSequence = KEY_MAX + 1;
// How long Esc waits for the rest of a key's sequence, and how often a long computation looks
// at the keyboard.
constexpr int kEscapeDelayMs = 25;
constexpr long kAsksPerClockLook = 256;
constexpr auto kKeyboardLookInterval = std::chrono::milliseconds(20);

inline bool IsEnter(int key) { return key == '\n' || key == '\r' || key == KEY_ENTER; }

// Home and End as the common terminals send them, whatever the terminal description says (the
// vt100's names neither); any other sequence curses did not know is a key without a character.
inline int KeyOfSequence(std::string_view afterEscape) {
  for (const std::string_view home : {"[1~", "[7~", "[H", "OH"}) {
    if (afterEscape == home) return KEY_HOME;
  }
  for (const std::string_view end : {"[4~", "[8~", "[F", "OF"}) {
    if (afterEscape == end) return KEY_END;
  }
  return kUnknownSequence;
}

inline bool InputGone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) < 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace terminal_parts
