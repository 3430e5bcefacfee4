/*
 * Passes text to a file descriptor through a buffer, carrying on after short writes and
 * interrupted calls. After a failed write, later flushes just discard what is buffered.
 */
#include "console/fd_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

bool WriteAllToFd(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

void FdOutput::WriteInParts(std::string_view text) {
  while (!text.empty()) {
    if (length_ == kBufferSize) Flush();
    const std::size_t room = kBufferSize - length_;
    const std::size_t taken = text.size() < room ? text.size() : room;
    std::memcpy(buffer_ + length_, text.data(), taken);
    length_ += taken;
    text.remove_prefix(taken);
  }
}

bool FdOutput::Flush() {
  if (!failed_ && length_ > 0 && !WriteAllToFd(fd_, buffer_, length_)) failed_ = true;
  // Emptied even after a failure, so that WriteInParts finds room again and its loop ends.
  length_ = 0;
  return !failed_;
}
