// The stream console as a script meets it: console_probe runs in a pipe with a prepared input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the probe wrote to its standard output, and its exit code, or -1 if the command did not
// exit normally.
struct ProbeRun {
  std::string output;
  int exitCode;
};

// Puts the input in a temporary file, runs the probe through the shell with that file as its
// standard input, and collects the output until it closes.
ProbeRun RunProbe(const std::string& input) {
  // mkstemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char path[] = "/tmp/console_probe_input_XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fd);
  const std::string command = std::string(CONSOLE_PROBE) + " < " + path;
  FILE* pipe = popen(command.c_str(), "r");
  ProbeRun run{{}, -1};
  char buffer[4096];
  // Reading to the end before pclose keeps the probe from blocking on a full pipe or writing into
  // a closed one.
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, got);
  const int status = pclose(pipe);
  // The shell opens the file by its name, so it can go only after the command has ended.
  unlink(path);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A frame showing these rows from the top, the others blank.
std::string Frame(const std::vector<std::string>& rows) {
  // Two rows give their own two line feeds and 23 more, 25 in all, before the form feed line that
  // ends a frame. At most 25 rows may be passed, as the unsigned subtraction would wrap.
  std::string frame;
  for (const std::string& row : rows) frame += row + "\n";
  frame += std::string(25 - rows.size(), '\n');
  return frame + "\f\n";
}

// Cuts the output behind each form feed line and keeps that line, so that a piece can be compared
// with Frame(). A rest without it is marked and matches no frame.
std::vector<std::string> Frames(const std::string& output) {
  std::vector<std::string> frames;
  for (std::size_t start = 0; start < output.size();) {
    const std::size_t end = output.find("\f\n", start);
    if (end == std::string::npos) {
      frames.push_back(output.substr(start) + "<unended>");
      break;
    }
    frames.push_back(output.substr(start, end + 2 - start));
    start = end + 2;
  }
  return frames;
}

TEST(StreamConsole, WritesAFrameBeforeEveryReadAndEndsAtTheEndOfInput) {
  const ProbeRun run = RunProbe("hello\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Frame({"CONSOLE PROBE", ">"}) +
                            Frame({"CONSOLE PROBE", "> hello", "LINE 5 [hello]", ">"}));
}

// Title, command, 30 rows and the new prompt make 33 lines, so the first eight scroll away and ROW
// 7 is on top. The typed blanks vanish behind the prompt when the row is trimmed, and the report
// and next prompt push out two more rows.
TEST(StreamConsole, EveryRowIsWrittenWithoutItsTrailingBlanksAfterTheScreenScrolled) {
  const ProbeRun run = RunProbe("ROWS 30\n   \n");
  const std::vector<std::string> frames = Frames(run.output);
  ASSERT_EQ(frames.size(), 3u);
  std::vector<std::string> rows;
  for (int i = 7; i <= 30; ++i) rows.push_back("ROW " + std::to_string(i));
  rows.push_back(">");
  EXPECT_EQ(frames[1], Frame(rows));
  rows.erase(rows.begin(), rows.begin() + 2);
  rows.push_back("LINE 3 [   ]");
  rows.push_back(">");
  EXPECT_EQ(frames[2], Frame(rows));
}

// A CR inside the line stays in it; the frame shows it, as any byte outside printable ASCII, as
// '?'.
TEST(StreamConsole, ACarriageReturnBeforeTheLineFeedIsDropped) {
  const ProbeRun run = RunProbe("abc\r\na\rb\r\n\r\n\xe9\x01\n");
  EXPECT_NE(run.output.find("LINE 3 [abc]"), std::string::npos);
  EXPECT_NE(run.output.find("LINE 3 [a?b]"), std::string::npos);
  EXPECT_NE(run.output.find("LINE 2 [??]"), std::string::npos);
  EXPECT_NE(run.output.find("LINE 0 []"), std::string::npos);
}

