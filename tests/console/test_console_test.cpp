/*
 * Tests the scripted console that other tests use in place of a real one. Lines, keys, interrupts
 * and ends of input are queued in order, and the reads under test take them from the front. Output
 * goes to a screen that can be looked at afterwards, while waits and reads are recorded.
 */
#include "console/test_console.h"

#include <gtest/gtest.h>

namespace {

// The limit of 3 does not cut a scripted line, and the echo ends with a line end that puts the
// cursor on row 2.
TEST(TestConsole, ReadLineEchoesAndKeepsTheWholeLine) {
  TestConsole console;
  console.Line("abcdef");
  console.Write("> ");
  TypedLine line;
  ASSERT_EQ(console.ReadLine(3, line), ReadStatus::kOk);
  EXPECT_EQ(line.view(), "abcdef");
  EXPECT_EQ(console.RowText(1), "> abcdef");
  EXPECT_EQ(console.screen().cursorColumn(), 1);
  EXPECT_EQ(console.screen().cursorRow(), 2);
}

TEST(TestConsole, KeysAndLinesStandInForEachOther) {
  TestConsole console;
  // A key read takes x and discards the rest of "xyz", so the next one meets the empty line and
  // gives Enter. In turn, q and Enter serve as the lines "q" and "".
  console.Line("xyz").Line("").Key('q').Key(kKeyEnter).Key(kKeyOther);
  int key = 0;
  ASSERT_EQ(console.ReadKey(key), ReadStatus::kOk);
  EXPECT_EQ(key, 'x');
  ASSERT_EQ(console.ReadKey(key), ReadStatus::kOk);
  EXPECT_EQ(key, kKeyEnter);
  TypedLine line;
  ASSERT_EQ(console.ReadLine(37, line), ReadStatus::kOk);
  EXPECT_EQ(line.view(), "q");
  ASSERT_EQ(console.ReadLine(37, line), ReadStatus::kOk);
  EXPECT_EQ(line.view(), "");
  ASSERT_EQ(console.ReadKey(key), ReadStatus::kOk);
  EXPECT_EQ(key, kKeyOther);
}

TEST(TestConsole, InterruptEndAndAnEmptyScriptAnswerWithoutEcho) {
  TestConsole console;
  console.Interrupt().EndOfInput();
  TypedLine line;
  EXPECT_EQ(console.ReadLine(37, line), ReadStatus::kInterrupt);
  int key = 0;
  EXPECT_EQ(console.ReadKey(key), ReadStatus::kEndOfInput);
  // The script has run out here, which reads as the end of input; reads that deliver nothing are
  // counted too.
  EXPECT_EQ(console.ReadLine(37, line), ReadStatus::kEndOfInput);
  EXPECT_EQ(line.length, 0);
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_EQ(console.reads(), 3);
}

TEST(TestConsole, WaitsAreRecordedNotSlept) {
  TestConsole console;
  console.Wait(500);
  console.Wait(2500);
  EXPECT_EQ(console.waits(), (std::vector<int>{500, 2500}));
}

TEST(TestConsole, TheReadHookSeesTheScreenAsShownBeforeEachRead) {
  TestConsole console;
  std::vector<std::string> seen;
  // The hook runs before the echo, or the rows seen would be "A 1" and "B 2".
  console.OnRead([&seen](const TestConsole& c) { seen.push_back(c.RowText(1)); });
  console.Line("1").Line("2");
  TypedLine line;
  console.Write("A ");
  console.ReadLine(37, line);
  console.Clear();
  console.Write("B ");
  console.ReadLine(37, line);
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

// With 2, two asks are answered false and the third true; the request is then used up.
TEST(TestConsole, StopIsRequestedOnceAfterTheGivenNumberOfAsks) {
  TestConsole console;
  EXPECT_FALSE(console.StopRequested());
  console.RequestStopAfter(2);
  EXPECT_FALSE(console.StopRequested());
  EXPECT_FALSE(console.StopRequested());
  EXPECT_TRUE(console.StopRequested());
  EXPECT_FALSE(console.StopRequested());
}

}  // namespace
