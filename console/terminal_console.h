// The console on a real terminal, drawn with curses.
//
// The screen model is shown in one curses pad of 80 by 25; only cells that changed since the
// last showing are handed to curses, which sends only what differs. The model is shown before
// every read and wait. A terminal smaller than 80x25 shows what fits of the top left, scrolled
// vertically so that the cursor's row stays in view; a larger one shows the screen at its top
// left. A resize redraws at once, also during a wait or a long computation.
//
// Line reads: the text is shown at the model's cursor as it is typed, never wrapped: a line longer
//   than the rest of the row shows the part around the cursor. A line takes no character past
//   the limit its reader gives; the bell rings instead.
//   Left/Right, Home/End (Ctrl-A/Ctrl-E), Backspace/Delete, Ctrl-K (delete to the end),
//   Ctrl-U (delete to the start), Up/Down recall the lines of the history (those entered earlier
//   in this run, and what a program put into history() before), Ctrl-L repaints the terminal;
//   Enter ends the line. Home and End also come from the usual sequences (ESC [ 1 ~, ESC [ 4 ~,
//   ESC [ H, ESC [ F, ESC O H, ESC O F) whatever the terminal description says. Printable ASCII
//   characters are typed into a line, and a UTF-8 character of Latin-1 (U+00A0..U+00FF) as its one
//   byte; any other character rings the bell. Other keys are ignored.
//   LineKeys::kEditing: Ctrl-C on a line holding text clears it, on an empty line it answers
//   kInterrupt; Esc is ignored. LineKeys::kStopping: Ctrl-C and Esc answer kInterrupt at once.
//   Ctrl-D on an empty line answers kEndOfInput (elsewhere it deletes the character under the
//   cursor).
// Key reads: a character key gives its code, Enter gives kKeyEnter, a key without a character
//   (cursor and function keys) kKeyOther; Ctrl-C answers kInterrupt and Ctrl-D kEndOfInput.
// Waits really wait; keys typed meanwhile are kept for the next reads.
// StopRequested() is cheap: it looks at the keyboard only every few milliseconds, and answers
//   true once Ctrl-C or Esc was pressed, however many keys wait; the other keys typed meanwhile
//   are kept for the reads that follow (up to 1024 of them). It answers true too
//   once the terminal is gone (a hangup, also with SIGHUP ignored); every read then answers
//   kEndOfInput, so that the program ends by its ordinary way out.
// ShowNow() shows the model at once, as a long computation that draws nothing else does.
// CopyToClipboard() sends the clipboard escape (clipboard.h) to the terminal after what curses
//   still holds; whether the text arrives is up to the terminal.
// The terminal is restored when the console is destroyed, at exit, and on SIGINT, SIGTERM,
// SIGHUP and the crash signals.
// The screen is drawn on standard output when it is the terminal, else on the terminal of
// standard input (the user types there while the output goes to a file). TERM unset or unknown
// to the terminal database: the database's vt100 description is used (terminal_type.h), after one
// line of warning on standard error, which the last row of the screen shows until the first key
// is read. A terminal that cannot move the cursor (TERM=dumb) is refused. A terminal smaller
// than the screen says on its last row which rows and columns are out of view. The screen is
// cleared when the console ends.
#pragma once

#include <chrono>
#include <memory>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/view_notice.h"

class TerminalConsole final : public Console {
 public:
  // Takes over the terminal on standard input; null when it cannot draw the screen there (then
  // with a message that names program and says what to do on standard error), or when a terminal
  // console already exists.
  static std::unique_ptr<TerminalConsole> Open(const char* program);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  ReadStatus ReadKey(int& key) override;
  void Wait(int milliseconds) override;
  bool AskedToStop() override;
  void ShowNow() override { ShowModel(); }
  bool interactive() const override { return true; }
  bool CopyToClipboard(std::string_view text) override;
  LineHistory* history() override { return &history_; }

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  struct Curses;
  // The keys typed ahead of the reads that will take them.
  class KeyQueue {
   public:
    bool empty() const { return count_ == 0; }
    void Push(int key);  // dropped when full, except that a stop key is still noted
    int Pop();
    // Takes the first Ctrl-C or Esc out of the queue; false when there is none.
    bool TakeStop();

