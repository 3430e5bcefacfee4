/*
 * Builds the folder's path from the environment, opens it once as a descriptor and reaches its
 * files through that descriptor, so a later change of the path cannot redirect them. Open() must
 * succeed first: reads, writes, renames and locks fail while fd_ is negative. OpenFile() is the
 * common gate for reading and locking, while Write() leaves replacement to WriteFileAtomically().
 * Failures pass through NoteProblem(), and several methods also hand errno to their callers.
 */
#include "calc/state_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/shown_text.h"
#include "savefile/fd_io.h"

namespace {

// Makes every missing folder of the path up to its last '/' (0700); false with errno on failure.
bool MakeParentsOf(char* path) {
  // The search starts after the leading '/', so the root is not cut to an empty path. For "/a/b/c"
  // it makes "/a" and "/a/b" and leaves "c" to the caller.
  for (char* slash = std::strchr(path + 1, '/'); slash != nullptr;
       slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    const bool made = mkdir(path, 0700) == 0 || errno == EEXIST;
    *slash = '/';
    // By now the '/' is back, so the caller can name the full path in its message.
    if (!made) return false;
  }
  return true;
}

// Why a folder or file found is not one to trust; null when it is.
const char* Untrusted(const struct stat& status, mode_t wanted) {
  if ((status.st_mode & S_IFMT) != wanted) return DescribeFileType(status.st_mode);
  if (status.st_uid != geteuid()) return "belongs to another user";
  // Only folders are tested for write permission of others; a file passes on type and owner.
  if (wanted == S_IFDIR && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "may be written by others";
  }
  return nullptr;
}

}  // namespace

StateFolder::~StateFolder() {
  Unlock();
  if (fd_ >= 0) close(fd_);
}

bool StateFolder::ChoosePath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  int length = 0;
  if (state != nullptr && state[0] == '/') {
    length = std::snprintf(path_, sizeof path_, "%s/quirnel3", state);
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    length = std::snprintf(path_, sizeof path_, "%s/.local/state/quirnel3", home);
  }
  // snprintf gives the length it needed, so a length equal to the buffer's size already means a
  // cut path, which is refused.
  return length > 0 && static_cast<std::size_t>(length) < sizeof path_;
}

bool StateFolder::Refuse(const char* reason) {
  NoteProblem("nothing is kept in %s: it %s", path_, reason);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  return false;
}

bool StateFolder::Open(bool make) {
  if (fd_ >= 0) return true;
  if (!ChoosePath()) return false;
  struct stat found;
  // Only ENOENT ends quietly here; other lstat errors go on to the steps below, which report them.
  if (!make && lstat(path_, &found) != 0 && errno == ENOENT) return false;
  if (!MakeParentsOf(path_) || (mkdir(path_, 0700) != 0 && errno != EEXIST)) {
    NoteProblem("nothing is kept in %s: %s", path_, std::strerror(errno));
    return false;
  }
  // O_NOFOLLOW guards the last component only; links among the parents are followed.
  fd_ = open(path_, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    struct stat status;
    if (lstat(path_, &status) == 0 && !S_ISDIR(status.st_mode))
      return Refuse(DescribeFileType(status.st_mode));
    NoteProblem("nothing is kept in %s: %s", path_, std::strerror(error));
    return false;
  }
  struct stat status;
  // Checks the descriptor, not the path, so what is judged is what was opened.
  if (fstat(fd_, &status) != 0) return Refuse(std::strerror(errno));
  const char* untrusted = Untrusted(status, S_IFDIR);
  return untrusted == nullptr || Refuse(untrusted);
}

