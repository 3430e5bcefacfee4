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
// - A read that fails (standard input a folder, closed, or an I/O error) is not the end of input:
//   after the frames made so far, "PROGRAM: standard input: REASON" goes to standard error and the
//   program ends with exit code 2.
// Output is buffered and flushed before a read has to wait for input, when the console is
// destroyed and when the program exits. Once a write fails (the reader went away) all further
// output is dropped while the input is still carried out; outputFailed() then tells of it.
// SIGINT, SIGTERM and SIGHUP (once WatchStopSignals() of stop_signals.h is installed) end the
// program at its next read, wait or check for a stop, after the frames made so far are written;
// after EndInputOnStopSignal() they end the input instead.
// Nothing is allocated after construction.
#pragma once

#include <cstddef>

#include "console/console.h"
#include "console/line_reader.h"

class StreamConsole final : public Console {
 public:
  // Reads from inputFd and writes to outputFd (standard input and output by default); program
  // names the program in the message about a failed read.
  explicit StreamConsole(int inputFd = 0, int outputFd = 1, const char* program = "");
  ~StreamConsole() override;
  StreamConsole(const StreamConsole&) = delete;
  StreamConsole& operator=(const StreamConsole&) = delete;

  ReadStatus ReadKey(int& key) override;
  void Wait(int milliseconds) override;
  bool AskedToStop() override;
  bool FinishOutput() override;
  bool outputFailed() const override { return outputFailed_; }
  void EndInputOnStopSignal() override { stopEndsInput_ = true; }

  // Writes out what is buffered.
  void Flush();

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  // Whoever drives the program sees the screen before it has to answer.
  class Input final : public LineReader {
   public:
    Input(int fd, StreamConsole& console) : LineReader(fd), console_(console) {}

   protected:
    void BeforeRead() override {
      console_.Flush();
      console_.EndOnStopSignal();
    }

   private:
    StreamConsole& console_;
  };

  static void FlushAllLive();  // run at program exit
  void WriteFrame();
  // Takes the next input line into line; false at the end of input.
  bool NextLine(TypedLine& line);
  // Ends the program, after writing out the frames, once a stop signal has arrived.
  void EndOnStopSignal();
  // Ends the program with exit code 2, after writing out the frames, once a read has failed.
  void EndOnReadError();

  int outputFd_;
  const char* program_;
  Input input_;
  bool outputFailed_ = false;
  bool stopEndsInput_ = false;
  char output_[kBufferSize];
  std::size_t outputLength_ = 0;
  TypedLine keyLine_;                  // the line a key read takes
  StreamConsole* nextLive_ = nullptr;  // the list of consoles flushed at program exit
};
