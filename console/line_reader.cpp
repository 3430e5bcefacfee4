#include "console/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/stop_signals.h"

void LineReader::Reset(int fd) {
  fd_ = fd;
  inputPos_ = inputEnd_ = 0;
  inputEnded_ = false;
  readError_ = 0;
}

bool LineReader::Next(TypedLine& line) {
  std::string_view text;
  line.length = 0;
  if (!NextText(text)) return false;
  line.Assign(text);
  return true;
}

bool LineReader::NextSpilledText(std::string_view& text) {
  if (!NextSpilled()) return false;
  text = spill_.view();
  return true;
}

bool LineReader::NextSpilled() {
  TypedLine& line = spill_;
  line.length = 0;
  std::size_t rawLength = 0;  // characters of the line, kept or not
  bool any = false;           // the line has begun (a character or its LF was seen)
  char last = 0;              // the line's last character, kept or not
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
    if (taken > 0) last = begin[taken - 1];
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
  // A CR that ends a line one character too long is its end, not a character dropped.
  constexpr auto kCapacity = static_cast<std::size_t>(TypedLine::kCapacity);
  spillCut_ = rawLength > kCapacity && !(rawLength == kCapacity + 1 && last == '\r');
  return any;
}

bool LineReader::Refill() {
  inputPos_ = inputEnd_ = 0;
  if (inputEnded_ || fd_ < 0) return false;
  BeforeRead();
  for (;;) {
    const ssize_t got = ::read(fd_, input_, kBufferSize);
    if (got > 0) {
      inputEnd_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) {
      if (StopSignalArrived() == 0) continue;
    } else if (got < 0) {
      readError_ = errno;
    }
    inputEnded_ = true;  // end of input, a stop signal, or a failed read
    return false;
  }
}
