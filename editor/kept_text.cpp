#include "editor/kept_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "savefile/fd_io.h"

namespace {

// Enough numbered names that a folder full of old kept texts still takes a new one.
constexpr int kNumberedNames = 999;

// Makes the first free name of the kept texts in folder ("" for the current one): an open file
// descriptor and its path, or -1 with errno.
int MakeFirstFree(const char* folder, const SaveName& file, char* path, std::size_t size) {
  const char* slash = folder[0] == '\0' ? "" : "/";
  for (int number = 1; number <= kNumberedNames; ++number) {
    char numbered[16] = "";
    if (number > 1) std::snprintf(numbered, sizeof numbered, ".%d", number);
    const int length =
        std::snprintf(path, size, "%s%s%s.unsaved%s.txt", folder, slash, file.c_str(), numbered);
    if (length < 0 || static_cast<std::size_t>(length) >= size) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

}  // namespace

KeptText::~KeptText() {
  if (fd_ >= 0) {
    close(fd_);
    unlink(path_);
  }
}

bool KeptText::Open(const SaveName& file) {
  fd_ = MakeFirstFree("", file, path_, sizeof path_);
  if (fd_ >= 0) return true;
  const int here = errno;
  const char* tmp = std::getenv("TMPDIR");
  if (tmp == nullptr || tmp[0] == '\0') tmp = "/tmp";
  fd_ = MakeFirstFree(tmp, file, path_, sizeof path_);
  if (fd_ < 0) errno = here;
  return fd_ >= 0;
}

bool KeptText::Write(const void* bytes, std::size_t size) {
  if (error_ == 0 && !WriteAll(fd_, bytes, static_cast<long>(size))) error_ = errno;
  errno = error_;
  return error_ == 0;
}

bool KeptText::Finish() {
  int error = error_;
  if (error == 0 && fsync(fd_) != 0) error = errno;
  if (close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0) return true;
  unlink(path_);
  errno = error;
  return false;
}

bool KeepBytes(const SaveName& file, const void* bytes, std::size_t size, KeptText& kept) {
  return kept.Open(file) && kept.Write(bytes, size) && kept.Finish();
}

bool KeepFileContents(const SaveName& file, int source, KeptText& kept) {
  if (lseek(source, 0, SEEK_SET) != 0 || !kept.Open(file)) return false;
  char chunk[1 << 14];
  for (;;) {
    const long got = ReadAll(source, chunk, sizeof chunk);
    if (got < 0 || !kept.Write(chunk, static_cast<std::size_t>(got))) return false;
    if (got < static_cast<long>(sizeof chunk)) break;
  }
  return kept.Finish();
}
