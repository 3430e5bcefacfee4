#include "savefile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "savefile/fd_io.h"

namespace {

// Opens the regular file at path, never through a link at its last part; -1 when there is none
// or something else holds the name. O_NONBLOCK keeps a named pipe from stalling the open.
int OpenRegular(int folder, const char* path, int flags) {
  // A device is not even opened (opening one may act, as a tape's rewinds); the check after the
  // open holds against a swap in between.
  struct stat found;
  if (fstatat(folder, path, &found, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(found.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = openat(folder, path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

FileStatus ReadRecord(int folder, const char* path, SaveRecord& record,
                      FileIdentity* identity = nullptr) {
  const int fd = OpenRegular(folder, path, O_RDONLY);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileStatus::kNotFound : FileStatus::kUnreadable;
  }
  struct stat status;
  if (identity != nullptr) {
    if (fstat(fd, &status) != 0) {
      close(fd);
      return FileStatus::kUnreadable;
    }
    *identity = FileIdentity{status.st_dev, status.st_ino, status.st_size};
  }
  SaveRecord read_record;
  const long got = ReadAll(fd, read_record.bytes, kSaveRecordSize);
  std::uint8_t past_end;
  const long more = got == kSaveRecordSize ? ReadAll(fd, &past_end, 1) : 0;
  close(fd);
  if (got != kSaveRecordSize || more < 0) return FileStatus::kUnreadable;
  if (more > 0) return FileStatus::kTooLong;
  record = read_record;
  return FileStatus::kOk;
}

}  // namespace

FileStatus ReadSaveFile(const SaveFileName& name, SaveRecord& record) {
  if (!NamesAFile(name.view())) return FileStatus::kNotFound;
  return ReadRecord(AT_FDCWD, SystemNameOf(name).chars, record);
}

FileStatus ReadSaveFile(const SaveFileName& name, SaveRecord& record, FileIdentity& identity) {
  if (!NamesAFile(name.view())) return FileStatus::kNotFound;
  return ReadRecord(AT_FDCWD, SystemNameOf(name).chars, record, &identity);
}

FileAtName LookAgain(const SaveFileName& name, const FileIdentity& identity,
                     const SaveRecord& record, mode_t& found) {
  found = S_IFREG;
  if (!NamesAFile(name.view())) return FileAtName::kRemoved;
  const SystemName systemName = SystemNameOf(name);
  const char* path = systemName.chars;
  struct stat status;
  if (fstatat(AT_FDCWD, path, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? FileAtName::kRemoved : FileAtName::kUnreadable;
  }
  found = status.st_mode & S_IFMT;
  if (!S_ISREG(status.st_mode) || status.st_dev != identity.device ||
      status.st_ino != identity.inode) {
    return FileAtName::kOther;
  }
  if (status.st_size != identity.size) return FileAtName::kChanged;
  // The bytes are read through the file checked: it must still be the same one once open.
  const int fd = OpenRegular(AT_FDCWD, path, O_RDONLY);
  if (fd < 0) return FileAtName::kUnreadable;
  SaveRecord now;
  const bool same = fstat(fd, &status) == 0 && status.st_dev == identity.device &&
                    status.st_ino == identity.inode;
  const long got = same ? ReadAll(fd, now.bytes, kSaveRecordSize) : 0;
  std::uint8_t past_end;
  const long more = got == kSaveRecordSize ? ReadAll(fd, &past_end, 1) : 0;
  close(fd);
  if (!same) return FileAtName::kOther;
  if (got < 0 || more < 0) return FileAtName::kUnreadable;
  if (got != kSaveRecordSize || more > 0 ||
      std::memcmp(now.bytes, record.bytes, kSaveRecordSize) != 0) {
    return FileAtName::kChanged;
  }
  return FileAtName::kSame;
}

FileStatus ReadSaveFileAt(const char* path, SaveRecord& record) {
  return ReadRecord(AT_FDCWD, path, record);
}

FileStatus WriteSaveFile(const SaveFileName& name, const SaveRecord& record) {
  if (!NamesAFile(name.view())) return FileStatus::kNotWritten;
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return FileStatus::kNotWritten;
  WritePolicy policy;
  policy.inPlaceAllowed = true;
  const WriteResult result =
      WriteFileAtomically(folder, SystemNameOf(name).chars, record.bytes, kSaveRecordSize, policy);
  close(folder);
  switch (result.outcome) {
    case WriteOutcome::kWritten: return FileStatus::kOk;
    case WriteOutcome::kDamaged: return FileStatus::kDamaged;
    default: return FileStatus::kNotWritten;
  }
}

bool FileOpensForReadWrite(const SaveFileName& name) {
  if (!NamesAFile(name.view())) return false;
  const int fd = OpenRegular(AT_FDCWD, SystemNameOf(name).chars, O_RDWR);
  if (fd < 0) return false;
  close(fd);
  return true;
}
