#include "console/stream_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The consoles alive in this process, so that a program ending with exit() still delivers its
// buffered frames.
StreamConsole* liveConsoles = nullptr;

// The longest frame: every row full and ended, then the form-feed line.
constexpr std::size_t kMaxFrame = ScreenModel::kRows * (ScreenModel::kColumns + 1) + 2;

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the reader went away: there is no one left to show the screen to
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

StreamConsole::StreamConsole(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd) {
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

void StreamConsole::Flush() {
  WriteAll(outputFd_, output_, outputLength_);
  outputLength_ = 0;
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
}

bool StreamConsole::NextLine(TypedLine& line) {
  line.length = 0;
  std::size_t rawLength = 0;  // characters of the line, kept or not
  bool any = false;           // the line has begun (a character or its LF was seen)
  for (;;) {
    if (inputPos_ == inputEnd_ && !Refill()) break;
    any = true;
    const char* begin = input_ + inputPos_;
    const std::size_t available = inputEnd_ - inputPos_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
    const std::size_t taken = lf != nullptr ? static_cast<std::size_t>(lf - begin) : available;
    const std::size_t room = static_cast<std::size_t>(TypedLine::kCapacity - line.length);
    const std::size_t kept = taken < room ? taken : room;
    std::memcpy(line.chars + line.length, begin, kept);
    line.length += static_cast<int>(kept);
    rawLength += taken;
    inputPos_ += taken;
    if (lf != nullptr) {
      ++inputPos_;
      break;
    }
  }
  // A CR that ends the line is part of its end, not of its text. It was kept only when the whole
  // line fitted.
  if (rawLength <= static_cast<std::size_t>(TypedLine::kCapacity) && line.length > 0 &&
      line.chars[line.length - 1] == '\r') {
    --line.length;
  }
  return any;
}

bool StreamConsole::Refill() {
  inputPos_ = inputEnd_ = 0;
  if (inputEnded_) return false;
  Flush();  // whoever drives the program sees the screen before it has to answer
  for (;;) {
    const ssize_t got = ::read(inputFd_, input_, kBufferSize);
    if (got > 0) {
      inputEnd_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    inputEnded_ = true;  // end of input, or an input that cannot be read any more
    return false;
  }
}
