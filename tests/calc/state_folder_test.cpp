// The state folder's setting aside of a file that cannot be used: the file set aside is the one
// that was read, under a name no file holds yet; and the sweep of old temporaries.
#include "calc/state_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "savefile/fd_io.h"

namespace fs = std::filesystem;

namespace {

class StateFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder_template[] = "/tmp/state_folder_test.XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    scratch_ = folder_template;
    const char* previous = std::getenv("XDG_STATE_HOME");
    hadState_ = previous != nullptr;
    if (hadState_) previousState_ = previous;
    setenv("XDG_STATE_HOME", scratch_.c_str(), 1);
    folder_ = scratch_ + "/quirnel3";
  }
  void TearDown() override {
    if (hadState_) {
      setenv("XDG_STATE_HOME", previousState_.c_str(), 1);
    } else {
      unsetenv("XDG_STATE_HOME");
    }
    fs::remove_all(scratch_);
  }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Text(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Reads the file, as the kept session is read, and gives which file it was.
  FileIdentity ReadOf(StateFolder& folder, const char* name) const {
    char buffer[64];
    long length = 0;
    bool cut = false;
    FileIdentity identity{};
    EXPECT_EQ(
        folder.ReadTail(name, "the kept session", buffer, sizeof buffer, length, cut, &identity),
        StateFolder::Read::kOk);
    return identity;
  }

  std::string scratch_;
  std::string folder_;
  bool hadState_ = false;
  std::string previousState_;
};

TEST_F(StateFolderTest, SetsAsideTheFileReadUnderANameNoFileHolds) {
  StateFolder folder;
  ASSERT_TRUE(folder.Open());
  Put("session", "damaged");
  Put("session.unreadable", "set aside before");
  Put("session.unreadable.2", "and again");
  const FileIdentity read = ReadOf(folder, "session");
  char as[NAME_MAX + 1];
  ASSERT_EQ(folder.SetAside("session", read, "session.unreadable", as),
            StateFolder::SetAsideResult::kSetAside);
  EXPECT_STREQ(as, "session.unreadable.3");
  EXPECT_EQ(Text("session.unreadable.3"), "damaged");
  EXPECT_EQ(Text("session.unreadable"), "set aside before");
  EXPECT_EQ(Text("session.unreadable.2"), "and again");
  EXPECT_FALSE(fs::exists(folder_ + "/session"));
}

// Another calculator kept its session between the read and the setting aside: that session is
// the one at the name now, and stays there.
TEST_F(StateFolderTest, LeavesASessionKeptSinceTheReadWhereItIs) {
  StateFolder folder;
  ASSERT_TRUE(folder.Open());
  Put("session", "damaged");
  const FileIdentity read = ReadOf(folder, "session");
  Put(".session.Xy12Ab", "kept meanwhile");
  ASSERT_EQ(rename((folder_ + "/.session.Xy12Ab").c_str(), (folder_ + "/session").c_str()), 0);
  char as[NAME_MAX + 1];
  EXPECT_EQ(folder.SetAside("session", read, "session.unreadable", as),
            StateFolder::SetAsideResult::kReplaced);
  EXPECT_EQ(Text("session"), "kept meanwhile");
  EXPECT_FALSE(fs::exists(folder_ + "/session.unreadable"));
}

TEST_F(StateFolderTest, EachProblemIsKeptOnceAndTitledOnce) {
  StateFolder folder;
  folder.NoteProblem("LINE A", "first %d", 1);
  folder.NoteProblem("LINE A", "second");
  folder.NoteProblem("LINE A", "first %d", 1);
  folder.NoteProblem(nullptr, "third");
  EXPECT_EQ(folder.titleNotes(), "LINE A");
  testing::internal::CaptureStderr();
  folder.Report();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quirnel3: first 1\nquirnel3: second\nquirnel3: third\n");
}

// The sweep of temporaries left by killed writes: by name, age, type and owner.
TEST_F(StateFolderTest, RemovesOnlyOldTemporariesOfTheNamesGiven) {
  fs::create_directories(folder_ + "/plovan3.Ab12Cd/inner");
  fs::create_directories(folder_ + "/plovan3.Fifo12");
  Put("plovan3.Ab12Cd/PROG.QXF.txt", "text");
  Put("plovan3.Ab12Cd/PROG.QXF.txt~", "backup");
  ASSERT_EQ(mkfifo((folder_ + "/plovan3.Fifo12/pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    bool old;
    bool removed;
  };
  const Case cases[] = {
      {".X.QXF.abc123", true, true},    // an old temporary of the name
      {".X.QXF.abc456", false, false},  // one that a write going on may hold
      {".X.QXF.abc12", true, false},    // five characters: not a temporary's name
      {".X.QXF.abc1234", true, false},  // seven
      {".X.QXF.abc-12", true, false},   // a character no temporary name holds
      {".Y.QXF.abc123", true, false},   // another name's
      {"plovan3.Ab12Cd", true, true},   // a folder of files and empty folders
      {"plovan3.Fifo12", true, false},  // a folder holding something else
  };
  for (const Case& c : cases) {
    if (!fs::exists(folder_ + "/" + c.name)) Put(c.name, "left");
  }
  ASSERT_EQ(symlink("/etc/passwd", (folder_ + "/.X.QXF.Link12").c_str()), 0);
  const struct timespec twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  for (const Case& c : cases) {
    if (c.old) {
      ASSERT_EQ(utimensat(AT_FDCWD, (folder_ + "/" + c.name).c_str(), twoHoursAgo, 0), 0);
    }
  }
  ASSERT_EQ(
      utimensat(AT_FDCWD, (folder_ + "/.X.QXF.Link12").c_str(), twoHoursAgo, AT_SYMLINK_NOFOLLOW),
      0);
  const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(
      RemoveStaleTemporaries(fd, ".X.QXF.", 3600) + RemoveStaleTemporaries(fd, "plovan3.", 3600),
      2);
  close(fd);
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(fs::symlink_status(folder_ + "/" + c.name)), !c.removed) << c.name;
  }
  EXPECT_TRUE(fs::is_symlink(folder_ + "/.X.QXF.Link12"));
  EXPECT_TRUE(fs::exists(folder_ + "/plovan3.Fifo12/pipe"));
}

TEST_F(StateFolderTest, LeavesTheTemporariesOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  fs::create_directories(folder_);
  Put(".X.QXF.abc123", "another user's");
  ASSERT_EQ(chown((folder_ + "/.X.QXF.abc123").c_str(), 65534, 65534), 0);
  const struct timespec twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ + "/.X.QXF.abc123").c_str(), twoHoursAgo, 0), 0);
  const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(RemoveStaleTemporaries(fd, ".X.QXF.", 3600), 0);
  close(fd);
  EXPECT_EQ(Text(".X.QXF.abc123"), "another user's");
}

}  // namespace
