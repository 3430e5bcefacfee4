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

#include "console/clipboard.h"
#include "console/internal/curses_calls.h"
#include "console/internal/terminal_parts.h"
#include "console/stop_signals.h"
#include "console/terminal_restore.h"
#include "console/terminal_type.h"
#include "console/view_notice.h"

using namespace terminal_parts;

namespace {

TerminalConsole* liveTerminal = nullptr;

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
    const char* text = Ncurses().tigetstr(capability);
    if (text != nullptr && text != reinterpret_cast<char*>(-1))
      collected.AppendWithoutPadding(text);
  }
  return {collected.bytes, collected.length};
}

void SleepMs(long ms) {
  const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
  ::nanosleep(&pause, nullptr);
}

// Ends curses when the program leaves through exit() with the console still open.
void EndCursesAtExit() {
  if (liveTerminal == nullptr) return;
  Ncurses().endwin();
  terminal_restore::Disarm();
}

}  // namespace

// ---- Setting up and restoring ------------------------------------------------------------------

std::unique_ptr<TerminalConsole> TerminalConsole::Open(const char* program) {
  if (liveTerminal != nullptr || !LoadCurses(program)) return nullptr;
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
  SCREEN* screen = Ncurses().newterm(type, output, stdin);
  if (screen == nullptr) {
    terminal_restore::Disarm();
    closeOutput();
    std::fprintf(stderr, "%s: the terminal '%s' cannot be set up\n", program, type);
    return nullptr;
  }
  Ncurses().set_term(screen);
  WatchHangup();
  Ncurses().raw();  // Ctrl-C, Ctrl-Z and the flow-control keys arrive as keys
  Ncurses().noecho();
  Ncurses().nonl();
  Ncurses().set_escdelay(kEscapeDelayMs);
  WINDOW* pad = Ncurses().newpad(kRows, kColumns);
  if (pad == nullptr) {
    Ncurses().endwin();
    Ncurses().delscreen(screen);
    terminal_restore::Disarm();
    closeOutput();
    std::fprintf(stderr, "%s: the terminal cannot be set up\n", program);
    return nullptr;
  }
  Ncurses().keypad(pad, TRUE);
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
  Ncurses().wclear(*Ncurses().stdscr);
  Ncurses().wrefresh(*Ncurses().stdscr);
  Ncurses().endwin();
  Ncurses().delwin(curses_->pad);
  Ncurses().delscreen(curses_->screen);
  if (curses_->ownsOutput) std::fclose(curses_->output);
  terminal_restore::Disarm();
  liveTerminal = nullptr;
}

bool TerminalConsole::CopyToClipboard(std::string_view text) {
  ClipboardSequence sequence;
  if (!MakeClipboardSequence(text, sequence)) return false;
  std::fwrite(sequence.chars, 1, static_cast<std::size_t>(sequence.length), curses_->output);
  return std::fflush(curses_->output) == 0;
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
      if (Ncurses().wmove(curses_->pad, r, c) != ERR)
        Ncurses().waddch(curses_->pad, static_cast<chtype>(want));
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
  if (size.ws_row == *Ncurses().screen_rows && size.ws_col == *Ncurses().screen_columns)
    return false;
  Ncurses().resizeterm(size.ws_row, size.ws_col);
  return true;
}

void TerminalConsole::Present() {
  const int terminalRows = std::clamp(*Ncurses().screen_rows, 1, kRows);
  const int columns = std::clamp(*Ncurses().screen_columns, 1, kColumns);
  // The last row of the screen's part of the terminal holds a notice: the warning about TERM
  // until the first key, else, on a terminal smaller than the screen, what is out of view.
  const bool warning = termWarning_.length > 0;
  const bool small = *Ncurses().screen_rows < kRows || *Ncurses().screen_columns < kColumns;
  const int noticeRow = (warning || small) && terminalRows > 1 ? terminalRows - 1 : -1;
  const int rows = noticeRow >= 0 ? noticeRow : terminalRows;
  const int cursorRow = cursorRow_ - 1;
  const int cursorColumn = std::min(cursorColumn_, kColumns) - 1;
  // A terminal smaller than the screen shows the rows that end at the cursor's row: what was
  // written last before the cursor, and the cursor itself, stay in view.
  top_ = std::clamp(cursorRow - rows + 1, 0, kRows - rows);
  // A terminal narrower than the screen shows the columns from the left edge, the cursor at the
  // last one when it lies beyond. While a line holding text is typed, the columns in view follow
  // the cursor instead, and stay where they are as long as the cursor is among them, so that the
  // line around the cursor stays in view as it moves.
  int left = 0;
  if (editing_) {
    left = std::clamp(left_, cursorColumn - columns + 1, cursorColumn);
  }
  left_ = std::clamp(left, 0, kColumns - columns);
  ShowNotice(noticeRow, warning ? termWarning_ : HiddenPartsNotice(top_, rows, left_, columns),
             columns);
  Ncurses().wmove(curses_->pad, cursorRow, std::clamp(cursorColumn, left_, left_ + columns - 1));
  Ncurses().pnoutrefresh(curses_->pad, top_, left_, 0, 0, rows - 1, columns - 1);
  Ncurses().doupdate();
}

void TerminalConsole::ShowNotice(int row, const ViewNotice& notice, int columns) {
  if (row == noticeRow_ && notice.view() == shownNotice_.view()) return;
  if (row != noticeRow_) {
    // The pad is sent whole again: the row that held the notice may be in its view now.
    if (noticeRow_ >= 0) {
      Ncurses().wmove(*Ncurses().stdscr, noticeRow_, 0);
      Ncurses().wclrtoeol(*Ncurses().stdscr);
    }
    Ncurses().wtouchln(curses_->pad, 0, kRows, 1);
  }
  noticeRow_ = row;
  shownNotice_ = notice;
  if (row >= 0) {
    Ncurses().wmove(*Ncurses().stdscr, row, 0);
    Ncurses().wclrtoeol(*Ncurses().stdscr);
    Ncurses().wattr_on(*Ncurses().stdscr, A_REVERSE, nullptr);
    Ncurses().waddnstr(*Ncurses().stdscr, notice.text, std::min(notice.length, columns));
    Ncurses().wattr_off(*Ncurses().stdscr, A_REVERSE, nullptr);
  }
  Ncurses().wnoutrefresh(*Ncurses().stdscr);
}

void TerminalConsole::Redraw() {
  // The terminal's contents are unknown after a resize: blank everything and send the view anew.
  Ncurses().werase(*Ncurses().stdscr);
  Ncurses().wnoutrefresh(*Ncurses().stdscr);
  noticeRow_ = -1;  // blanked with the rest
  Ncurses().wtouchln(curses_->pad, 0, kRows, 1);
  Ncurses().clearok(*Ncurses().curscr, TRUE);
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
  editing_ = !ended && !text.empty();
  if (ended) {
    display_.Put('\n');
    Show(display_, display_.cursorColumn(), display_.cursorRow());
    return;
  }
  Show(display_, start + cursor - offset, display_.cursorRow());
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

bool TerminalConsole::AskedToStop() {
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
