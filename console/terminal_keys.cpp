// The keys of the terminal console: the keys typed ahead, the reads from curses and the
// decoding of escape sequences, and the editing of a typed line.
#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "console/internal/terminal_parts.h"
#include "console/stop_signals.h"
#include "console/terminal_console.h"

using namespace terminal_parts;

// ---- Typed-ahead keys --------------------------------------------------------------------------

void TerminalConsole::KeyQueue::Push(int key) {
  if (count_ == kCapacity) {
    if (key == kCtrlC || key == kEsc) stopOverflowed_ = true;
    return;
  }
  keys_[(first_ + count_) % kCapacity] = key;
  ++count_;
  if (key == kCtrlC || key == kEsc) ++stops_;
}

int TerminalConsole::KeyQueue::Pop() {
  const int key = keys_[first_];
  first_ = (first_ + 1) % kCapacity;
  --count_;
  if (key == kCtrlC || key == kEsc) --stops_;
  return key;
}

// The first stop key leaves the queue; the keys around it stay, in their order, for the reads
// that follow the stop.
bool TerminalConsole::KeyQueue::TakeStop() {
  if (stopOverflowed_) {
    stopOverflowed_ = false;
    return true;
  }
  if (stops_ == 0) return false;
  bool taken = false;
  for (int n = count_; n > 0; --n) {
    const int key = Pop();
    if (!taken && (key == kCtrlC || key == kEsc)) {
      taken = true;
      continue;
    }
    Push(key);
  }
  return true;
}

// ---- Keys --------------------------------------------------------------------------------------

int TerminalConsole::ReadTerminal(int timeoutMs) {
  // curses may hold keys it has read already; only when it has none is the terminal waited on,
  // with poll(), which a signal always interrupts: a resize is seen at once, not at the next key.
  int key = TakeCursesKey();
  if (key != ERR || timeoutMs == 0) return key;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&input, 1, timeoutMs);
  if (TerminalResized()) {
    Redraw();
    return KEY_RESIZE;
  }
  return ready > 0 ? TakeCursesKey() : ERR;
}

int TerminalConsole::TakeCursesKey() {
  WINDOW* pad = curses_->pad;
  Ncurses().wtimeout(pad, 0);
  int key = Ncurses().wgetch(pad);
  if (key == KEY_RESIZE) {
    TerminalResized();
    Redraw();
  } else if (key == kEsc) {
    key = ReadAfterEscape();
  }
  return key;
}

int TerminalConsole::ReadAfterEscape() {
  // curses has waited for the rest of a known key already; what follows at once is the rest of a
  // sequence it does not know, or the next key.
  WINDOW* pad = curses_->pad;
  const int next = Ncurses().wgetch(pad);
  if (next == ERR) return kEsc;
  if (next != '[' && next != 'O') {
    Ncurses().ungetch(next);
    return kEsc;
  }
  // A control sequence: parameter and intermediate bytes, then one final byte.
  char sequence[33];
  int length = 0;
  sequence[length++] = static_cast<char>(next);
  while (length < 32) {
    const int c = Ncurses().wgetch(pad);
    if (c == ERR) break;
    sequence[length++] = static_cast<char>(c);
    if (c >= '@' && c <= '~' && (next == 'O' || c != '[' || length > 2)) break;
  }
  return KeyOfSequence(std::string_view(sequence, static_cast<std::size_t>(length)));
}

int TerminalConsole::NextKey() {
  termWarning_.length = 0;  // the warning about TERM stays on the screen until a key is read
  if (!typedAhead_.empty()) return typedAhead_.Pop();
  for (int failed = 0; failed < 100; ++failed) {
    NoteIfGone();  // a signal, also one that came before this wait, or half a key sequence
    if (gone_) break;
    const int key = ReadTerminal(-1);
    if (key != ERR) return key;
  }
  gone_ = true;
  return kNoInput;
}

// A hangup, and the stop signals once the program watches them, end the input: the program then
// ends by its ordinary way out, keeping what it keeps.
void TerminalConsole::NoteIfGone() {
  if (StopSignalArrived() != 0 || InputGone()) gone_ = true;
}

void TerminalConsole::TakePendingKeys() {
  for (int taken = 0; taken < 256; ++taken) {
    const int key = ReadTerminal(0);
    if (key == ERR) return;
    if (key != KEY_RESIZE) typedAhead_.Push(key);
  }
}

