#include "console/stream_console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/fd_output.h"
#include "console/stop_signals.h"

namespace {

// The consoles alive in this process, so that a program ending with exit() still delivers its
// buffered frames.
StreamConsole* liveConsoles = nullptr;

// The longest frame: every row full and ended, then the form-feed line.
constexpr std::size_t kMaxFrame = ScreenModel::kRows * (ScreenModel::kColumns + 1) + 2;

}  // namespace

StreamConsole::StreamConsole(int inputFd, int outputFd, const char* program)
    : outputFd_(outputFd), program_(program), input_(inputFd, *this) {
  static const bool registered = std::atexit(FlushAllLive) == 0;
  (void)registered;
  nextLive_ = liveConsoles;
  liveConsoles = this;
}

StreamConsole::~StreamConsole() {
  Flush();
  for (StreamConsole** link = &liveConsoles; *link != nullptr; link = &(*link)->nextLive_) {
    if (*link == this) {
      *link = nextLive_;
      break;
    }
  }
}

void StreamConsole::FlushAllLive() {
  for (StreamConsole* console = liveConsoles; console != nullptr; console = console->nextLive_) {
    console->Flush();
  }
}

// Once the reader has gone away there is no one left to show the screen to: the rest is dropped.
void StreamConsole::Flush() {
  if (!outputFailed_ && outputLength_ > 0 && !WriteAllToFd(outputFd_, output_, outputLength_)) {
    outputFailed_ = true;
  }
  outputLength_ = 0;
}

bool StreamConsole::FinishOutput() {
  Flush();
  return !outputFailed_;
}

void StreamConsole::EndOnStopSignal() {
  if (StopSignalArrived() == 0 || stopEndsInput_) return;
  Flush();
  EndByStopSignal();
}

void StreamConsole::EndOnReadError() {
  if (input_.readError() == 0) return;
  Flush();
  std::fprintf(stderr, "%s: standard input: %s\n", program_, std::strerror(input_.readError()));
  std::exit(2);
}

bool StreamConsole::AskedToStop() {
  EndOnStopSignal();
  return false;
}

ReadStatus StreamConsole::ReadKey(int& key) {
  WriteFrame();
  if (!NextLine(keyLine_)) return ReadStatus::kEndOfInput;
  key = keyLine_.length == 0 ? kKeyEnter : static_cast<unsigned char>(keyLine_.chars[0]);
  return ReadStatus::kOk;
}

void StreamConsole::Wait(int /*milliseconds*/) { WriteFrame(); }

ReadStatus StreamConsole::ReadRawLine(TypedLine& line, LineKeys /*keys*/) {
  WriteFrame();
  if (!NextLine(line)) {
    line.length = 0;
    return ReadStatus::kEndOfInput;
  }
  return ReadStatus::kOk;
}

void StreamConsole::WriteFrame() {
  if (kBufferSize - outputLength_ < kMaxFrame) Flush();
  char* out = output_ + outputLength_;
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    for (const char c : screen().TrimmedRow(row)) *out++ = ShownCharacter(c);
    *out++ = '\n';
  }
  *out++ = '\f';
  *out++ = '\n';
  outputLength_ = static_cast<std::size_t>(out - output_);
  EndOnStopSignal();
}

bool StreamConsole::NextLine(TypedLine& line) {
  if (stopEndsInput_ && StopSignalArrived() != 0) {
    Flush();
    return false;
  }
  const bool got = input_.Next(line);
  EndOnStopSignal();  // a read that the signal cut short
  if (!got) EndOnReadError();
  return got;
}