// A CR just before the line feed is not part of the line: as byte 255 it leaves 254 characters, as
// byte 256 it takes nothing from the 255 kept. The report of "next" proves that the dropped rest
// is not taken for a line of its own.
TEST(StreamConsole, ALongLineKeepsItsFirstCharactersAndDropsTheRest) {
  const std::string kept(255, 'x');
  struct Case {
    std::string line;
    std::string report;
  };
  const Case cases[] = {
      {kept + "yyyyyyyyyy", "LINE 255 ["},
      {std::string(254, 'x') + "\r", "LINE 254 ["},
      {kept + "\r", "LINE 255 ["},
      {kept + std::string(100000, 'z'), "LINE 255 ["},
  };
  for (const Case& c : cases) {
    const ProbeRun run = RunProbe(c.line + "\nnext\n");
    EXPECT_NE(run.output.find(c.report), std::string::npos) << c.report;
    EXPECT_EQ(run.output.find('y'), std::string::npos);
    EXPECT_EQ(run.output.find('z'), std::string::npos);
    EXPECT_EQ(run.output.find('\r'), std::string::npos);
    EXPECT_NE(run.output.find("LINE 4 [next]"), std::string::npos);
  }
}

// A line read from a stream is never cut to the reader's limit: the caller sees it whole.
TEST(StreamConsole, ALineLongerThanTheLimitIsKeptWholeAndEchoed) {
  const ProbeRun run = RunProbe("MAX 3\nabcdef\n");
  EXPECT_NE(run.output.find("> abcdef\nLINE 6 [abcdef]\n"), std::string::npos);
}

// Seven input lines and the end of input make eight reads, hence eight frames. The fourth is
// written before the second key read: it shows 120 for the x of "xyz", whose other characters are
// gone. A lone CR counts as an empty line and gives 10.
TEST(StreamConsole, AKeyIsTheFirstCharacterOfTheNextLineOrEnterForAnEmptyOne) {
  const ProbeRun run = RunProbe("KEY\nxyz\nKEY\n\nKEY\n\r\nafter\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> frames = Frames(run.output);
  ASSERT_EQ(frames.size(), 8u);
  EXPECT_EQ(frames[3], Frame({"CONSOLE PROBE", "> KEY", "KEY? KEY 120", "> KEY", "KEY?"}));
  EXPECT_NE(frames[7].find("KEY? KEY 10\n> KEY\nKEY? KEY 10\n> after\nLINE 5 [after]\n>\n"),
            std::string::npos);
}

// ReadKey reports the end, the probe's Answer returns false and main returns 0, with no frame
// after the one for the key read.
TEST(StreamConsole, TheEndOfInputAtAKeyReadEndsTheProgramToo) {
  const ProbeRun run = RunProbe("KEY\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Frames(run.output).back(), Frame({"CONSOLE PROBE", "> KEY", "KEY?"}));
}

TEST(StreamConsole, ALastLineWithoutLineFeedStillCounts) {
  const ProbeRun run = RunProbe("abc");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Frames(run.output).back(), Frame({"CONSOLE PROBE", "> abc", "LINE 3 [abc]", ">"}));
}

TEST(StreamConsole, EmptyInputStillShowsTheFirstScreen) {
  const ProbeRun run = RunProbe("");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Frame({"CONSOLE PROBE", ">"}));
}

// A wait of 100 s would make this test run into its time limit if it were slept.
TEST(StreamConsole, AWaitWritesAFrameAndIsNotSlept) {
  const ProbeRun run = RunProbe("WAIT 100000\n");
  const std::vector<std::string> frames = Frames(run.output);
  // One frame for the read of the command, one for the wait, and one for the read that meets the
  // end.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], Frame({"CONSOLE PROBE", "> WAIT 100000"}));
  EXPECT_EQ(frames[2], Frame({"CONSOLE PROBE", "> WAIT 100000", "WAITED 100000", ">"}));
}

// The third frame comes before EXIT is read, and "never" is not read. Frames held back in a buffer
// must still come out when exit() ends the program without returning to main.
TEST(StreamConsole, AProgramLeavingThroughExitDeliversEveryFrame) {
  const ProbeRun run = RunProbe("one\ntwo\nEXIT\nnever\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> frames = Frames(run.output);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NE(frames[2].find("LINE 3 [two]"), std::string::npos);
}

TEST(StreamConsole, AManyLineScriptGivesOneFramePerRead) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += std::to_string(i) + "\n";
  const ProbeRun run = RunProbe(input);
  const std::vector<std::string> frames = Frames(run.output);
  // One frame for each of the 20000 lines and one for the read that finds the end.
  ASSERT_EQ(frames.size(), 20001u);
  EXPECT_NE(frames.back().find("> 19999\nLINE 5 [19999]\n>\n"), std::string::npos);
}

}  // namespace