ReadStatus TerminalConsole::ReadKey(int& key) {
  ShowModel();
  for (;;) {
    const int typed = NextKey();
    if (typed == kNoInput || typed == kCtrlD) return ReadStatus::kEndOfInput;
    if (typed == kCtrlC) return ReadStatus::kInterrupt;
    if (typed == KEY_RESIZE) continue;
    key = IsEnter(typed) ? kKeyEnter : typed < 256 ? typed : kKeyOther;
    return ReadStatus::kOk;
  }
}

ReadStatus TerminalConsole::ReadRawLine(TypedLine& line, LineKeys keys) {
  editor_.Begin(lineLimit());
  lineOffset_ = 0;
  typedCharacter_ = Utf8Character{};
  ShowEditedLine(false);
  ReadStatus status = ReadStatus::kOk;
  for (;;) {
    const int key = NextKey();
    if (key == kNoInput) {
      line.length = 0;
      return ReadStatus::kEndOfInput;
    }
    if (!EditLine(key, keys, line, status)) return status;
    ShowEditedLine(false);
  }
}

bool TerminalConsole::EditLine(int key, LineKeys keys, TypedLine& line, ReadStatus& status) {
  if (key >= 0x80 && key <= 0xFF) {
    TakeTypedByte(key);
    return true;
  }
  typedCharacter_ = Utf8Character{};  // a character cut short by another key is dropped
  if (keys == LineKeys::kStopping && (key == kCtrlC || key == kEsc)) {
    line.length = 0;
    status = ReadStatus::kInterrupt;
    return false;
  }
  switch (key) {
    case '\n':
    case '\r':
    case KEY_ENTER:
      editor_.Finish(line);
      ShowEditedLine(true);
      status = ReadStatus::kOk;
      return false;
    case kCtrlC:
      if (!editor_.empty()) {  // forgives a half-typed line, as shells do
        editor_.Begin(lineLimit());
        return true;
      }
      line.length = 0;
      status = ReadStatus::kInterrupt;
      return false;
    case kCtrlD:
      if (editor_.empty()) {
        line.length = 0;
        status = ReadStatus::kEndOfInput;
        return false;
      }
      editor_.Delete();
      return true;
    case KEY_LEFT:
    case Ctrl('B'): editor_.Left(); return true;
    case KEY_RIGHT:
    case Ctrl('F'): editor_.Right(); return true;
    case KEY_HOME:
    case Ctrl('A'): editor_.Home(); return true;
    case KEY_END:
    case Ctrl('E'): editor_.End(); return true;
    case KEY_BACKSPACE:
    case kDel:
    case Ctrl('H'): editor_.Backspace(); return true;
    case KEY_DC: editor_.Delete(); return true;
    case Ctrl('K'): editor_.KillToEnd(); return true;
    case Ctrl('U'): editor_.KillToStart(); return true;
    case KEY_UP:
    case Ctrl('P'): editor_.Older(); return true;
    case KEY_DOWN:
    case Ctrl('N'): editor_.Newer(); return true;
    case Ctrl('L'): Redraw(); return true;
    case '\t': InsertTyped(' '); return true;  // a tab typed or pasted is a blank
    default:
      if (key >= ' ' && key <= '~') InsertTyped(static_cast<char>(key));
      return true;  // other keys change nothing
  }
}

// A character into the line being typed; the bell when the line is full.
void TerminalConsole::InsertTyped(char c) {
  if (!editor_.Insert(c)) Ncurses().beep();
}

// Bytes beyond ASCII come from the terminal as UTF-8. A character of Latin-1 goes into the line as
// its one byte (the 8-bit text the save file holds); any other rings the bell, and so does a byte
// that is no part of a well-formed character.
void TerminalConsole::TakeTypedByte(int byte) {
  Utf8Character& c = typedCharacter_;
  if (c.missing > 0 && (byte & 0xC0) == 0x80) {
    c.code = (c.code << 6) | static_cast<unsigned>(byte & 0x3F);
    if (--c.missing > 0) return;
    if (c.code >= 0xA0 && c.code <= 0xFF) {
      InsertTyped(static_cast<char>(c.code));
    } else {
      Ncurses().beep();
    }
    return;
  }
  c = Utf8Character{};
  if (byte >= 0xC2 && byte <= 0xDF) {
    c = Utf8Character{static_cast<unsigned>(byte & 0x1F), 1};
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    c = Utf8Character{static_cast<unsigned>(byte & 0x0F), 2};
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    c = Utf8Character{static_cast<unsigned>(byte & 0x07), 3};
  } else {
    Ncurses().beep();
  }
}
