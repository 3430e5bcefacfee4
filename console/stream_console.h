// The console for scripts: lines and keys come from an input stream, and the screen goes to an
// output stream as frames.
//
// - A line read takes the next line of input; a CR before its LF is dropped, and of a line longer
//   than TypedLine::kCapacity the first characters are kept and the rest is dropped. A last line
//   without a LF still counts as a line.
// - A key read takes the next whole line: the key is its first character, or kKeyEnter when the
//   line is empty.
// - Before every read and every wait the screen is written as a frame: rows 1 to 25, each without
//   its trailing blanks and ended by '\n', then a line holding only a form feed ("\f\n"). Each
//   byte is written as ShownCharacter() gives it, as a terminal shows it.
// - Waits are not slept. The end of input answers kEndOfInput at every read.
// Output is buffered and flushed before a read has to wait for input, when the console is
// destroyed and when the program exits. Nothing is allocated after construction.
#pragma once

#include <cstddef>

#include "console/console.h"

class StreamConsole final : public Console {
 public:
  // Reads from inputFd and writes to outputFd (standard input and output by default).
  explicit StreamConsole(int inputFd = 0, int outputFd = 1);
  ~StreamConsole() override;
  StreamConsole(const StreamConsole&) = delete;
  StreamConsole& operator=(const StreamConsole&) = delete;

  ReadStatus ReadKey(int& key) override;
  void Wait(int milliseconds) override;

  // Writes out what is buffered.
  void Flush();

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  static void FlushAllLive();  // run at program exit
  void WriteFrame();
  // Takes the next input line into line; false at the end of input.
  bool NextLine(TypedLine& line);
  // Reads more input into the empty buffer; false at the end of input.
  bool Refill();

  int inputFd_;
  int outputFd_;
  char input_[kBufferSize];
  std::size_t inputPos_ = 0;
  std::size_t inputEnd_ = 0;
  bool inputEnded_ = false;
  char output_[kBufferSize];
  std::size_t outputLength_ = 0;
  TypedLine keyLine_;            // the line a key read takes
  StreamConsole* nextLive_ = nullptr;  // the list of consoles flushed at program exit
};
