// Changing, deleting and inserting program steps, with their messages and limits.
#include "../savefile/test_names.h"
#include "editor/screens.h"
#include "editor_fixture.h"

namespace {

// Calls one editing screen at a time on a state filled by LoadSteps, with no file read or written,
// then checks the steps, the changed flag and the logged screens. The answers must be queued
// before the call, which takes them in order. LoadSteps puts the end step after the texts and
// counts it, so five texts give a stepCount of 6 and Steps() ends with "! ". The log hooks into
// the console of the base, which is already built when this member is initialised.
struct StepEditing : ScreenFixture {
  ScreenLog screens{console};
};

// The number counts the end step: five texts and the end step make 6, though step 6 itself cannot
// be changed or deleted.
const std::string kHighest6 = "!ERROR! 6 is highest step of program!";

// The screen at a read whose first row is text.
const std::vector<std::string>& ScreenStartingWith(const ScreenLog& log, const std::string& text) {
  // A missing screen is recorded as a failure without stopping the test. The caller then gets 25
  // empty rows, so indexing the result stays within bounds, and they are static because a
  // reference to them is returned.
  const auto* screen = log.Find(1, text);
  if (screen == nullptr) {
    ADD_FAILURE() << "no screen begins with " << text;
    static const std::vector<std::string> none(25);
    return none;
  }
  return *screen;
}

// The key 9 is no choice and leaves the menu waiting. Key 0 returns, and the selection stays in
// the state afterwards.
TEST_F(StepEditing, ProgramMenuIsShownUntilKey0) {
  LoadSteps({"A"});
  console.Key('9').Key('0');
  ASSERT_TRUE(ProgramMenu(dialog, state));
  const std::vector<std::string> expected = {
      "To change Program on PROG.QXF",
      "",
      "<0> = RETURN TO MAIN MENU",
      "<1> = CHANGE A STEP",
      "<2> = DELETE ONE OR MORE STEPS",
      "<3> = INSERT ONE OR MORE STEPS",
      "",
      "TOUCH YOUR SELECTION",
  };
  EXPECT_EQ(Top(screens.at(0), 8), expected);
  EXPECT_FALSE(state.changed);
  EXPECT_EQ(state.selection, '0');
}

// With the end step alone, stepCount is 1 and step 1 is the end step, so all three operations
// refuse it. Each then asks again and is left with 0, which is why every round queues four
// entries.
TEST_F(StepEditing, AnEmptyProgramCannotBeGivenSteps) {
  LoadSteps({});
  for (const char operation : {'1', '2', '3'}) {
    console.Key(operation).Line("1").Key(' ').Line("0");
  }
  console.Key('0');
  ASSERT_TRUE(ProgramMenu(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  // Counting the message over the whole log gives one refusal for each operation, whatever read it
  // falls on.
  int messages = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (screens.at(i)[0] == "!ERROR! 1 is highest step of program!") {
      ++messages;
      EXPECT_EQ(Top(screens.at(i), 4),
                (std::vector<std::string>{"!ERROR! 1 is highest step of program!", "",
                                          "PRESS ANY KEY TO CONTINUE", ""}));
    }
  }
  EXPECT_EQ(messages, 3);
  EXPECT_EQ(state.stepCount, 1);
  EXPECT_FALSE(state.changed);
}

TEST_F(StepEditing, ChangeStepTakesOnlyStepsBeforeTheEndStep) {
  LoadSteps({"A", "B", "C", "D", "E"});
  // Steps 6 and 100 are refused by the screen, each with a pause that takes a key. 101 has no key
  // after it, since the number prompt turns it down and reads again. That puts the messages at
  // reads 1 and 3 and the repeated prompt at read 5.
  console.Line("6").Key(' ').Line("100").Key(' ').Line("101").Line("2").Line("sto a").Key(' ');
  ASSERT_TRUE(ChangeStep(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  // The entry is stored in upper case with a blank added, so "sto a" becomes "STO A ", while the
  // screen keeps it as typed.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "STO A ", "C", "D", "E", "! "}));
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(screens.at(0)[0], "Enter Step #,(0 to return to menu)");
  EXPECT_EQ(screens.at(1)[0], kHighest6);
  EXPECT_EQ(screens.at(3)[0], kHighest6);
  // 101 is refused by the number prompt itself, and the next entry follows at once.
  EXPECT_EQ(Top(screens.at(5), 3),
            (std::vector<std::string>{"Enter Step #,(0 to return to menu)   101",
                                      "OUT OF RANGE ENTRY! TRY AGAIN.", ""}));
  const std::vector<std::string> confirmation = {
      "Step #2",
      "",
      "OLD VALUE = \"B\" ENTER NEW VALUE   sto a",
      "",
      "Change made in PROG.QXF in memory.",
      "",
      "PRESS ANY KEY TO CONTINUE",
      "",
  };
  EXPECT_EQ(Top(console.Rows(), 8), confirmation);
}

// An empty entry skips the conversion too: "b" is neither raised to upper case nor given a blank.
// Compare the insertion of an empty entry, which stores a single blank.
TEST_F(StepEditing, ChangeStepWithAnEmptyEntryKeepsTheTextButCountsAsAChange) {
  LoadSteps({"A", "b"});
  console.Line("2").Line("").Key(' ');
  ASSERT_TRUE(ChangeStep(dialog, state));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "b", "! "}));  // kept byte for byte
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(console.RowText(5), "Change made in PROG.QXF in memory.");
}

// As long as the calculator records a step: 11 characters and the blank, or 12 without it.
TEST_F(StepEditing, ChangeStepTakesTwelveCharactersAndRefusesThirteen) {
  LoadSteps({"A", "B"});
  // The 13 characters are refused and asked for again. "sto abcdefg" has 11, and the added blank
  // fills the slot of 12.
  console.Line("1").Line("ABCDEFGHIJKLM").Line("sto abcdefg").Key(' ');
  ASSERT_TRUE(ChangeStep(dialog, state));
  EXPECT_EQ(console.RowText(4), "STRING TOO LONG! RE-ENTER.");
  // 12 characters fill the slot by themselves, so the blank is left out rather than the entry
  // refused.
  console.Line("2").Line("sto abcdefgh").Key(' ');
  ASSERT_TRUE(ChangeStep(dialog, state));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"STO ABCDEFG ", "STO ABCDEFGH", "! "}));
}

