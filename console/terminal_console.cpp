#include "console/terminal_console.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "console/stop_signals.h"
#include "console/terminal_restore.h"
#include "console/terminal_type.h"
#include "console/view_notice.h"

struct TerminalConsole::Curses {
  SCREEN* screen;
  WINDOW* pad;
  std::FILE* output;  // the terminal the screen is drawn on
  bool ownsOutput;    // opened here (standard output is not the terminal)
};

namespace {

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

TerminalConsole* liveTerminal = nullptr;

bool IsEnter(int key) { return key == '\n' || key == '\r' || key == KEY_ENTER; }

chtype Visible(char c) {
  return static_cast<chtype>(static_cast<unsigned char>(ShownCharacter(c)));
}

// The terminal to draw on: standard output when it is the terminal, else the terminal of
// standard input itself (standard output redirected to a file while the user types).
std::FILE* OpenTerminalOutput(bool& owned) {
  owned = false;
  if (::isatty(STDOUT_FILENO)) return stdout;
  const char* name = ::ttyname(STDIN_FILENO);
  std::FILE* output = std::fopen(name != nullptr ? name : "/dev/tty", "we");
  owned = output != nullptr;
  return output;
}

// The bytes that undo curses' changes to the terminal, collected once at start-up: the
// terminal's own strings for them, without their padding marks ("$<5>": a delay, not a byte).
struct ResetSequence {
  char bytes[256];
  std::size_t length = 0;

  void AppendWithoutPadding(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
      if (p[0] == '$' && p[1] == '<') {
        const char* close = p + 2;
        while (*close != '\0' && *close != '>') ++close;
        if (*close == '>') {
          p = close;
          continue;
        }
      }
      if (length < sizeof bytes) bytes[length++] = *p;
    }
  }
};

std::string_view CollectResetSequence() {
  static ResetSequence collected;
  collected.length = 0;
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* text = tigetstr(capability);
    if (text != nullptr && text != reinterpret_cast<char*>(-1))
      collected.AppendWithoutPadding(text);
  }
  return {collected.bytes, collected.length};
}

// Home and End as the common terminals send them, whatever the terminal description says (the
// vt100's names neither); any other sequence curses did not know is a key without a character.
int KeyOfSequence(std::string_view afterEscape) {
  for (const std::string_view home : {"[1~", "[7~", "[H", "OH"}) {
    if (afterEscape == home) return KEY_HOME;
  }
  for (const std::string_view end : {"[4~", "[8~", "[F", "OF"}) {
    if (afterEscape == end) return KEY_END;
  }
  return kUnknownSequence;
}

bool InputGone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) < 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SleepMs(long ms) {
  const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
  ::nanosleep(&pause, nullptr);
}

// Ends curses when the program leaves through exit() with the console still open.
void EndCursesAtExit() {
  if (liveTerminal == nullptr) return;
  endwin();
  terminal_restore::Disarm();
}

}  // namespace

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

// ---- Setting up and restoring ------------------------------------------------------------------

std::unique_ptr<TerminalConsole> TerminalConsole::Open(const char* program) {
  if (liveTerminal != nullptr) return nullptr;
  bool ownsOutput = false;
  std::FILE* output = OpenTerminalOutput(ownsOutput);
  if (output == nullptr) {
    std::fprintf(stderr, "%s: the terminal cannot be opened for the screen\n", program);
    return nullptr;
  }
  const auto closeOutput = [&] {
    if (ownsOutput) std::fclose(output);
  };
  const char* type = nullptr;
  TerminalWarning warning;
  if (!ChooseTerminalType(program, ::fileno(output), type, warning)) {
    closeOutput();
    return nullptr;
  }
  terminal_restore::Arm(::fileno(output));
  SCREEN* screen = newterm(type, output, stdin);
  if (screen == nullptr) {
    terminal_restore::Disarm();
    closeOutput();
    std::fprintf(stderr, "%s: the terminal '%s' cannot be set up\n", program, type);
    return nullptr;
  }
  set_term(screen);
  WatchHangup();
  raw();  // Ctrl-C, Ctrl-Z and the flow-control keys arrive as keys
  noecho();
  nonl();
  set_escdelay(kEscapeDelayMs);
  WINDOW* pad = newpad(kRows, kColumns);
  if (pad == nullptr) {
    endwin();
    delscreen(screen);
    terminal_restore::Disarm();
    closeOutput();
    std::fprintf(stderr, "%s: the terminal cannot be set up\n", program);
    return nullptr;
  }
  keypad(pad, TRUE);
  terminal_restore::SetResetSequence(CollectResetSequence());
  static const bool exitHook = std::atexit(EndCursesAtExit) == 0;
  (void)exitHook;
  std::unique_ptr<TerminalConsole> console(new TerminalConsole(
      std::make_unique<Curses>(Curses{screen, pad, output, ownsOutput}), warning.text));
  liveTerminal = console.get();
  return console;
}

