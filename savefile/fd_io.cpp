#include "savefile/fd_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

// The largest file written in place: a save record, with room to spare.
constexpr long kInPlaceLimit = 4096;

WriteResult NotWritten(int error) { return {WriteOutcome::kNotWritten, error, 0}; }

// Holds back the signals that end a program from a terminal or a script while a file is being
// replaced; they arrive once the temporary file has been renamed or removed.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2}) {
      sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// A write of size bytes that the file-size limit would stop partway.
bool PastFileSizeLimit(long size) {
  struct rlimit limit;
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return static_cast<rlim_t>(size) > limit.rlim_cur;
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Creates ".NAME.XXXXXX" in the folder, the X's random; its fd, or -1 with errno.
int MakeTemporary(int folder, const char* name, char (&temporary)[NAME_MAX + 1]) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6] = {};
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
      for (unsigned char& byte : random)
        byte = static_cast<unsigned char>(getpid() + attempt * 7 + byte);
    }
    char suffix[sizeof random + 1] = {};
    for (std::size_t i = 0; i < sizeof random; ++i)
      suffix[i] = kLetters[random[i] % (sizeof kLetters - 1)];
    const int length = std::snprintf(temporary, sizeof temporary, ".%s.%s", name, suffix);
    if (length < 0 || length >= static_cast<int>(sizeof temporary)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const int fd =
        openat(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file the mode (and, where allowed, the owner) of the file it replaces, or for a
// new name the mode an ordinary create would give it.
bool SetModeOfNewFile(int fd, bool replaces_file, const struct stat& old_status) {
  if (!replaces_file) return fchmod(fd, 0666 & ~CurrentUmask()) == 0;
  if (fchown(fd, old_status.st_uid, old_status.st_gid) != 0) {
    // Only a privileged writer may hand a file to another owner; the file is then its writer's.
  }
  return fchmod(fd, old_status.st_mode & 07777) == 0;
}

// Opens the regular file at the name for writing (never through a link); -1 with errno, or with
// `found` set to the type of what holds the name instead.
int OpenRegularForWriting(int folder, const char* name, int flags, mode_t& found) {
  const int fd = openat(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) found = S_IFLNK;
    return -1;
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    found = status.st_mode & S_IFMT;
    close(fd);
    errno = 0;
    return -1;
  }
  return fd;
}

// Puts the old bytes back after a failed in-place write.
bool Restore(int fd, const std::uint8_t* old_bytes, long size) {
  return pwrite(fd, old_bytes, static_cast<std::size_t>(size), 0) == size && fsync(fd) == 0;
}

// Writes the bytes over the start of the file, cuts it to their length and flushes it; 0, or the
// errno of the call that failed (ENOSPC for a write that stopped short without one).
int WriteOver(int fd, const std::uint8_t* bytes, long size, off_t old_size) {
  errno = 0;
  const ssize_t put = pwrite(fd, bytes, static_cast<std::size_t>(size), 0);
  if (put != size) return put < 0 ? errno : ENOSPC;
  if (old_size > size && ftruncate(fd, size) != 0) return errno;
  return fsync(fd) == 0 ? 0 : errno;
}

// Writes the bytes over the file itself, for a folder where no temporary file can be made. The
// file must already hold at least size bytes and the space must be there; a write that still
// fails partway puts the old bytes back.
WriteResult WriteInPlace(int folder, const char* name, const std::uint8_t* bytes, long size) {
  mode_t found = 0;
  if (size > kInPlaceLimit) return NotWritten(EFBIG);
  const int fd = OpenRegularForWriting(folder, name, O_RDWR, found);
  if (fd < 0) return {WriteOutcome::kNotWritten, errno, found};
  struct stat status;
  std::uint8_t old_bytes[kInPlaceLimit];
  WriteResult result;
  if (fstat(fd, &status) != 0) {
    result = NotWritten(errno);
  } else if (status.st_size < size) {
    result = NotWritten(ENOSPC);  // the file would have to grow in a folder that takes nothing new
  } else if (fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP) {
    result = NotWritten(errno);
  } else if (pread(fd, old_bytes, static_cast<std::size_t>(size), 0) != size) {
    result = NotWritten(errno != 0 ? errno : EIO);
  } else {
    const int error = WriteOver(fd, bytes, size, status.st_size);
    if (error != 0) {
      const bool restored = Restore(fd, old_bytes, size);
      result = {restored ? WriteOutcome::kNotWritten : WriteOutcome::kDamaged, error, 0};
    }
  }
  if (close(fd) != 0 && result.ok()) result = NotWritten(errno);
  return result;
}

// The temporary file could not be made because of the folder (no right to add a file to it), not
// because of the file system as a whole.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

WriteResult WriteThroughTemporary(int folder, const char* name, const std::uint8_t* bytes,
                                  long size, bool replaces_file, const struct stat& old_status,
                                  WritePolicy policy) {
  char temporary[NAME_MAX + 1];
  const int fd = MakeTemporary(folder, name, temporary);
  if (fd < 0) {
    const int error = errno;
    if (replaces_file && policy.inPlaceAllowed && FolderRefusesNewFiles(error)) {
      return WriteInPlace(folder, name, bytes, size);
    }
    return NotWritten(error);
  }
  int error = 0;
  if (!SetModeOfNewFile(fd, replaces_file, old_status) || !WriteAll(fd, bytes, size) ||
      fsync(fd) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && renameat(folder, temporary, folder, name) != 0) error = errno;
  if (error != 0) {
    unlinkat(folder, temporary, 0);
    return NotWritten(error);
  }
  fsync(folder);  // the rename itself to disk; a folder that cannot be flushed is left as it is
  return {};
}

// The name is prefix and six letters or digits.
bool NamesTemporary(const char* name, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (std::strncmp(name, prefix, length) != 0) return false;
  const char* suffix = name + length;
  for (int i = 0; i < 6; ++i) {
    const unsigned char c = static_cast<unsigned char>(suffix[i]);
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return suffix[6] == '\0';
}

// The entry is the user's and was last changed before the cut-off time.
bool OwnAndOlder(const struct stat& status, time_t cutOff) {
  return status.st_uid == geteuid() && status.st_mtime < cutOff;
}

// What the entry of the folder is, for the sweep: a regular file, an empty folder, or else.
enum class EntryKind { kFile, kEmptyFolder, kOther };
EntryKind KindOf(int folder, const char* name) {
  struct stat status;
  if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::kOther;
  if (S_ISREG(status.st_mode)) return EntryKind::kFile;
  if (!S_ISDIR(status.st_mode)) return EntryKind::kOther;
  const int fd = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return EntryKind::kOther;
  DIR* entries = fdopendir(fd);
  if (entries == nullptr) {
    close(fd);
    return EntryKind::kOther;
  }
  EntryKind kind = EntryKind::kEmptyFolder;
  while (const struct dirent* entry = readdir(entries)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      kind = EntryKind::kOther;
  }
  closedir(entries);
  return kind;
}

// Removes the folder `name` of the parent when it holds only regular files and empty folders,
// with them; false, with nothing removed, when it holds anything else or cannot be read.
bool RemoveFolderOfFiles(int parent, const char* name) {
  const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // A running program that holds the folder under a lock is still using it, however old it is.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    close(fd);
    return false;
  }
  bool removable = true;
  for (int pass = 0; pass < 2 && removable; ++pass) {
    rewinddir(folder);
    while (const struct dirent* entry = readdir(folder)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      const EntryKind kind = KindOf(fd, entry->d_name);
      if (pass == 0) {
        if (kind == EntryKind::kOther) removable = false;
      } else if (unlinkat(fd, entry->d_name, kind == EntryKind::kFile ? 0 : AT_REMOVEDIR) != 0) {
        removable = false;
      }
    }
  }
  closedir(folder);
  return removable && unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

}  // namespace

int RemoveStaleTemporaries(int folder, const char* prefix, long olderThanSeconds) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  DIR* entries = fdopendir(fd);
  if (entries == nullptr) {
    close(fd);
    return 0;
  }
  const time_t cutOff = std::time(nullptr) - olderThanSeconds;
  int removed = 0;
  while (const struct dirent* entry = readdir(entries)) {
    if (!NamesTemporary(entry->d_name, prefix)) continue;
    struct stat status;
    if (fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!OwnAndOlder(status, cutOff)) continue;
    if (S_ISREG(status.st_mode)   ? unlinkat(fd, entry->d_name, 0) == 0
        : S_ISDIR(status.st_mode) ? RemoveFolderOfFiles(fd, entry->d_name)
                                  : false) {
      ++removed;
    }
  }
  closedir(entries);
  return removed;
}

