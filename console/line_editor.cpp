/*
 * Holds the line being edited with its cursor, and a ring of earlier lines. The editing actions
 * change the text in place and keep the cursor between 0 and the length. Recalled lines are copied
 * into the edited text, so changing one leaves the history as it was. Begin must come before each
 * new line, since Finish does not clear the text.
 */
#include "console/line_editor.h"

void LineHistory::Add(std::string_view text) {
  if (text.empty() || (count_ > 0 && Recall(1) == text)) return;
  entries_[next_].Assign(text);
  next_ = (next_ + 1) % kEntries;
  if (count_ < kEntries) ++count_;
  ++added_;
}

std::string_view LineHistory::Recall(int back) const {
  if (back < 1 || back > count_) return {};
  // Adding kEntries keeps the index from going negative: with next_ 2 and back 5, (2 - 5 + 500) %
  // 500 is slot 497.
  return entries_[(next_ - back + kEntries) % kEntries].view();
}

void LineEditor::Begin(int limit) {
  limit_ = limit < TypedLine::kCapacity ? limit : TypedLine::kCapacity;
  text_.length = 0;
  cursor_ = 0;
  recalled_ = 0;
}

bool LineEditor::Insert(char c) {
  if (text_.length >= limit_) return false;
  char* at = text_.chars + cursor_;
  std::memmove(at + 1, at, static_cast<std::size_t>(text_.length - cursor_));
  *at = c;
  ++text_.length;
  ++cursor_;
  return true;
}

void LineEditor::Left() {
  if (cursor_ > 0) --cursor_;
}

void LineEditor::Right() {
  if (cursor_ < text_.length) ++cursor_;
}

void LineEditor::Home() { cursor_ = 0; }

void LineEditor::End() { cursor_ = text_.length; }

void LineEditor::Backspace() {
  if (cursor_ > 0) Erase(cursor_ - 1, cursor_);
}

void LineEditor::Delete() {
  if (cursor_ < text_.length) Erase(cursor_, cursor_ + 1);
}

void LineEditor::KillToEnd() { Erase(cursor_, text_.length); }

void LineEditor::KillToStart() { Erase(0, cursor_); }

void LineEditor::Older() {
  if (recalled_ >= history_.size()) return;
  // Saved only on the first step back; later, text_ holds a recalled line and would overwrite the
  // typed one.
  if (recalled_ == 0) typed_ = text_;
  ++recalled_;
  Show(history_.Recall(recalled_));
}

void LineEditor::Newer() {
  if (recalled_ == 0) return;
  --recalled_;
  Show(recalled_ == 0 ? typed_.view() : history_.Recall(recalled_));
}

void LineEditor::Finish(TypedLine& line) {
  line = text_;
  history_.Add(text_.view());
}

void LineEditor::Show(std::string_view text) {
  text_.Assign(text);
  cursor_ = text_.length;
}

void LineEditor::Erase(int from, int to) {
  std::memmove(text_.chars + from, text_.chars + to, static_cast<std::size_t>(text_.length - to));
  text_.length -= to - from;
  cursor_ = from;
}
