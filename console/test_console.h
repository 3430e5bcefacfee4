// A console for in-process tests: lines and keys come from a script given in advance, waits are
// recorded with their durations and not slept, and the screen model can be inspected at any time.
// When the script runs out, every read answers kEndOfInput.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"

class TestConsole : public Console {
 public:
  // Queues one typed line (for ReadLine).
  TestConsole& Line(std::string text);
  // Queues one key (for ReadKey); Key(kKeyEnter) for Enter, Key(kKeyOther) for a cursor key.
  TestConsole& Key(int key);
  // Queues a read that answers kInterrupt (Ctrl-C) or kEndOfInput (Ctrl-D).
  TestConsole& Interrupt();
  TestConsole& EndOfInput();
  // Makes StopRequested() answer true once, after it has been asked `afterAsks` times.
  void RequestStopAfter(long afterAsks) { stopAfter_ = afterAsks; }
  // Called before every read with the console, so that a test can look at each screen the
  // program shows before it reads (the screen as a user would see it).
  void OnRead(std::function<void(const TestConsole&)> hook) { onRead_ = std::move(hook); }

  ReadStatus ReadKey(int& key) override;
  void Wait(int milliseconds) override {
    waits_.push_back(milliseconds);
    rowsAtWaits_.push_back(RowText(1));
  }
  bool AskedToStop() override;

  const std::vector<int>& waits() const { return waits_; }
  // Row 1 as each wait began: the message that a program shows while it waits.
  const std::vector<std::string>& rowsAtWaits() const { return rowsAtWaits_; }
  // The rows of the model without trailing blanks, row 1 first.
  std::vector<std::string> Rows() const;
  std::string RowText(int row) const { return std::string(screen().TrimmedRow(row)); }
  int reads() const { return reads_; }
  bool scriptEmpty() const { return script_.empty(); }

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  enum class Kind { kLine, kKey, kInterrupt, kEnd };
  struct Entry {
    Kind kind;
    std::string text;
    int key;
  };
  // Takes the next entry; a line where a key is read gives its first character (Enter when
  // empty), a key where a line is read gives that character as a line.
  bool Next(Entry& entry);

  std::deque<Entry> script_;
  std::vector<int> waits_;
  std::vector<std::string> rowsAtWaits_;
  std::function<void(const TestConsole&)> onRead_;
  long stopAfter_ = -1;
  long stopAsks_ = 0;
  int reads_ = 0;
};