long ReadAll(int fd, void* buffer, long size) {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  long done = 0;
  while (done < size) {
    const ssize_t got = read(fd, bytes + done, static_cast<std::size_t>(size - done));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += got;
  }
  return done;
}

bool WriteAll(int fd, const void* buffer, long size) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  long done = 0;
  while (done < size) {
    const ssize_t put = write(fd, bytes + done, static_cast<std::size_t>(size - done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += put;
  }
  return true;
}

WriteResult WriteFileAtomically(int folder, const char* name, const std::uint8_t* bytes, long size,
                                WritePolicy policy) {
  struct stat old_status;
  const bool replaces_file = fstatat(folder, name, &old_status, AT_SYMLINK_NOFOLLOW) == 0;
  if (!replaces_file && errno != ENOENT) return NotWritten(errno);
  if (replaces_file) {
    if (!S_ISREG(old_status.st_mode))
      return {WriteOutcome::kNotWritten, 0, old_status.st_mode & S_IFMT};
    if (policy.ownedOnly && old_status.st_uid != geteuid()) return NotWritten(EPERM);
    // A rename would otherwise slip past a file protected against writing.
    mode_t found = 0;
    const int fd = OpenRegularForWriting(folder, name, O_WRONLY, found);
    if (fd < 0) return {WriteOutcome::kNotWritten, errno, found};
    close(fd);
  }
  if (PastFileSizeLimit(size)) return NotWritten(EFBIG);
  const StopSignalsHeld held;
  return WriteThroughTemporary(folder, name, bytes, size, replaces_file, old_status, policy);
}

const char* DescribeFileType(mode_t type) {
  switch (type & S_IFMT) {
    case S_IFLNK: return "is a symbolic link";
    case S_IFDIR: return "is a folder";
    case S_IFIFO: return "is a named pipe";
    case S_IFSOCK: return "is a socket";
    case S_IFCHR:
    case S_IFBLK: return "is a device";
    case S_IFREG: return "is a regular file";
    default: return "is not a regular file";
  }
}

const char* DescribeFailure(const WriteResult& result) {
  if (result.found != 0) return DescribeFileType(result.found);
  return std::strerror(result.error != 0 ? result.error : EIO);
}
