// Every failure path: its message on a cleared screen, its wait, the take-back of the recorded
// step while memorizing, and stack and stores left exactly as they were.
#include <cstring>

#include "calc_session.h"

namespace {

struct FailureCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and free of
  // blanks and punctuation.
  const char* name;
  std::vector<std::string> before;  // lines that build the state
  std::string line;                 // the line that is refused
  std::string message;
  // The single wait the console must record for the refusal: 500 for an invalid command, 2500 for
  // the other messages.
  int wait;
};

class FailurePath : public CalcSession, public ::testing::WithParamInterface<FailureCase> {
 protected:
  void TypeAll(const std::vector<std::string>& lines) {
    for (const auto& line : lines) console.Line(line);
    RunQueued();
  }
};

// Ten entries fill the stack, so one more number or PI is refused.
std::vector<std::string> Tens() { return std::vector<std::string>(10, "1 1"); }
std::vector<std::string> NineLabels() {
  std::vector<std::string> lines{"5 5"};
  for (const char c : std::string_view("ABCEGJKLN")) lines.push_back(std::string("STO ") + c);
  return lines;
}

TEST_P(FailurePath, ShowsItsMessageWaitsAndChangesNothing) {
  const FailureCase& c = GetParam();
  TypeAll(c.before);
  const KeptFields before = calc.state().kept();
  const std::size_t waitsBefore = console.waits().size();
  TypeAll({c.line});
  EXPECT_EQ(console.RowText(1), c.message);
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(console.RowText(r), "") << "row " << r;
  EXPECT_EQ(console.screen().cursorRow(), 2);
  ASSERT_EQ(console.waits().size(), waitsBefore + 1);
  EXPECT_EQ(console.waits().back(), c.wait);
  ASSERT_FALSE(Refusals().empty());
  EXPECT_EQ(Refusals().back(), c.message);
  EXPECT_EQ(refusedLines.back().substr(0, c.line.size()), c.line);
  EXPECT_EQ(std::memcmp(&calc.state().stack(), &before.stack, sizeof before.stack), 0);
  EXPECT_EQ(std::memcmp(&calc.state().bank(), &before.bank, sizeof before.bank), 0);
}

// While memorizing, the step recorded for the refused line is taken back: the next line takes
// its place.
TEST_P(FailurePath, TakesTheRecordedStepBackWhileMemorizing) {
  const FailureCase& c = GetParam();
  TypeAll(c.before);
  TypeAll({"MEM", c.line});
  EXPECT_EQ(calc.state().stepCounter(), 0);
  TypeAll({"!"});
  EXPECT_EQ(Program(), std::vector<std::string>{"! "});
  EXPECT_FALSE(calc.state().memorizing());
}

// Without drawing, a refusal reaches the listener all the same, and nothing is shown or waited.
TEST_P(FailurePath, IsReportedWithoutAScreen) {
  const FailureCase& c = GetParam();
  struct Kinds final : RefusalListener {
    void Refused(const Refusal& refusal) override { messages.emplace_back(refusal.message()); }
    std::vector<std::string> messages;
  } kinds;
  TestConsole quiet;
  Calculator undrawn(quiet, Calculator::Drawing::kNone);
  undrawn.ListenForRefusals(&kinds);
  for (const auto& line : c.before) undrawn.ProcessTypedLine(line);
  undrawn.ProcessTypedLine(c.line);
  // Exactly one message also shows that the setup lines raised no refusal of their own.
  ASSERT_EQ(kinds.messages.size(), 1u);
  EXPECT_EQ("!! " + kinds.messages[0] + " !!", c.message);
  EXPECT_TRUE(quiet.waits().empty());
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(quiet.RowText(r), "") << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailurePath,
    ::testing::Values(
        FailureCase{"MinusOnOneEntry", {"1 1"}, "-", "!! INVALID COMMAND !!", 500},
        FailureCase{"PlusOnEmpty", {}, "+", "!! INVALID COMMAND !!", 500},
        FailureCase{"UnknownWord", {"1 1"}, "NOSUCH", "!! INVALID COMMAND !!", 500},
        FailureCase{"EmptyLine", {"1 1"}, "", "!! INVALID COMMAND !!", 500},
        FailureCase{"NumberOnFullStack", Tens(), "3 4", "!! STACK FULL !!", 2500},
        FailureCase{"PiOnFullStack", Tens(), "PI", "!! STACK FULL !!", 2500},
        FailureCase{"StoreFull", NineLabels(), "STO O", "!! STORE FULL !!", 2500},
        FailureCase{"Overflow", {"1E38 0", "10 0"}, "*", "!! ARITHMETIC ERROR !!", 2500},
        FailureCase{"LnOfZero", {"0 0"}, "LN", "!! ARITHMETIC ERROR !!", 2500},
        FailureCase{"ExpBeyondRange", {"1 2", "89 0"}, "EXP", "!! ARITHMETIC ERROR !!", 2500},
        FailureCase{"CoshBeyondRange", {"100 0"}, "COSH", "!! ARITHMETIC ERROR !!", 2500},
        FailureCase{
            "SumBeyondRange", {"1.7E38 1", "1.7E38 1"}, "+", "!! ARITHMETIC ERROR !!", 2500},
        FailureCase{"LoadMissing", {"1 1", "STO A"}, "LOAD NOFILE", "!! FILE NOT FOUND !!", 2500},
        FailureCase{"SaveIntoAnotherFolder",
                    {"1 1"},
                    "SAV NODIR/X",
                    "!! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !!",
                    2500}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
