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

FileStatus ReadRecord(int folder, const char* path, SaveRecord& record) {
  const int fd = OpenRegular(folder, path, O_RDONLY);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileStatus::kNotFound : FileStatus::kUnreadable;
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
