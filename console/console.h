// The text console of both programs.
//
// A screen model of 80 columns by 25 rows (columns and rows counted from 1) is the one truth of
// what is on screen. Clear, MoveTo and Write act on the model only; a backend shows the model on
// a real terminal, as frames on a stream, or keeps it in memory for tests. Writing:
//   - '\n' is a line end: the cursor goes to column 1 of the next row;
//   - a character written at column 80 leaves the cursor past the row; the next one wraps to
//     column 1 of the next row;
//   - moving to the next row from row 25 scrolls the screen up by one row.
// Reads: ReadLine echoes the typed text into the model, then a line end; ReadKey does not echo.
// The console knows nothing of the programs that use it. Backends: terminal_console.h (curses),
// stream_console.h (scripts), test_console.h (in-process tests); open_console.h picks one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/stop_signals.h"

class ScreenModel {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  ScreenModel() {
    std::memset(cells_, ' ', sizeof cells_);
    Clear();
  }

  void Clear();
  void MoveTo(int column, int row);    // clamped to the screen
  void Write(std::string_view text) {  // inline: the screens are written in many short pieces
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end) {
      if (*next == '\n') {
        LineEnd();
        ++next;
        continue;
      }
      if (column_ > kColumns) LineEnd();
      next = PutRun(next, end);  // the characters up to a line end or the end of the row
    }
  }
  void Put(char c);

  char At(int column, int row) const { return cells_[row - 1][column - 1]; }
  // The row's 80 characters (blanks where nothing was written).
  std::string_view Row(int row) const { return std::string_view(cells_[row - 1], kColumns); }
  // The row without its trailing blanks.
  std::string_view TrimmedRow(int row) const {
    const char* cells = cells_[row - 1];
    std::size_t end = used_[row - 1];
    while (end > 0 && cells[end - 1] == ' ') --end;
    return std::string_view(cells, end);
  }
  int cursorColumn() const { return column_; }  // 1..81 (81: past the last column)
  int cursorRow() const { return row_; }

 private:
  void LineEnd() {
    column_ = 1;
    if (row_ < kRows) {
      ++row_;
    } else {
      ScrollUp();
    }
  }
  void ScrollUp();
  // Copies the characters from next to the cursor, up to a line end, the end or the end of the
  // row, and gives where it stopped. The cursor must be on the row.
  const char* PutRun(const char* next, const char* end);

  char cells_[kRows][kColumns];
  std::uint8_t used_[kRows] = {};  // per row: every cell beyond this column is a blank
  int column_ = 1;
  int row_ = 1;
};

// What a read gave.
enum class ReadStatus {
  kOk,
  kEndOfInput,  // the input ended (end of a stream, Ctrl-D on an empty line)
  kInterrupt,   // Ctrl-C on a terminal
};

// A typed line. The reads keep at most kCapacity characters of a longer line.
struct TypedLine {
  static constexpr int kCapacity = 255;
  char chars[kCapacity];
  int length = 0;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
  // The text, or its first kCapacity characters.
  void Assign(std::string_view text) {
    length = static_cast<int>(text.size() < kCapacity ? text.size() : kCapacity);
    if (length != 0) std::memcpy(chars, text.data(), static_cast<std::size_t>(length));
  }
  // Keeps only the first n characters.
  void Keep(int n) {
    if (length > n) length = n;
  }
};

// How a line read on a terminal takes Ctrl-C and Esc.
enum class LineKeys {
  kEditing,   // Ctrl-C clears a line that holds text and answers kInterrupt on an empty one;
              // Esc changes nothing
  kStopping,  // Ctrl-C and Esc answer kInterrupt at once, whatever the line holds
};

// What the screen shows for a byte of the model: printable ASCII as itself, every other byte
// (control characters, and bytes 128..255 of texts read from a file or typed) as '?'. The same
// for every backend, so that a screen reads the same on a terminal and as a frame.
constexpr char ShownCharacter(char c) { return c >= ' ' && c <= '~' ? c : '?'; }

class LineHistory;

// Key codes: 0..255 for a character key, kKeyEnter for Enter, kKeyOther for keys without a
// character (cursor and function keys).
constexpr int kKeyEnter = '\n';
constexpr int kKeyOther = -1;

class Console {
 public:
  virtual ~Console() = default;

  ScreenModel& screen() { return screen_; }
  const ScreenModel& screen() const { return screen_; }

  void Clear() { screen_.Clear(); }
  void MoveTo(int column, int row) { screen_.MoveTo(column, row); }
  void Write(std::string_view text) { screen_.Write(text); }
  // Writes a text read from a file: every byte takes one cell, a line-end byte too, so that the
  // text stays on its row and shows as ShownCharacter() gives it.
  void WriteStored(std::string_view text) {
    for (const char c : text) screen_.Put(c == '\n' ? ShownCharacter(c) : c);
  }

  // Reads one line ended by Enter and echoes it into the model followed by a line end. A line
  // typed on a terminal takes no character past maxChars (the bell rings instead); a line read
  // from a stream or a script is kept whole (up to TypedLine::kCapacity), so that the caller
  // sees that it was longer.
  ReadStatus ReadLine(int maxChars, TypedLine& line, LineKeys keys = LineKeys::kEditing);
  // Reads one key without echo.
  virtual ReadStatus ReadKey(int& key) = 0;
  // Waits the given time (a stream or test backend only records it).
  virtual void Wait(int milliseconds) = 0;
  // Asked before every step of a replayed program: true once the user asked to stop (Ctrl-C or
  // Esc on a terminal). Asking clears the request. A console without a keyboard is asked no
  // more than whether a stop signal arrived, a read of a flag.
  bool StopRequested() { return stopsBySignalAlone_ ? StopSignalArrived() != 0 : AskedToStop(); }
  // Shows the model now where a person watches it (a terminal); the other backends show it at
  // their next read or wait as always.
  virtual void ShowNow() {}
  // True for a console that a person types at (a terminal), where the end of input or an
  // interrupt is a keypress that a program may decline; false for a script or a test, whose end of
  // input is final.
  virtual bool interactive() const { return false; }
  // Puts text on the clipboard of the terminal the console draws on (OSC 52); false where there
  // is no terminal to copy to, or the text is too long to send.
  virtual bool CopyToClipboard(std::string_view /*text*/) { return false; }
  // From now on a stop signal (stop_signals.h) ends the input, not the program: every read then
  // answers kEndOfInput, so that the program can keep what it holds and end by the signal
  // itself. The terminal console does so always; the stream console ends the program unless
  // asked for this.
  virtual void EndInputOnStopSignal() {}
  // The lines typed earlier, which Up and Down recall; null for a console without recall.
  virtual LineHistory* history() { return nullptr; }
  // Writes out what the backend still holds; false when some output could not be written (the
  // reader of a stream went away), now or earlier.
  virtual bool FinishOutput() { return true; }
  virtual bool outputFailed() const { return false; }

 protected:
  enum class StopAsking { kBackend, kSignalAlone };
  explicit Console(StopAsking asking = StopAsking::kBackend)
      : stopsBySignalAlone_(asking == StopAsking::kSignalAlone) {}
  // StopRequested() of a backend that asks more than the stop signals.
  virtual bool AskedToStop() { return false; }
  // Reads the raw line (at most TypedLine::kCapacity characters kept) without touching the model.
  virtual ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) = 0;
  // The most characters the line being read may take where they are typed (a terminal).
  int lineLimit() const { return lineLimit_; }

 private:
  ScreenModel screen_;
  int lineLimit_ = TypedLine::kCapacity;
  bool stopsBySignalAlone_;
};
