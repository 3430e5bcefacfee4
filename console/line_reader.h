// Lines read from a file descriptor through a buffer of fixed size.
//
// - A CR before the LF of a line is dropped; of a line longer than TypedLine::kCapacity the first
//   characters are kept and the rest is dropped. A last line without a LF still counts as a line.
// - A read interrupted by a stop signal (stop_signals.h) ends the input.
// - A read that fails (an I/O error, a folder, a closed descriptor) ends the input too, and
//   readError() tells of it: such an input is not at its end, and its user must say so.
// Nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/console.h"

class LineReader {
 public:
  explicit LineReader(int fd = -1) : fd_(fd) {}
  virtual ~LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads from fd from now on, with an empty buffer.
  void Reset(int fd);
  int fd() const { return fd_; }
  // Takes the next line into line; false at the end of input.
  bool Next(TypedLine& line);
  // The same, the text left where it lies: valid until the next read.
  bool NextText(std::string_view& text) { return TakeWholeLine(text) || NextSpilledText(text); }
  // The errno of the read that failed, or 0.
  int readError() const { return readError_; }
  // Whether text, the last line taken or a part of it, is the start of a longer line whose rest
  // was dropped.
  bool WasCut(std::string_view text) const {
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    const auto spill = reinterpret_cast<std::uintptr_t>(spill_.chars);
    return spillCut_ && at >= spill && at <= spill + static_cast<std::uintptr_t>(spill_.length);
  }

 protected:
  // Called before every read of the file descriptor.
  virtual void BeforeRead() {}

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  // Takes a line that lies whole in the buffer, its LF with it, as most lines do; false for any
  // other, which NextSpilledText takes.
  bool TakeWholeLine(std::string_view& text) {
    const char* begin = input_ + inputPos_;
    const std::size_t available = inputEnd_ - inputPos_;
    const void* lf = available > 0 ? std::memchr(begin, '\n', available) : nullptr;
    if (lf == nullptr) return false;
    auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
    if (length > static_cast<std::size_t>(TypedLine::kCapacity)) return false;
    inputPos_ += length + 1;
    if (length > 0 && begin[length - 1] == '\r') --length;  // part of the line's end
    text = std::string_view(begin, length);
    return true;
  }
  bool NextSpilledText(std::string_view& text);
  // Reads more input into the empty buffer; false at the end of input.
  bool Refill();
  // Takes a line that the buffer does not hold whole, or that is too long, into spill_.
  bool NextSpilled();

  int fd_;
  char input_[kBufferSize];
  std::size_t inputPos_ = 0;
  std::size_t inputEnd_ = 0;
  bool inputEnded_ = false;
  int readError_ = 0;
  TypedLine spill_;
  bool spillCut_ = false;  // spill_ holds the start of a longer line
};
