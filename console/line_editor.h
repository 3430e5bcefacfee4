// The line being typed on a terminal, with its editing actions and the recall of earlier lines.
//
// Pure text state: the terminal backend decodes keys into these actions and shows the result.
// The text holds at most the limit given to Begin (TypedLine::kCapacity at most); an insertion
// into a full line is refused. Nothing is allocated: the history is a fixed ring of the last
// kEntries lines.
#pragma once

#include <string_view>

#include "console/console.h"

// The lines entered earlier, newest last: in this run, and those a program adds from before.
class LineHistory {
 public:
  static constexpr int kEntries = 500;

  // Adds a line unless it is empty or equal to the newest one; the oldest is dropped when full.
  void Add(std::string_view text);
  int size() const { return count_; }
  // How many lines Add has taken so far, the dropped ones included.
  long added() const { return added_; }
  // The line `back` entries before the end: 1 is the newest, size() the oldest.
  std::string_view Recall(int back) const;

 private:
  TypedLine entries_[kEntries];
  int next_ = 0;   // the slot the next line goes into
  int count_ = 0;  // lines held, at most kEntries
  long added_ = 0;
};

class LineEditor {
 public:
  explicit LineEditor(LineHistory& history) : history_(history) {}

  // Starts a new, empty line of at most limit characters.
  void Begin(int limit = TypedLine::kCapacity);

  // One action per key.
  bool Insert(char c);  // false when the line is full
  void Left();
  void Right();
  void Home();
  void End();
  void Backspace();    // deletes the character before the cursor
  void Delete();       // deletes the character under the cursor
  void KillToEnd();    // deletes from the cursor to the end
  void KillToStart();  // deletes from the start up to the cursor
  void Older();        // shows the previous line of the history
  void Newer();        // shows the next one, and past the newest the line being typed

  // Ends the line: copies it into `line` and adds it to the history.
  void Finish(TypedLine& line);

  std::string_view text() const { return text_.view(); }
  int cursor() const { return cursor_; }  // 0..length: characters before the cursor
  bool empty() const { return text_.length == 0; }

 private:
  void Show(std::string_view text);  // replaces the text, cursor at its end
  void Erase(int from, int to);      // deletes characters [from, to)

  LineHistory& history_;
  TypedLine text_;                    // the text as shown
  int cursor_ = 0;                    // position of the cursor in text_
  int limit_ = TypedLine::kCapacity;  // the most characters the line takes
  int recalled_ = 0;                  // 0: the line being typed is shown; k: history entry k back
  TypedLine typed_;                   // the line being typed, kept while the history is shown
};