int StateFolder::OpenFile(const char* name, int flags, const char* what) {
  // O_NONBLOCK keeps a FIFO of this name from stalling the open before its type can be checked.
  const int fd = openat(fd_, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == ENOENT && (flags & O_CREAT) == 0) return -1;
    const int error = errno;
    struct stat status;
    const bool other =
        fstatat(fd_, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode);
    if (other) {
      NoteProblem("%s in %s/%s is refused: it %s", what, path_, name,
                  DescribeFileType(status.st_mode));
    } else {
      NoteProblem("%s in %s/%s cannot be opened: %s", what, path_, name, std::strerror(error));
    }
    // fstatat and the message may have changed errno, and ReadTail() tells a missing file from a
    // refused one by it.
    errno = error;
    return -1;
  }
  struct stat status;
  const char* untrusted =
      fstat(fd, &status) == 0 ? Untrusted(status, S_IFREG) : std::strerror(errno);
  if (untrusted != nullptr) {
    NoteProblem("%s in %s/%s is refused: it %s", what, path_, name, untrusted);
    close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

StateFolder::Read StateFolder::ReadTail(const char* name, const char* what, char* buffer,
                                        long capacity, long& length, bool& cut) {
  length = 0;
  cut = false;
  if (fd_ < 0) return Read::kRefused;
  const int fd = OpenFile(name, O_RDONLY, what);
  if (fd < 0) return errno == ENOENT ? Read::kMissing : Read::kRefused;
  struct stat status;
  bool read = fstat(fd, &status) == 0;
  if (read && status.st_size > capacity) {
    cut = true;
    // With 1000 bytes and a capacity of 400, reading starts at offset 600, possibly in the middle
    // of a line.
    read = lseek(fd, status.st_size - capacity, SEEK_SET) >= 0;
  }
  const long got = read ? ReadAll(fd, buffer, capacity) : -1;
  if (got < 0)
    NoteProblem("%s in %s/%s could not be read: %s", what, path_, name, std::strerror(errno));
  close(fd);
  if (got < 0) return Read::kRefused;
  length = got;
  return Read::kOk;
}

bool StateFolder::Write(const char* name, const char* what, const char* bytes, long length) {
  if (fd_ < 0) return false;
  WritePolicy policy;
  policy.ownedOnly = true;
  const WriteResult result =
      WriteFileAtomically(fd_, name, reinterpret_cast<const std::uint8_t*>(bytes), length, policy);
  if (result.ok()) return true;
  // EPERM with no file type found is told as another user's file.
  const bool foreign = result.found == 0 && result.error == EPERM;
  NoteProblem("%s was not kept in %s/%s: %s%s", what, path_, name,
              result.found != 0 || foreign ? "it " : "",
              foreign ? "belongs to another user" : DescribeFailure(result));
  return false;
}

bool StateFolder::SetAside(const char* name, const char* newName) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  return renameat(fd_, name, fd_, newName) == 0;
}

bool StateFolder::Lock(const char* name) {
  if (fd_ < 0) return false;
  // A flock held through another descriptor of the same file would block this one forever, so the
  // old lock goes first.
  Unlock();
  lockFd_ = OpenFile(name, O_RDWR | O_CREAT, "the lock file");
  if (lockFd_ < 0) return false;
  while (flock(lockFd_, LOCK_EX) != 0) {
    // A signal only interrupts the wait, which then resumes.
    if (errno == EINTR) continue;
    NoteProblem("%s/%s could not be locked: %s", path_, name, std::strerror(errno));
    Unlock();
    return false;
  }
  return true;
}

void StateFolder::Unlock() {
  // Closing the descriptor releases the lock; the -1 makes a repeated call harmless.
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

void StateFolder::NoteProblem(const char* format, ...) {
  if (problem_[0] != '\0') return;
  char text[sizeof problem_];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // The text is formatted aside first, then copied in its shown form, cut to fit.
  CopyShownText(text, problem_, sizeof problem_);
}

void StateFolder::Report() const {
  if (problem_[0] != '\0') std::fprintf(stderr, "quirnel3: %s\n", problem_);
}

bool KeepingTurnedOff(const char* variable) {
  const char* setting = std::getenv(variable);
  // The match is exact: unset, empty or "OFF" leaves keeping on.
  return setting != nullptr && std::strcmp(setting, "off") == 0;
}