TerminalConsole::TerminalConsole(std::unique_ptr<Curses> curses, std::string_view warning)
    : curses_(std::move(curses)) {
  std::fill(&shown_[0][0], &shown_[0][0] + sizeof shown_, ' ');
  termWarning_.length = static_cast<int>(std::min(warning.size(), sizeof termWarning_.text - 1));
  std::copy_n(warning.data(), termWarning_.length, termWarning_.text);
  Redraw();
}

TerminalConsole::~TerminalConsole() {
  // The screen is cleared on every terminal, also those without an alternate screen to leave.
  wclear(stdscr);
  wrefresh(stdscr);
  endwin();
  delwin(curses_->pad);
  delscreen(curses_->screen);
  if (curses_->ownsOutput) std::fclose(curses_->output);
  terminal_restore::Disarm();
  liveTerminal = nullptr;
}

// ---- Showing -----------------------------------------------------------------------------------

void TerminalConsole::Show(const ScreenModel& shown, int column, int row) {
  for (int r = 0; r < kRows; ++r) {
    const std::string_view cells = shown.Row(r + 1);
    char* held = shown_[r];
    for (int c = 0; c < kColumns; ++c) {
      const char want = static_cast<char>(Visible(cells[static_cast<std::size_t>(c)]));
      if (held[c] == want) continue;
      held[c] = want;
      mvwaddch(curses_->pad, r, c, static_cast<chtype>(want));
    }
  }
  cursorColumn_ = std::min(column, kColumns);
  cursorRow_ = row;
  if (TerminalResized()) {
    Redraw();
  } else {
    Present();
  }
}

