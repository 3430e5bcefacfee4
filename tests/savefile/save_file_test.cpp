// Save files on disk: reading, the atomic write and the read-write test, in a scratch folder that
// is the working directory of each test (file names are used relative to it).
#include "savefile/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "test_names.h"

namespace fs = std::filesystem;

namespace {

SaveRecord RandomRecord(unsigned seed) {
  std::mt19937 random(seed);
  SaveRecord record;
  for (std::uint8_t& byte : record.bytes) byte = static_cast<std::uint8_t>(random());
  return record;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> BytesOf(const SaveRecord& record) {
  return std::vector<std::uint8_t>(record.bytes, record.bytes + kSaveRecordSize);
}

std::vector<std::uint8_t> PatternBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

bool RecordsEqual(const SaveRecord& a, const SaveRecord& b) {
  return std::memcmp(a.bytes, b.bytes, kSaveRecordSize) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Sets or clears the immutable attribute, which binds the superuser too; false where the file
// system or the privileges do not allow it.
bool SetImmutable(const std::string& path, bool immutable) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(fd);
  return done;
}

class SaveFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    char folder_template[] = "/tmp/savefile_test.XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    scratch_ = folder_template;
    ASSERT_NE(getcwd(previous_folder_, sizeof previous_folder_), nullptr);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
    previous_umask_ = umask(022);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(scratch_.c_str()), 0);  // a test may have gone into a folder of the scratch
    for (const std::string& path : immutable_paths_) SetImmutable(path, false);
    umask(previous_umask_);
    ASSERT_EQ(chdir(previous_folder_), 0);
    for (const auto& entry : fs::recursive_directory_iterator(scratch_)) {
      if (entry.is_symlink()) continue;
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(scratch_);
  }

  // Every entry of the scratch folder, so that a test sees a temporary file left behind.
  std::vector<std::string> FolderEntries(const std::string& folder = ".") const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string scratch_;
  char previous_folder_[PATH_MAX];
  // Protects a file or folder against writing: by its permission bits for an ordinary user, by
  // the immutable attribute for the superuser, whom permission bits do not bind. False when
  // neither way is open here.
  bool ProtectAgainstWriting(const std::string& path) {
    if (geteuid() != 0) {
      fs::permissions(path, fs::is_directory(path) ? static_cast<fs::perms>(0555)
                                                   : static_cast<fs::perms>(0444));
      return true;
    }
    if (!SetImmutable(path, true)) return false;
    immutable_paths_.push_back(path);
    return true;
  }

  mode_t previous_umask_ = 0;
  std::vector<std::string> immutable_paths_;
};

using Names = std::vector<std::string>;

TEST_F(SaveFileOnDisk, WriteThenReadGivesBackEveryByte) {
  const SaveRecord written = RandomRecord(1);
  const SaveName name = TestName("PROG");
  ASSERT_EQ(WriteSaveFile(name, written), FileStatus::kOk);

  EXPECT_EQ(FileBytes("PROG.QXF"), BytesOf(written));
  EXPECT_EQ(FolderEntries(), Names{"PROG.QXF"}) << "no temporary file is left behind";
  SaveRecord read = RandomRecord(2);
  ASSERT_EQ(ReadSaveFile(name, read), FileStatus::kOk);
  EXPECT_TRUE(RecordsEqual(read, written));
}

TEST_F(SaveFileOnDisk, ALongerFileIsNotRead) {
  for (const std::size_t size : {std::size_t{kSaveRecordSize + 1}, std::size_t{3000}}) {
    WriteBytes("LONG.QXF", PatternBytes(size));
    SaveRecord record = RandomRecord(4);
    const SaveRecord before = record;
    EXPECT_EQ(ReadSaveFile(TestName("LONG"), record), FileStatus::kTooLong) << size;
    EXPECT_TRUE(RecordsEqual(record, before));
  }
}

TEST_F(SaveFileOnDisk, FailedReadsLeaveTheRecordUntouched) {
  WriteBytes("SHORT.QXF", PatternBytes(kSaveRecordSize - 1));
  WriteBytes("EMPTY.QXF", {});
  fs::create_directory("FOLDER.QXF");
  const struct {
    const char* name;
    FileStatus status;
  } cases[] = {
      {"SHORT", FileStatus::kUnreadable},
      {"EMPTY", FileStatus::kUnreadable},
      {"FOLDER", FileStatus::kUnreadable},
      {"MISSING", FileStatus::kNotFound},
  };
  const SaveRecord before = RandomRecord(3);
  for (const auto& c : cases) {
    SaveRecord record = before;
    EXPECT_EQ(ReadSaveFile(TestName(c.name), record), c.status) << c.name;
    EXPECT_TRUE(RecordsEqual(record, before)) << c.name;
  }
}

