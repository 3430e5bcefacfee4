#include "calc/state_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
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

// A temporary file of an atomic write in the folder older than this cannot belong to a write
// going on: a write takes its file from creation to rename in well under a second.
constexpr long kStaleTemporarySeconds = 3600;

// The names tried for a file set aside: "base", "base.2" ... "base.N".
constexpr int kSetAsideNames = 1000;

// The title-screen line of a problem with a file, by what the file holds.
const char* TitleLineOf(const char* what) {
  if (std::strcmp(what, "the line history") == 0)
    return "THE LINE HISTORY IS NOT KEPT (SEE AFTER THE SESSION)";
  if (std::strcmp(what, "the kept session") == 0)
    return "THE KEPT SESSION CANNOT BE USED (SEE AFTER THE SESSION)";
  return nullptr;
}

// Renames from to to in the folder, never over a file at to (EEXIST then).
bool RenameNoReplace(int folder, const char* from, const char* to) {
  if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a link made where no file is, then the old name removed.
  if (linkat(folder, from, folder, to, 0) != 0) return false;
  return unlinkat(folder, from, 0) == 0;
}

long MillisecondsSince(const struct timespec& start) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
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
    if (home == nullptr || home[0] != '/') {
      if (home == nullptr) {
        NoteProblem(kNothingKept, "nothing is kept for the next session: HOME is unset");
      } else if (home[0] == '\0') {
        NoteProblem(kNothingKept, "nothing is kept for the next session: HOME is empty");
      } else {
        NoteProblem(kNothingKept,
                    "nothing is kept for the next session: HOME is not an absolute path: %s", home);
      }
      return false;
    }
    length = std::snprintf(path_, sizeof path_, "%s/.local/state/quirnel3", home);
  }
  if (length > 0 && static_cast<std::size_t>(length) < sizeof path_) return true;
  NoteProblem(kNothingKept,
              "nothing is kept for the next session: the state folder's path is "
              "too long");
  return false;
}

bool StateFolder::Refuse(const char* reason) {
  NoteProblem(kNothingKept, "nothing is kept in %s: it %s", path_, reason);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  return false;
}

bool StateFolder::Open(bool make) {
  if (fd_ >= 0) return true;
  if (!ChoosePath()) return false;
  struct stat found;
  if (!make && lstat(path_, &found) != 0 && errno == ENOENT) return false;
  if (!MakeParentsOf(path_) || (mkdir(path_, 0700) != 0 && errno != EEXIST)) {
    NoteProblem(kNothingKept, "nothing is kept in %s: %s", path_, std::strerror(errno));
    return false;
  }
  fd_ = open(path_, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    struct stat status;
    if (lstat(path_, &status) == 0 && !S_ISDIR(status.st_mode))
      return Refuse(DescribeFileType(status.st_mode));
    NoteProblem(kNothingKept, "nothing is kept in %s: %s", path_, std::strerror(error));
    return false;
  }
  struct stat status;
  if (fstat(fd_, &status) != 0) return Refuse(std::strerror(errno));
  const char* untrusted = Untrusted(status, S_IFDIR);
  if (untrusted != nullptr) return Refuse(untrusted);
  if (!swept_) {
    swept_ = true;
    for (const char* kept : {".session.", ".history."})
      RemoveStaleTemporaries(fd_, kept, kStaleTemporarySeconds);
  }
  return true;
}