TEST_F(StepEditing, Entering0ReturnsWithoutAChange) {
  LoadSteps({"A", "B"});
  // One 0 for ChangeStep, then for DeleteSteps and InsertSteps each a 0 at the first question and,
  // in a second call, a 0 at the count. An empty script at the end shows that no call asked for
  // more or less.
  console.Line("0").Line("0").Line("1").Line("0").Line("0").Line("2").Line("0");
  ASSERT_TRUE(ChangeStep(dialog, state));
  ASSERT_TRUE(DeleteSteps(dialog, state));
  ASSERT_TRUE(DeleteSteps(dialog, state));
  ASSERT_TRUE(InsertSteps(dialog, state));
  ASSERT_TRUE(InsertSteps(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_FALSE(state.changed);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "B", "! "}));
}

// The expected list includes the end step, so its size is also the expected stepCount.
struct DeleteCase {
  int first, count;
  std::vector<std::string> expected;
};

// Adds the parameter to the StepEditing fixture, so that the cases below share its state, console
// and log.
class DeleteStepsTest : public StepEditing, public ::testing::WithParamInterface<DeleteCase> {};

// A run must end before the end step, so first + count may be at most stepCount, here 6. The cases
// 5, 1 and 1, 5 reach that limit exactly; 2, 2 takes out B and C and lowers stepCount from 6 to 4.
TEST_P(DeleteStepsTest, RemovesARunWithinTheProgram) {
  const DeleteCase& c = GetParam();
  LoadSteps({"A", "B", "C", "D", "E"});
  console.Line(std::to_string(c.first)).Line(std::to_string(c.count)).Key(' ');
  ASSERT_TRUE(DeleteSteps(dialog, state));
  EXPECT_EQ(Steps(), c.expected);
  EXPECT_EQ(state.stepCount, static_cast<int>(c.expected.size()));
  EXPECT_TRUE(state.changed);
  const std::vector<std::string> screen = {
      "Enter 0 to return to menu",
      "",
      "Enter First Step# to delete    " + std::to_string(c.first),
      "",
      "",
      "Enter # of steps to delete    " + std::to_string(c.count),
      "",
      "Change made in PROG.QXF in memory.",
      "",
      "PRESS ANY KEY TO CONTINUE",
  };
  EXPECT_EQ(Top(console.Rows(), 10), screen);
}

INSTANTIATE_TEST_SUITE_P(Runs, DeleteStepsTest,
                         ::testing::Values(DeleteCase{2, 2, {"A", "D", "E", "! "}},
                                           DeleteCase{5, 1, {"A", "B", "C", "D", "! "}},
                                           DeleteCase{1, 5, {"! "}},
                                           DeleteCase{1, 1, {"B", "C", "D", "E", "! "}}));

// From step 5 only one step can go, since 5 + 2 = 7 passes stepCount 6. Step 6 is refused before a
// count is asked for, and 4 with 2 just fits.
TEST_F(StepEditing, DeleteBeyondTheProgramAsksFromTheFirstQuestionAgain) {
  LoadSteps({"A", "B", "C", "D", "E"});
  console.Line("5").Line("2").Key(' ').Line("6").Key(' ').Line("4").Line("2").Key(' ');
  ASSERT_TRUE(DeleteSteps(dialog, state));
  EXPECT_EQ(screens.at(2)[0], kHighest6);
  EXPECT_EQ(screens.at(4)[0], kHighest6);
  EXPECT_EQ(screens.at(5)[0], "Enter 0 to return to menu");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "B", "C", "! "}));
}

