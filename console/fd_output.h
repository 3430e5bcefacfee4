// Output to a file descriptor through a buffer of fixed size, for the programs' results and
// messages outside the screen. A write that fails (a reader that went away, a full disk) marks
// the output as failed; from then on everything written is dropped, so that the program can go
// on with its work and end with a status that tells of the loss.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Writes all of data to fd, going on after interruptions; false when the write failed.
bool WriteAllToFd(int fd, const char* data, std::size_t length);

class FdOutput {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  ~FdOutput() { Flush(); }
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  void Write(std::string_view text) {
    if (text.size() <= kBufferSize - length_) {  // the common case: it fits as it is
      std::memcpy(buffer_ + length_, text.data(), text.size());
      length_ += text.size();
      return;
    }
    WriteInParts(text);
  }
  // Writes out what is buffered; false once any write has failed.
  bool Flush();
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 14;
  // Fills the buffer, writes it out, and so on.
  void WriteInParts(std::string_view text);
  int fd_;
  bool failed_ = false;
  std::size_t length_ = 0;
  char buffer_[kBufferSize];
};
