// The editor's conversation with the user, line by line on the text console: writing, and the
// six prompt routines through which every question is put. Nothing is placed with the cursor and
// no colour is used; the console scrolls from row 25. A prompt leaves the cursor behind it, the
// user's entry is echoed after it, and a refused entry draws one message line and is read again
// without the prompt.
//
// Every routine that reads answers true with its result, or false once the session is over: the
// input ended (a script or a test), a stop signal came (SIGINT, SIGTERM, SIGHUP), or on a
// terminal the user pressed Ctrl-C or Ctrl-D while no edit was unwritten (HasUnwrittenEdits).
// While an edit is unwritten those two keys are refused on a terminal, so that no edit is lost
// without the write-back question, and the first of them in a row writes the two lines of
// kUnwrittenHint, which say how to write the edits and how to leave without. A caller that gets
// false returns at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "editor/editor_state.h"
#include "numbers/complex.h"
#include "numbers/text_forms.h"
#include "savefile/save_file.h"

// An entry line or a prompt: at most 35 characters. A longer typed line is cut to its first 35.
using Str35 = FixedText<35>;

constexpr std::string_view kUnwrittenHint =
    "Edits not written. To write them: key 0 of the main menu, then Y.\n"
    "To leave without writing: key 0 of the main menu, then N, then FIN.\n";

class Dialog {
 public:
  // The state is consulted at every read, for edits not written.
  Dialog(Console& console, const EditorState& state) : console_(console), state_(state) {}

  void Clear() { console_.Clear(); }
  void Write(std::string_view text) { console_.Write(text); }
  void WriteLine(std::string_view text = {});
  // Writes a text read from a file; control characters show as "?" so that they cannot break
  // the lines of a screen.
  void WriteStored(std::string_view text);

  // A whole number with low <= number <= high: decimal digits or "$" and hexadecimal digits,
  // after optional blanks and one optional sign, with nothing after them.
  [[nodiscard]] bool ReadBoundedInteger(std::string_view prompt, std::int16_t low,
                                        std::int16_t high, std::int16_t& number);
  // One key of keySet, read without echo; other keys are ignored. The key is then written.
  [[nodiscard]] bool ReadChoiceKey(std::string_view keySet, char& key);
  // A text of at most maxLength characters, as typed; the empty text is a valid answer.
  [[nodiscard]] bool ReadLimitedText(std::string_view prompt, int maxLength, Str35& text);
  [[nodiscard]] bool WaitForAnyKey();
  // Shows the old text and replaces it by an entry of at most maxLength characters; an empty
  // entry keeps it. replaced (when given) tells whether an entry replaced the text.
  [[nodiscard]] bool EditTextValue(Str12& text, int maxLength, bool* replaced = nullptr);
  // Shows the old value and replaces it by an entry that ReadStoreValue takes; an empty entry
  // keeps it.
  [[nodiscard]] bool EditComplexValue(Complex& value);

 private:
  void WritePrompt(std::string_view prompt);
  [[nodiscard]] bool ReadEntry(Str35& entry);
  [[nodiscard]] bool ReadAnyKey(int& key);
  // Whether a read with this status ends the session; an interrupt or an end of input that a
  // terminal user may take back is refused while an edit is unwritten.
  bool SessionEnds(ReadStatus status);

  Console& console_;
  const EditorState& state_;
  int refusedEnds_ = 0;  // interrupts and ends of input refused in a row
};

// A store value as the calculator reads a number entry: one number (the imaginary part 0) or
// two, separated by blanks (or tabs, for the lines of a file); nothing else. False, with value
// untouched, for any other text.
bool ReadStoreValue(std::string_view text, Complex& value, bool tabsSeparate = false);

// The text (cut to 12 characters) with a to z turned into A to Z; nothing else changes.
Str12 UpperCaseText(std::string_view text);

// Why the file cannot be opened for writing (an errno value), or 0 when it can; nothing is
// written, and a link at the name is not followed.
int WhyNotWritable(const SaveName& name);