// Deleting moves the later steps down and lowers stepCount from 4 to 2, but clears nothing behind
// the new end. Places beyond stepCount hold stale texts and must not be read as program.
TEST_F(StepEditing, DeletedPlacesKeepTheirOldTexts) {
  LoadSteps({"A", "B", "C"});
  console.Line("1").Line("2").Key(' ');
  ASSERT_TRUE(DeleteSteps(dialog, state));
  EXPECT_EQ(state.stepCount, 2);
  EXPECT_EQ(state.workSteps.steps[3].view(), "C");
  EXPECT_EQ(state.workSteps.steps[4].view(), "! ");
}

// The two new steps go between A and B, and stepCount rises from 3 to 5. An empty command is
// stored as one blank, not skipped.
TEST_F(StepEditing, InsertPutsTheNewStepsAfterTheGivenStep) {
  LoadSteps({"A", "B"});
  console.Line("1").Line("2").Line("rcl 3").Line("").Key(' ');
  ASSERT_TRUE(InsertSteps(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "RCL 3 ", " ", "B", "! "}));
  EXPECT_EQ(state.stepCount, 5);
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(Top(screens.at(2), 4),
            (std::vector<std::string>{"Insertion #1", "", "enter Command", ""}));
  const std::vector<std::string> last = {
      "Insertion #2",
      "",
      "enter Command",
      "",
      "Change made in PROG.QXF in memory.",
      "",
      "PRESS ANY KEY TO CONTINUE",
  };
  EXPECT_EQ(Top(console.Rows(), 7), last);
  // The rows compared above come without trailing blanks, so the two after the prompt are looked
  // for in the raw row: 13 characters and 2 blanks make 15.
  EXPECT_EQ(std::string(console.screen().Row(3)).substr(0, 15), "enter Command  ");
}

// Step 2 is the last one before the end step, so it is the highest that can be inserted after; the
// end step moves from 3 to 4.
TEST_F(StepEditing, InsertBeforeTheEndStep) {
  LoadSteps({"A", "B"});
  console.Line("2").Line("1").Line("x").Key(' ');
  ASSERT_TRUE(InsertSteps(dialog, state));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"A", "B", "X ", "! "}));
}

TEST_F(StepEditing, InsertMayFillTheHundredPlacesButNoMore) {
  LoadSteps(std::vector<std::string>(98, "S"));  // stepCount 99
  // The end step counts towards the hundred: 99 + 2 = 101 is refused, 99 + 1 = 100 is taken. The
  // refusal comes before any command is asked for.
  console.Line("50").Line("2").Key(' ').Line("98").Line("1").Line("last").Key(' ');
  ASSERT_TRUE(InsertSteps(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  const auto& refusal = ScreenStartingWith(screens, "!ERROR! only 100 steps allowed!");
  EXPECT_EQ(Top(refusal, 3), (std::vector<std::string>{"!ERROR! only 100 steps allowed!", "",
                                                       "PRESS ANY KEY TO CONTINUE"}));
  EXPECT_EQ(state.stepCount, 100);
  EXPECT_EQ(state.workSteps.steps[99].view(), "LAST ");
  EXPECT_EQ(state.workSteps.steps[100].view(), "! ");
}

// The end step cannot be inserted after, or new steps would lie behind the end of the program.
TEST_F(StepEditing, InsertBeyondTheProgramDrawsTheHighestStepMessage) {
  LoadSteps({"A", "B", "C", "D", "E"});
  console.Line("6").Key(' ').Line("0");
  ASSERT_TRUE(InsertSteps(dialog, state));
  EXPECT_EQ(screens.at(1)[0], kHighest6);
  EXPECT_FALSE(state.changed);
}

// A record whose 100 steps hold no end step is edited as 100 steps and an end step at 101.
struct FullRecord : StepEditing {
  void SetUp() override {
    StepEditing::SetUp();
    state.fileName = TestName("FULL");
    for (int s = 1; s <= kMaxSteps; ++s)
      state.workSteps.steps[s] = MakeStr12(std::string("C").append(std::to_string(s)));
    state.workSteps.steps[kMaxSteps + 1] = MakeStr12("! ");
  }
};

TEST_F(FullRecord, InsertionIsRefusedAndDeletionMovesTheEndStepIntoTheList) {
  // 101 steps and one more exceed the limit, so the insertion is refused. Step 100 can be changed
  // because the end step is at 101, and deleting step 1 then moves every step down by one: C2 to
  // 1, LAST to 99 and the end step to 100.
  console.Key('3').Line("1").Line("1").Key(' ').Line("0");
  console.Key('1').Line("100").Line("last").Key(' ');
  console.Key('2').Line("1").Line("1").Key(' ');
  console.Key('0');
  ASSERT_TRUE(ProgramMenu(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_NE(screens.Find(1, "!ERROR! only 100 steps allowed!"), nullptr);
  EXPECT_EQ(state.stepCount, 100);
  EXPECT_EQ(state.workSteps.steps[1].view(), "C2");
  EXPECT_EQ(state.workSteps.steps[99].view(), "LAST ");
  EXPECT_EQ(state.workSteps.steps[100].view(), "! ");
}

}  // namespace