TEST_F(SaveFileOnDisk, WriteReplacesALongerFileByExactly2042Bytes) {
  WriteBytes("PROG.QXF", PatternBytes(5000));
  const SaveRecord record = RandomRecord(4);
  ASSERT_EQ(WriteSaveFile(TestName("PROG"), record), FileStatus::kOk);
  EXPECT_EQ(FileBytes("PROG.QXF"), BytesOf(record));
}

// A name that fills all 12 characters names exactly that file, and reads back from it.
TEST_F(SaveFileOnDisk, AFullTwelveCharacterNameIsTheFileName) {
  const SaveRecord record = RandomRecord(12);
  const SaveName name = TestName("ABCDEFGHIJKLMN");
  ASSERT_EQ(WriteSaveFile(name, record), FileStatus::kOk);
  EXPECT_EQ(FileBytes("ABCDEFGHIJKL"), BytesOf(record));
  SaveRecord read{};
  ASSERT_EQ(ReadSaveFile(name, read), FileStatus::kOk);
  EXPECT_EQ(BytesOf(read), BytesOf(record));
  EXPECT_TRUE(FileOpensForReadWrite(name));
}

TEST_F(SaveFileOnDisk, NewFileTakesTheUmaskAndAnOldFileKeepsItsMode) {
  umask(027);
  ASSERT_EQ(WriteSaveFile(TestName("NEW"), RandomRecord(5)), FileStatus::kOk);
  EXPECT_EQ(ModeOf("NEW.QXF"), 0640u);

  WriteBytes("OLD.QXF", PatternBytes(10));
  fs::permissions("OLD.QXF", static_cast<fs::perms>(0604));
  ASSERT_EQ(WriteSaveFile(TestName("OLD"), RandomRecord(6)), FileStatus::kOk);
  EXPECT_EQ(ModeOf("OLD.QXF"), 0604u);
}

TEST_F(SaveFileOnDisk, NameTakenByAFolderIsNotWrittenAndLeavesNothingBehind) {
  fs::create_directory("DIR.QXF");
  EXPECT_EQ(WriteSaveFile(TestName("DIR"), RandomRecord(7)), FileStatus::kNotWritten);
  EXPECT_TRUE(fs::is_directory("DIR.QXF"));
  EXPECT_EQ(FolderEntries(), Names{"DIR.QXF"});
}

// A write that fails half-way (here the file size limit stops it after 1000 bytes, as a full disk
// would) leaves the old file as it was and no temporary file. Run in a child process so that the
// limit binds nothing else.
TEST_F(SaveFileOnDisk, WriteFailingHalfWayKeepsTheOldFileIntact) {
  const std::vector<std::uint8_t> old_bytes = PatternBytes(kSaveRecordSize);
  WriteBytes("KEEP.QXF", old_bytes);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const FileStatus status = WriteSaveFile(TestName("KEEP"), RandomRecord(8));
    _exit(status == FileStatus::kNotWritten ? 0 : 1);
  }
  int wait_status = 0;
  ASSERT_EQ(waitpid(child, &wait_status, 0), child);
  ASSERT_TRUE(WIFEXITED(wait_status));
  EXPECT_EQ(WEXITSTATUS(wait_status), 0) << "the failed write must answer kNotWritten";
  EXPECT_EQ(FileBytes("KEEP.QXF"), old_bytes);
  EXPECT_EQ(FolderEntries(), Names{"KEEP.QXF"});
}

