// Reading and writing save files. A file is open only inside one call. A write never damages the
// file it replaces: the record goes to a temporary file beside it, is flushed to disk and renamed
// over the old name in one step. Only in a folder that takes no new file is a writable file
// written in place instead.
#include <dirent.h>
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

// The file name as the system calls take it, ended by a NUL byte.
struct SystemName {
  char chars[SaveFileName::kCapacity + 1];
};
SystemName SystemNameOf(const SaveFileName& name) {
  SystemName result{};
  std::memcpy(result.chars, name.chars, name.length);
  return result;
}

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
void ResolveTarget(const char* path, char (&target)[PATH_MAX]) {
  struct stat link_status;
  if (lstat(path, &link_status) == 0 && S_ISLNK(link_status.st_mode) && realpath(path, target) != nullptr) {
    return;
  }
  std::snprintf(target, sizeof target, "%s", path);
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

// Save files live in the current folder and nowhere else: a name holding a '/' (which would lead
// into another folder) or a NUL byte (which would cut it short to the name of another file)
// names no file at all.
bool NamesAFile(const SaveFileName& name) {
  const std::string_view text = name.view();
  return text.find('\0') == std::string_view::npos && text.find('/') == std::string_view::npos;
}

bool SameIgnoringAsciiCase(std::string_view a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (y == 0) return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(x) != lower(y)) return false;
  }
  return b[i] == '\0';
}

// Writes the bytes over the file itself, for a folder where no temporary file can be made: one
// write of the whole record, the file cut to its length, then flushed. Only an existing plain
// file that opens for writing is written.
bool WriteInPlace(const char* target, const std::uint8_t* bytes, long size) {
  const int fd = open(target, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  const bool written = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                       WriteFully(fd, bytes, size) && ftruncate(fd, size) == 0 && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  return written && closed;
}

// The temporary file could not be made because of the folder (no right to add a file to it), not
// because of the file system as a whole.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

}  // namespace

FileStatus ReadSaveFile(const SaveFileName& name, SaveRecord& record) {
  if (!NamesAFile(name)) return FileStatus::kNotFound;
  return ReadSaveFileAt(SystemNameOf(name).chars, record);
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
  const bool written = WriteFileAtomically(SystemNameOf(name).chars, record.bytes, kSaveRecordSize);
  return written ? FileStatus::kOk : FileStatus::kNotWritten;
}

bool WriteFileAtomically(const char* path, const std::uint8_t* bytes, long size) {
  char target[PATH_MAX];
  ResolveTarget(path, target);

  // Only a plain file is replaced, and only one that could have been written in place: a rename
  // would otherwise slip past a file protected against writing.
  struct stat old_status;
  const bool replaces_file = stat(target, &old_status) == 0;
  if (replaces_file && (!S_ISREG(old_status.st_mode) || !OpensForWriting(target))) return false;

  char temporary[PATH_MAX + 16];
  MakeTemporaryTemplate(target, temporary);
  const int fd = mkostemp(temporary, O_CLOEXEC);
  if (fd < 0) {
    return replaces_file && FolderRefusesNewFiles(errno) && WriteInPlace(target, bytes, size);
  }

  const bool written = SetModeOfNewFile(fd, replaces_file, old_status) && WriteFully(fd, bytes, size) &&
                       fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temporary, target) != 0) {
    unlink(temporary);
    return false;
  }
  SyncFolderOf(target);
  return true;
}

bool FileOpensForReadWrite(const SaveFileName& name) {
  if (!NamesAFile(name)) return false;
  const int fd = open(SystemNameOf(name).chars, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

SaveFileName FindSaveFile(const SaveFileName& formed) {
  struct stat status;
  if (!NamesAFile(formed) || lstat(SystemNameOf(formed).chars, &status) == 0 || errno != ENOENT) return formed;
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return formed;
  SaveFileName found = formed;
  int matches = 0;
  alignas(dirent64) char entries[8192];
  for (;;) {
    const ssize_t got = getdents64(folder, entries, sizeof entries);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      if (!SameIgnoringAsciiCase(formed.view(), entry->d_name)) continue;
      if (++matches == 1) std::memcpy(found.chars, entry->d_name, static_cast<std::size_t>(formed.length));
    }
  }
  close(folder);
  return matches == 1 ? found : formed;
}