bool TerminalConsole::TerminalResized() {
  // curses learns of a resize from SIGWINCH while it reads a key; asking the terminal itself
  // before every showing also catches a resize that came while the program was busy.
  winsize size{};
  if (::ioctl(::fileno(curses_->output), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 ||
      size.ws_col == 0)
    return false;
  if (size.ws_row == LINES && size.ws_col == COLS) return false;
  resizeterm(size.ws_row, size.ws_col);
  return true;
}

void TerminalConsole::Present() {
  const int terminalRows = std::clamp(LINES, 1, kRows);
  const int columns = std::clamp(COLS, 1, kColumns);
  // The last row of the screen's part of the terminal holds a notice: the warning about TERM
  // until the first key, else, on a terminal smaller than the screen, what is out of view.
  const bool warning = termWarning_.length > 0;
  const bool small = LINES < kRows || COLS < kColumns;
  const int noticeRow = (warning || small) && terminalRows > 1 ? terminalRows - 1 : -1;
  const int rows = noticeRow >= 0 ? noticeRow : terminalRows;
  const int cursorRow = cursorRow_ - 1;
  // A terminal smaller than the screen shows the rows that end at the cursor's row: what was
  // written last before the cursor, and the cursor itself, stay in view.
  top_ = std::clamp(cursorRow - rows + 1, 0, kRows - rows);
  ShowNotice(noticeRow, warning ? termWarning_ : HiddenPartsNotice(top_, rows, columns), columns);
  wmove(curses_->pad, cursorRow, std::min(cursorColumn_, columns) - 1);
  pnoutrefresh(curses_->pad, top_, 0, 0, 0, rows - 1, columns - 1);
  doupdate();
}

void TerminalConsole::ShowNotice(int row, const ViewNotice& notice, int columns) {
  if (row == noticeRow_ && notice.view() == shownNotice_.view()) return;
  if (row != noticeRow_) {
    // The pad is sent whole again: the row that held the notice may be in its view now.
    if (noticeRow_ >= 0) {
      wmove(stdscr, noticeRow_, 0);
      wclrtoeol(stdscr);
    }
    touchwin(curses_->pad);
  }
  noticeRow_ = row;
  shownNotice_ = notice;
  if (row >= 0) {
    wmove(stdscr, row, 0);
    wclrtoeol(stdscr);
    wattron(stdscr, A_REVERSE);
    waddnstr(stdscr, notice.text, std::min(notice.length, columns));
    wattroff(stdscr, A_REVERSE);
  }
  wnoutrefresh(stdscr);
}

void TerminalConsole::Redraw() {
  // The terminal's contents are unknown after a resize: blank everything and send the view anew.
  werase(stdscr);
  wnoutrefresh(stdscr);
  noticeRow_ = -1;  // blanked with the rest
  touchwin(curses_->pad);
  clearok(curscr, TRUE);
  Present();
}

// The line never wraps: when it does not fit between the cursor and the end of the row, a window
// of it is shown that follows the cursor, the last cell kept for the cursor.
void TerminalConsole::ShowEditedLine(bool ended) {
  display_ = screen();
  const int start = std::min(display_.cursorColumn(), kColumns);
  const int visible = kColumns - start;  // characters shown before the last cell
  const std::string_view text = editor_.text();
  const int cursor = editor_.cursor();
  int& offset = lineOffset_;
  offset = std::min(offset, std::max(0, static_cast<int>(text.size()) - visible));
  if (cursor < offset) offset = cursor;
  if (cursor > offset + visible) offset = cursor - visible;
  display_.MoveTo(start, display_.cursorRow());
  display_.Write(text.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(visible)));
  if (ended) {
    display_.Put('\n');
    Show(display_, display_.cursorColumn(), display_.cursorRow());
    return;
  }
  Show(display_, start + cursor - offset, display_.cursorRow());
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
  wtimeout(pad, 0);
  int key = wgetch(pad);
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
  const int next = wgetch(pad);
  if (next == ERR) return kEsc;
  if (next != '[' && next != 'O') {
    ungetch(next);
    return kEsc;
  }
  // A control sequence: parameter and intermediate bytes, then one final byte.
  char sequence[33];
  int length = 0;
  sequence[length++] = static_cast<char>(next);
  while (length < 32) {
    const int c = wgetch(pad);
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
    default:
      if (key >= ' ' && key <= '~') InsertTyped(static_cast<char>(key));
      return true;  // other keys change nothing
  }
}

// A character into the line being typed; the bell when the line is full.
void TerminalConsole::InsertTyped(char c) {
  if (!editor_.Insert(c)) beep();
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
      beep();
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
    beep();
  }
}

// ---- Waiting and stopping ----------------------------------------------------------------------

void TerminalConsole::Wait(int milliseconds) {
  ShowModel();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    const int key = ReadTerminal(static_cast<int>(left));
    if (key == ERR) {
      if (Clock::now() < end) SleepMs(std::min<long>(static_cast<long>(left), 10));  // input gone
    } else if (key != KEY_RESIZE) {
      typedAhead_.Push(key);
    }
  }
}

bool TerminalConsole::StopRequested() {
  if (gone_ || typedAhead_.TakeStop()) return true;
  if (++stopAsks_ < kAsksPerClockLook) return false;
  stopAsks_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook_ < kKeyboardLookInterval) return false;
  lastLook_ = now;
  NoteIfGone();
  if (gone_) return true;
  TakePendingKeys();
  return typedAhead_.TakeStop();
}