   private:
    static constexpr int kCapacity = 1024;
    int keys_[kCapacity];
    int first_ = 0;
    int count_ = 0;
    int stops_ = 0;                // Ctrl-C and Esc among the keys
    bool stopOverflowed_ = false;  // a Ctrl-C or Esc came while the queue was full
  };

  // warning: the line about an unset or unknown TERM, empty when there is none.
  TerminalConsole(std::unique_ptr<Curses> curses, std::string_view warning);

  // Shows `shown` with the cursor at (column, row): hands the changed cells to curses.
  void Show(const ScreenModel& shown, int column, int row);
  void ShowModel() { Show(screen(), screen().cursorColumn(), screen().cursorRow()); }
  // Shows the model with the line being edited written at its cursor (and its line end once the
  // line has ended).
  void ShowEditedLine(bool ended);
  // Sends the pad's view to the terminal, scrolled so that the cursor's row and column are in view.
  void Present();
  // Puts the notice on terminal row `row` (0-based; -1: none) of the screen's part, cut to
  // `columns`, when it is not there already.
  void ShowNotice(int row, const ViewNotice& notice, int columns);
  void Redraw();           // after a resize: the whole view anew
  bool TerminalResized();  // adapts curses to a new size of the terminal
  // One key from the terminal within timeoutMs (-1: no limit; ERR when none came). A resize is
  // redrawn here and given as KEY_RESIZE; an escape sequence curses does not know as one key.
  int ReadTerminal(int timeoutMs);
  int TakeCursesKey();  // a key curses has or can read without waiting; ERR when none
  int ReadAfterEscape();
  // The next key: a typed-ahead one, or one from the terminal; kNoInput once the terminal is gone.
  int NextKey();
  void NoteIfGone();  // sets gone_ once the terminal has hung up
  // Takes the keys the terminal already has into the queue, without waiting.
  void TakePendingKeys();
  // Applies one key to the line being edited; false when the key ends the read with `status`.
  bool EditLine(int key, LineKeys keys, TypedLine& line, ReadStatus& status);
  void InsertTyped(char c);
  // Takes one byte of a UTF-8 character typed into the line.
  void TakeTypedByte(int byte);

  // A UTF-8 character being typed: its bits so far and the continuation bytes still to come.
  struct Utf8Character {
    unsigned code = 0;
    int missing = 0;
  };

  static constexpr int kNoInput = -2;

  std::unique_ptr<Curses> curses_;
  char shown_[ScreenModel::kRows][ScreenModel::kColumns];  // what the pad holds
  int top_ = 0;                                            // the first model row in view (0-based)
  int left_ = 0;          // the first model column in view (0-based)
  bool editing_ = false;  // a line holding text is typed: the columns in view follow its cursor
  ScreenModel display_;   // the model with the line being edited, while it is typed
  int lineOffset_ = 0;    // the first character of the line being edited in view
  LineHistory history_;
  LineEditor editor_{history_};
  KeyQueue typedAhead_;
  Utf8Character typedCharacter_;
  long stopAsks_ = 0;  // StopRequested() calls since the last look at the keyboard
  std::chrono::steady_clock::time_point lastLook_{};
  bool gone_ = false;     // the terminal hung up: no key will come any more
  int cursorColumn_ = 1;  // where the cursor was last shown (model coordinates)
  int cursorRow_ = 1;
  ViewNotice termWarning_;  // the warning about TERM while no key has been read
  ViewNotice shownNotice_;  // the notice on the terminal, at noticeRow_ (-1: none)
  int noticeRow_ = -1;
};