// Names stay names: whatever else holds the name (a link to a file elsewhere, a dangling link, a
// named pipe, a folder) is refused by every call, and nothing is written through it.
TEST_F(SaveFileOnDisk, OnlyARegularFileAtTheNameIsReadOrWritten) {
  fs::create_directory("elsewhere");
  WriteBytes("elsewhere/target", PatternBytes(100));
  fs::create_symlink("elsewhere/target", "LINK.QXF");
  fs::create_symlink("elsewhere/none", "DANGLING.QXF");
  ASSERT_EQ(mkfifo("FIFO.QXF", 0644), 0);
  fs::create_directory("DIR.QXF");
  for (const char* name : {"LINK", "DANGLING", "FIFO", "DIR"}) {
    SCOPED_TRACE(name);
    SaveRecord record = RandomRecord(9);
    const SaveRecord before = record;
    EXPECT_EQ(ReadSaveFile(TestName(name), record), FileStatus::kUnreadable);
    EXPECT_TRUE(RecordsEqual(record, before));
    EXPECT_FALSE(FileOpensForReadWrite(TestName(name)));
    EXPECT_EQ(WriteSaveFile(TestName(name), record), FileStatus::kNotWritten);
  }
  EXPECT_EQ(FileBytes("elsewhere/target"), PatternBytes(100));
  EXPECT_EQ(FolderEntries("elsewhere"), Names{"target"});
  EXPECT_TRUE(fs::is_symlink("LINK.QXF") && fs::is_symlink("DANGLING.QXF"));
  EXPECT_EQ(FolderEntries(),
            (Names{"DANGLING.QXF", "DIR.QXF", "FIFO.QXF", "LINK.QXF", "elsewhere"}));
  SaveRecord record{};
  EXPECT_EQ(ReadSaveFileAt("LINK.QXF", record), FileStatus::kUnreadable)
      << "a path ending in a link";
}

TEST_F(SaveFileOnDisk, OpensForReadWriteOnlyAnExistingPlainFile) {
  WriteBytes("THERE.QXF", PatternBytes(kSaveRecordSize));
  fs::create_directory("FOLDER.QXF");
  EXPECT_TRUE(FileOpensForReadWrite(TestName("THERE")));
  EXPECT_FALSE(FileOpensForReadWrite(TestName("MISSING")));
  EXPECT_FALSE(FileOpensForReadWrite(TestName("FOLDER")));
}

// A rename would slip past a file's protection; the write must refuse it instead.
TEST_F(SaveFileOnDisk, ProtectedFileIsNeitherOpenedNorReplaced) {
  const std::vector<std::uint8_t> old_bytes = PatternBytes(kSaveRecordSize);
  WriteBytes("RO.QXF", old_bytes);
  if (!ProtectAgainstWriting("RO.QXF")) GTEST_SKIP() << "no way to protect a file from root here";

  EXPECT_FALSE(FileOpensForReadWrite(TestName("RO")));
  EXPECT_EQ(WriteSaveFile(TestName("RO"), RandomRecord(10)), FileStatus::kNotWritten);
  EXPECT_EQ(FileBytes("RO.QXF"), old_bytes);
  SaveRecord record{};
  EXPECT_EQ(ReadSaveFile(TestName("RO"), record), FileStatus::kOk);
}

// A folder that takes no new file leaves no room for the temporary file; a file in it that opens
// for writing is written in place, cut to one record, with nothing left beside it.
TEST_F(SaveFileOnDisk, FileInAProtectedFolderIsWrittenInPlace) {
  fs::create_directory("ro");
  WriteBytes("ro/P.QXF", PatternBytes(kSaveRecordSize + 100));
  if (!ProtectAgainstWriting("ro")) GTEST_SKIP() << "no way to protect a folder from root here";
  ASSERT_EQ(chdir("ro"), 0);
  const SaveRecord record = RandomRecord(11);

  EXPECT_EQ(WriteSaveFile(TestName("P"), record), FileStatus::kOk);
  EXPECT_EQ(FileBytes("P.QXF"), BytesOf(record));
  EXPECT_EQ(FolderEntries(), Names{"P.QXF"});
  EXPECT_EQ(WriteSaveFile(TestName("NEW"), record), FileStatus::kNotWritten);
  EXPECT_EQ(FolderEntries(), Names{"P.QXF"}) << "a new name cannot be made there";
}

}  // namespace

// A name typed in another case than the file's finds the file when exactly one name matches.
TEST_F(SaveFileOnDisk, FindSaveFileMatchesTheOneNameThatDiffersOnlyInCase) {
  for (const char* file : {"MYDATA.QXF", "Twice.QXF", "TWICE.QXF", "exact.QXF", "EXACT.QXF"}) {
    WriteBytes(file, PatternBytes(kSaveRecordSize));
  }
  struct Case {
    const char* given;
    const char* found;
  };
  for (const Case& c :
       {Case{"mydata", "MYDATA.QXF"}, Case{"MyData", "MYDATA.QXF"}, Case{"twice", "twice.QXF"},
        Case{"exact", "exact.QXF"}, Case{"EXACT", "EXACT.QXF"}, Case{"none", "none.QXF"},
        Case{"mydat", "mydat.QXF"}}) {
    EXPECT_EQ(FindSaveFile(TestName(c.given)).view(), c.found) << c.given;
  }
  SaveRecord record{};
  EXPECT_EQ(ReadSaveFile(FindSaveFile(TestName("mydata")), record), FileStatus::kOk);
}
