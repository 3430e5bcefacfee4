// Reading and writing save files. A file is open only inside one call. A write never damages the
// file it replaces: the record goes to a temporary file beside it, is flushed to disk and renamed
// over the old name in one step.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "savefile/save_record.h"

namespace {

// Reads up to size bytes; the count read, or -1 on a read error.
long ReadFully(int fd, std::uint8_t* buffer, long size) {
  long done = 0;
  while (done < size) {
    const ssize_t got = read(fd, buffer + done, static_cast<std::size_t>(size - done));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += got;
  }
  return done;
}

bool WriteFully(int fd, const std::uint8_t* buffer, long size) {
  long done = 0;
  while (done < size) {
    const ssize_t put = write(fd, buffer + done, static_cast<std::size_t>(size - done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += put;
  }
  return true;
}

// The path a write really replaces: a symbolic link is followed, so that a linked save file is
// updated where it lies rather than the link being replaced by a plain file.
void ResolveTarget(const SaveFileName& name, char (&target)[PATH_MAX]) {
  struct stat link_status;
  if (lstat(name.chars, &link_status) == 0 && S_ISLNK(link_status.st_mode) &&
      realpath(name.chars, target) != nullptr) {
    return;
  }
  std::snprintf(target, sizeof target, "%s", name.chars);
}

// The temporary file's name template: ".NAME.XXXXXX" in the folder of the target.
void MakeTemporaryTemplate(const char* target, char (&temporary)[PATH_MAX + 16]) {
  const char* slash = std::strrchr(target, '/');
  const int folder_length = slash == nullptr ? 0 : static_cast<int>(slash - target + 1);
  std::snprintf(temporary, sizeof temporary, "%.*s.%s.XXXXXX", folder_length, target,
                target + folder_length);
}

// The file creation mask of the process (reading it means setting it back at once).
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Flushes the folder entry of a rename to disk; a folder that cannot be opened is left as it is.
void SyncFolderOf(const char* target) {
  char folder[PATH_MAX];
  const char* slash = std::strrchr(target, '/');
  if (slash == nullptr) {
    std::snprintf(folder, sizeof folder, ".");
  } else {
    std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(slash - target + 1), target);
  }
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Gives the new file the permissions (and, where allowed, the owner) of the file it replaces,
// or for a new name the mode an ordinary create would give it.
bool SetModeOfNewFile(int fd, bool replaces_file, const struct stat& old_status) {
  if (!replaces_file) return fchmod(fd, 0666 & ~CurrentUmask()) == 0;
  if (fchown(fd, old_status.st_uid, old_status.st_gid) != 0) {
    // Only a privileged writer may hand a file to another owner; the file is then its writer's.
  }
  return fchmod(fd, old_status.st_mode & 07777) == 0;
}

bool OpensForWriting(const char* path) {
  const int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool WriteRecordTo(int fd, const SaveRecord& record) {
  return WriteFully(fd, record.bytes, kSaveRecordSize) && fsync(fd) == 0;
}

// A file name cannot hold a NUL byte: a typed name with one inside names no file at all, rather
// than the file named by the part before it.
bool NamesAFile(const SaveFileName& name) {
  return std::memchr(name.chars, '\0', static_cast<std::size_t>(name.length)) == nullptr;
}

}  // namespace

FileStatus ReadSaveFile(const SaveFileName& name, SaveRecord& record) {
  if (!NamesAFile(name)) return FileStatus::kNotFound;
  return ReadSaveFileAt(name.chars, record);
}

FileStatus ReadSaveFileAt(const char* path, SaveRecord& record) {
  // O_NONBLOCK keeps a named pipe under the name from stalling the open; it is refused below.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileStatus::kNotFound : FileStatus::kUnreadable;
  }
  struct stat status;
  SaveRecord read_record;
  long got = -1;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    got = ReadFully(fd, read_record.bytes, kSaveRecordSize);
  }
  close(fd);
  if (got != kSaveRecordSize) return FileStatus::kUnreadable;
  record = read_record;
  return FileStatus::kOk;
}

FileStatus WriteSaveFile(const SaveFileName& name, const SaveRecord& record) {
  if (!NamesAFile(name)) return FileStatus::kNotWritten;
  char target[PATH_MAX];
  ResolveTarget(name, target);

  // Only a plain file is replaced, and only one that could have been written in place: a rename
  // would otherwise slip past a file protected against writing.
  struct stat old_status;
  const bool replaces_file = stat(target, &old_status) == 0;
  if (replaces_file && (!S_ISREG(old_status.st_mode) || !OpensForWriting(target))) {
    return FileStatus::kNotWritten;
  }

  char temporary[PATH_MAX + 16];
  MakeTemporaryTemplate(target, temporary);
  const int fd = mkostemp(temporary, O_CLOEXEC);
  if (fd < 0) return FileStatus::kNotWritten;

  const bool written = SetModeOfNewFile(fd, replaces_file, old_status) && WriteRecordTo(fd, record);
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temporary, target) != 0) {
    unlink(temporary);
    return FileStatus::kNotWritten;
  }
  SyncFolderOf(target);
  return FileStatus::kOk;
}

bool FileOpensForReadWrite(const SaveFileName& name) {
  if (!NamesAFile(name)) return false;
  const int fd = open(name.chars, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}