int StateFolder::OpenFile(const char* name, int flags, const char* what) {
  const int fd = openat(fd_, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == ENOENT && (flags & O_CREAT) == 0) return -1;
    const int error = errno;
    struct stat status;
    const bool other =
        fstatat(fd_, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode);
    if (other) {
      NoteProblem(TitleLineOf(what), "%s in %s/%s is refused: it %s", what, path_, name,
                  DescribeFileType(status.st_mode));
    } else {
      NoteProblem(TitleLineOf(what), "%s in %s/%s cannot be opened: %s", what, path_, name,
                  std::strerror(error));
    }
    errno = error;
    return -1;
  }
  struct stat status;
  const char* untrusted =
      fstat(fd, &status) == 0 ? Untrusted(status, S_IFREG) : std::strerror(errno);
  if (untrusted != nullptr) {
    NoteProblem(TitleLineOf(what), "%s in %s/%s is refused: it %s", what, path_, name, untrusted);
    close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

StateFolder::Read StateFolder::ReadTail(const char* name, const char* what, char* buffer,
                                        long capacity, long& length, bool& cut,
                                        FileIdentity* identity) {
  length = 0;
  cut = false;
  if (fd_ < 0) return Read::kRefused;
  const int fd = OpenFile(name, O_RDONLY, what);
  if (fd < 0) return errno == ENOENT ? Read::kMissing : Read::kRefused;
  struct stat status;
  bool read = fstat(fd, &status) == 0;
  if (read && identity != nullptr) *identity = {status.st_dev, status.st_ino, status.st_size};
  if (read && status.st_size > capacity) {
    cut = true;
    read = lseek(fd, status.st_size - capacity, SEEK_SET) >= 0;
  }
  const long got = read ? ReadAll(fd, buffer, capacity) : -1;
  if (got < 0) {
    NoteProblem(TitleLineOf(what), "%s in %s/%s could not be read: %s", what, path_, name,
                std::strerror(errno));
  }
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
  const bool foreign = result.found == 0 && result.error == EPERM;
  NoteProblem(nullptr, "%s was not kept in %s/%s: %s%s", what, path_, name,
              result.found != 0 || foreign ? "it " : "",
              foreign ? "belongs to another user" : DescribeFailure(result));
  return false;
}

StateFolder::SetAsideResult StateFolder::SetAside(const char* name, const FileIdentity& read,
                                                  const char* base,
                                                  char (&setAsideAs)[NAME_MAX + 1]) {
  if (fd_ < 0) {
    errno = EBADF;
    return SetAsideResult::kFailed;
  }
  for (int number = 1; number <= kSetAsideNames; ++number) {
    const int length = number == 1
                           ? std::snprintf(setAsideAs, sizeof setAsideAs, "%s", base)
                           : std::snprintf(setAsideAs, sizeof setAsideAs, "%s.%d", base, number);
    if (length < 0 || length >= static_cast<int>(sizeof setAsideAs)) {
      errno = ENAMETOOLONG;
      return SetAsideResult::kFailed;
    }
    if (!RenameNoReplace(fd_, name, setAsideAs)) {
      if (errno == EEXIST) continue;
      return SetAsideResult::kFailed;
    }
    struct stat moved;
    if (fstatat(fd_, setAsideAs, &moved, AT_SYMLINK_NOFOLLOW) == 0 && moved.st_dev == read.device &&
        moved.st_ino == read.inode) {
      return SetAsideResult::kSetAside;
    }
    // Another file came to the name since it was read: it goes back, unless yet another has
    // come meanwhile, when it stays under the name it has now.
    if (!RenameNoReplace(fd_, setAsideAs, name)) return SetAsideResult::kSetAside;
    return SetAsideResult::kReplaced;
  }
  errno = EEXIST;
  return SetAsideResult::kFailed;
}

StateFolder::LockResult StateFolder::Lock(const char* name) {
  if (fd_ < 0) return LockResult::kFailed;
  Unlock();
  lockFd_ = OpenFile(name, O_RDWR | O_CREAT, "the lock file");
  if (lockFd_ < 0) return LockResult::kFailed;
  struct timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      NoteProblem(nullptr, "%s/%s could not be locked: %s", path_, name, std::strerror(errno));
      Unlock();
      return LockResult::kFailed;
    }
    if (MillisecondsSince(start) >= kLockWaitMilliseconds) {
      Unlock();
      return LockResult::kHeld;
    }
    const struct timespec pause = {0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
  return LockResult::kLocked;
}

void StateFolder::Unlock() {
  // Closing the descriptor releases the lock; the -1 makes a repeated call harmless.
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

void StateFolder::NoteProblem(const char* titleLine, const char* format, ...) {
  char text[kProblemSize];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  char shown[kProblemSize];
  CopyShownText(text, shown, sizeof shown);
  for (int i = 0; i < problemCount_; ++i) {
    if (std::strcmp(problems_[i], shown) == 0) return;
  }
  if (problemCount_ == kProblems) return;
  std::memcpy(problems_[problemCount_++], shown, sizeof shown);
  if (titleLine == nullptr) return;
  const std::string_view line = titleLine;
  const std::string_view notes = titleNotes();
  for (std::size_t at = 0; at < notes.size();) {
    const std::size_t end = std::min(notes.find('\n', at), notes.size());
    if (notes.substr(at, end - at) == line) return;
    at = end + 1;
  }
  if (titleNotesLength_ + line.size() + 1 > sizeof titleNotes_) return;
  if (titleNotesLength_ > 0) titleNotes_[titleNotesLength_++] = '\n';
  std::memcpy(titleNotes_ + titleNotesLength_, line.data(), line.size());
  titleNotesLength_ += line.size();
}

void StateFolder::Report() const {
  for (int i = 0; i < problemCount_; ++i) std::fprintf(stderr, "quirnel3: %s\n", problems_[i]);
}

bool KeepingTurnedOff(const char* variable) {
  const char* setting = std::getenv(variable);
  // The match is exact: unset, empty or "OFF" leaves keeping on.
  return setting != nullptr && std::strcmp(setting, "off") == 0;
}
