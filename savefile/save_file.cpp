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

FileStatus ReadSaveFile(const SaveName& name, SaveRecord& record) {
  return ReadRecord(AT_FDCWD, name.c_str(), record);
}

FileStatus ReadSaveFile(const SaveName& name, SaveRecord& record, FileIdentity& identity) {
  return ReadRecord(AT_FDCWD, name.c_str(), record, &identity);
}

FileAtName LookAgain(const SaveName& name, const FileIdentity& identity, const SaveRecord& record,
                     mode_t& found) {
  found = S_IFREG;
  const char* path = name.c_str();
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

FileStatus WriteSaveFile(const SaveName& name, const SaveRecord& record) {
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return FileStatus::kNotWritten;
  WritePolicy policy;
  policy.inPlaceAllowed = true;
  const WriteResult result =
      WriteFileAtomically(folder, name.c_str(), record.bytes, kSaveRecordSize, policy);
  close(folder);
  switch (result.outcome) {
    case WriteOutcome::kWritten: return FileStatus::kOk;
    case WriteOutcome::kDamaged: return FileStatus::kDamaged;
    default: return FileStatus::kNotWritten;
  }
}

bool FileOpensForReadWrite(const SaveName& name) {
  const int fd = OpenRegular(AT_FDCWD, name.c_str(), O_RDWR);
  if (fd < 0) return false;
  close(fd);
  return true;
}
