// The faults of an in-place write, made by standing in for the system calls that it makes: the
// folder refuses the temporary file (as a folder the user may not add to does, which root's
// rights would otherwise pass), and the write over the file stops partway (as on a full disk),
// and then the putting back of the old bytes fails too. This file is a test program of its own,
// so that no other test meets these stand-ins.
#undef _FORTIFY_SOURCE  // the checked openat of the C library is an inline function

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "savefile/save_file.h"
#include "test_names.h"

namespace {

struct Faults {
  bool refuseNewFiles = false;  // every open that would create a file fails with EACCES
  int writesBeforeShort = -1;   // pwrite calls that pass before one writes only half; -1: none
  bool failAfterShort = false;  // every pwrite after the short one fails with EIO
  bool shortDone = false;
};
Faults faults;

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
  using Real = int (*)(int, const char*, int, ...);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "openat"));
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    if (faults.refuseNewFiles) {
      errno = EACCES;
      return -1;
    }
  }
  return real(folder, path, flags, mode);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  using Real = ssize_t (*)(int, const void*, size_t, off_t);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "pwrite"));
  if (faults.shortDone && faults.failAfterShort) {
    errno = EIO;
    return -1;
  }
  if (faults.writesBeforeShort == 0) {
    faults.shortDone = true;
    faults.writesBeforeShort = -1;
    return real(fd, bytes, size / 2, offset);
  }
  if (faults.writesBeforeShort > 0) --faults.writesBeforeShort;
  return real(fd, bytes, size, offset);
}

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class InPlaceFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/qx-in-place-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    previous_ = fs::current_path();
    fs::current_path(folder_);
    for (int i = 0; i < kSaveRecordSize; ++i) old_.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    std::ofstream(kName, std::ios::binary)
        .write(reinterpret_cast<const char*>(old_.data()), static_cast<long>(old_.size()));
    for (std::uint8_t& byte : record_.bytes) byte = 0xA5;
    faults = Faults{};
    faults.refuseNewFiles = true;
  }
  void TearDown() override {
    faults = Faults{};
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  FileStatus Save() { return WriteSaveFile(TestName("P"), record_); }
  std::vector<std::uint8_t> Written() const {
    return {std::begin(record_.bytes), std::end(record_.bytes)};
  }

  static constexpr const char* kName = "P.QXF";
  fs::path folder_, previous_;
  std::vector<std::uint8_t> old_;
  SaveRecord record_{};
};

TEST_F(InPlaceFaults, AWholeWriteReplacesTheBytes) {
  EXPECT_EQ(Save(), FileStatus::kOk);
  EXPECT_EQ(FileBytes(kName), Written());
}

TEST_F(InPlaceFaults, AWriteThatStopsPartwayPutsTheOldBytesBack) {
  faults.writesBeforeShort = 0;
  EXPECT_EQ(Save(), FileStatus::kNotWritten);
  EXPECT_TRUE(faults.shortDone) << "the write over the file was not the one cut short";
  EXPECT_EQ(FileBytes(kName), old_);
}

TEST_F(InPlaceFaults, AFileThatCannotBePutBackIsSaidToBeDamaged) {
  faults.writesBeforeShort = 0;
  faults.failAfterShort = true;
  EXPECT_EQ(Save(), FileStatus::kDamaged);
  EXPECT_NE(FileBytes(kName), old_);
}

}  // namespace
