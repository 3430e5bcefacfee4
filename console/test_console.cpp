/*
 * Replays a scripted queue of input: the queueing methods append entries and return the console so
 * that calls chain, and both read methods take one entry through Next and turn it into a status
 * and a value.
 */
#include "console/test_console.h"

#include <algorithm>

TestConsole& TestConsole::Line(std::string text) {
  script_.push_back(Entry{Kind::kLine, std::move(text), 0});
  return *this;
}

TestConsole& TestConsole::Key(int key) {
  script_.push_back(Entry{Kind::kKey, std::string(), key});
  return *this;
}

TestConsole& TestConsole::Interrupt() {
  script_.push_back(Entry{Kind::kInterrupt, std::string(), 0});
  return *this;
}

TestConsole& TestConsole::EndOfInput() {
  script_.push_back(Entry{Kind::kEnd, std::string(), 0});
  return *this;
}

bool TestConsole::Next(Entry& entry) {
  ++reads_;
  // The hook runs before the queue is looked at, so it is also called for a read that finds the
  // script empty.
  if (onRead_) onRead_(*this);
  if (script_.empty()) return false;
  entry = std::move(script_.front());
  script_.pop_front();
  return true;
}

ReadStatus TestConsole::ReadKey(int& key) {
  Entry e;
  if (!Next(e) || e.kind == Kind::kEnd) return ReadStatus::kEndOfInput;
  if (e.kind == Kind::kInterrupt) return ReadStatus::kInterrupt;
  if (e.kind == Kind::kKey) {
    key = e.key;
  } else {
    // Through unsigned char a byte such as 0xE9 becomes key 233, not a negative code.
    key = e.text.empty() ? kKeyEnter : static_cast<unsigned char>(e.text[0]);
  }
  return ReadStatus::kOk;
}

ReadStatus TestConsole::ReadRawLine(TypedLine& line, LineKeys /*keys*/) {
  Entry e;
  if (!Next(e) || e.kind == Kind::kEnd) return ReadStatus::kEndOfInput;
  if (e.kind == Kind::kInterrupt) return ReadStatus::kInterrupt;
  if (e.kind == Kind::kKey)
    e.text = e.key >= 0 && e.key != kKeyEnter ? std::string(1, static_cast<char>(e.key)) : "";
  line.length = static_cast<int>(std::min<std::size_t>(e.text.size(), TypedLine::kCapacity));
  std::copy_n(e.text.data(), line.length, line.chars);
  return ReadStatus::kOk;
}

bool TestConsole::AskedToStop() {
  if (stopAfter_ < 0) return false;
  // After RequestStopAfter(2) on a new console, stopAsks_ is 0, 1 and 2 at the asks, which answer
  // false, false and true; the -1 then ends the request.
  if (stopAsks_++ < stopAfter_) return false;
  stopAfter_ = -1;
  return true;
}

std::vector<std::string> TestConsole::Rows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= ScreenModel::kRows; ++r) rows.push_back(RowText(r));
  return rows;
}
