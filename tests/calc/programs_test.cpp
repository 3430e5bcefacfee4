// Recording with MEM and "!", the memorization cut-off and take-back, and the replay with RPT.
#include "calc_session.h"

namespace {

using Programs = CalcSession;
using Rows = std::vector<std::string>;
using Steps = std::vector<std::string>;

void SetProgram(CalculatorState& s, std::initializer_list<const char*> steps) {
  int i = 1;
  for (const char* step : steps) s.SetStep(i++, step);
}

TEST_F(Programs, NumbersBecomeDataEntryStepsAndTheReplayPausesForThem) {
  Type({"MEM", "1 2", "3 4", "+", "!"});
  EXPECT_EQ(Program(), (Steps{"@ ", "@ ", "+ ", "! "}));
  EXPECT_FALSE(calc.state().memorizing());
  EXPECT_EQ(Stack(), Rows{Pair("4", "6")});
  std::vector<std::string> firstRows;
  OnEachRead([&](const TestConsole& c) { firstRows.push_back(c.RowText(1)); });
  Type({"RPT", "10 0", "20 1"});
  EXPECT_EQ(firstRows, (Steps{kPrompt.substr(0, 38), "!!AUTO!! ENTER CMPLX NO. STEP 1",
                              "!!AUTO!! ENTER CMPLX NO. STEP 2"}));
  EXPECT_EQ(Stack(), (Rows{Pair("30", "1"), Pair("4", "6")}));
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(MainScreen()[0], kPrompt.substr(0, 38));
}

TEST_F(Programs, MemorizingStopsByItselfAfterFiftySteps) {
  Type({"MEM"});
  for (int i = 0; i < 50; ++i) Type({"CLR"});
  EXPECT_TRUE(calc.state().memorizing());
  Type({"ONE"});  // lost to the cut-off
  EXPECT_FALSE(calc.state().memorizing());
  EXPECT_EQ(Step(50), "CLR ");
  EXPECT_EQ(Step(51), "! ");
  EXPECT_EQ(Stack().size(), 0u);  // the ONE did not run
  EXPECT_EQ(MainScreen()[0], kPrompt.substr(0, 38));
}

TEST_F(Programs, ARefusedLineLeavesRoomForOneMoreStep) {
  Type({"MEM"});
  for (int i = 0; i < 49; ++i) Type({"CLR"});
  Type({"SWAP", "ACLR", "ONE"});
  EXPECT_EQ(Step(50), "ACLR ");
  EXPECT_EQ(Step(51), "! ");
  EXPECT_EQ(Stack().size(), 0u);
}

TEST_F(Programs, RptWhileMemorizingEmptiesTheProgram) {
  Type({"MEM", "1", "DUP", "RPT"});
  EXPECT_FALSE(calc.state().memorizing());
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(Program(), Steps{"! "});
  Type({"RPT"});  // the empty program only redraws
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(Stack().size(), 2u);
}

TEST_F(Programs, MemAgainStartsOverAndOlderStepsStayBehindTheEndStep) {
  SetProgram(WritableState(calc), {"ONE ", "ONE ", "ONE ", "ONE ", "PI ", "I ", "! "});
  Type({"MEM", "ONE", "MEM", "I", "DUP", "CLR", "!"});
  EXPECT_EQ(Program(), (Steps{"I ", "DUP ", "CLR ", "! "}));
  EXPECT_EQ(Step(5), "PI ");
  EXPECT_EQ(Step(6), "I ");
  Type({"ACLR", "RPT"});
  EXPECT_EQ(Stack(), Rows{Pair("0", "1")});
}

// While memorizing, a line whose step would lose a typed character is refused: nothing is
// recorded or done. A line of 12 loses only its appended blank.
TEST_F(Programs, ALineLongerThanAStepIsRefusedWhileMemorizing) {
  Type({"1", "2", "MEM", "STO IMPEDANCE", "LOAD FILENAME", "STO ABCDEFGH", "-", "!"});
  EXPECT_EQ(Program(), (Steps{"STO ABCDEFGH", "- ", "! "}));
  EXPECT_EQ(Refusals(), Messages(2, kStepTooLong));
  EXPECT_EQ(Label(0), "ABCDEFGH");
  EXPECT_EQ(Label(1), "");
  Type({"5", "5", "RPT"});
  EXPECT_EQ(Label(1), "");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("5"));
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("-1")}));
}

TEST_F(Programs, LoneMinusIsRecordedAndReplayedAsSubtraction) {
  Type({"MEM", "5", "2", "-", "!", "100"});
  EXPECT_EQ(Program(), (Steps{"@ ", "@ ", "- ", "! "}));
  Type({"RPT", "8", "-"});  // a minus typed at a pause subtracts and is not recorded
  EXPECT_EQ(Stack(), Rows{Pair("-89")});
  EXPECT_EQ(Program(), (Steps{"@ ", "@ ", "- ", "! "}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(Programs, AStepRptTurnsIntoTheEndStep) {
  SetProgram(WritableState(calc), {"ONE ", "ONE ", "RPT ", "ONE ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Stack().size(), 2u);
  EXPECT_EQ(Program(), (Steps{"ONE ", "ONE ", "! "}));
  EXPECT_FALSE(calc.state().autoMode());
}

// A step is carried out as it reads at the moment it is reached, however it read on the replays
// before: recorded again, or changed in place into a lone minus, a number or another command.
TEST_F(Programs, EachReplayReadsTheStepsAsTheyStandThen) {
  SetProgram(WritableState(calc), {"ONE ", "ONE ", "+ ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Stack(), Rows{Pair("2")});
  Type({"ACLR", "MEM", "ONE", "ONE", "*", "!", "ACLR", "RPT"});
  EXPECT_EQ(Stack(), Rows{Pair("1")});
  const struct {
    const char* step;
    Rows stack;
  } cases[] = {
      {"- ", Rows{Pair("0")}},
      {"5 ", (Rows{Pair("5"), Pair("1"), Pair("1")})},
      {"SWAP ", (Rows{Pair("1"), Pair("1")})},
      {"* ", Rows{Pair("1")}},
  };
  for (const auto& c : cases) {
    WritableState(calc).SetStep(3, c.step);
    Type({"ACLR", "RPT"});
    EXPECT_EQ(Stack(), c.stack) << c.step;
  }
}

TEST_F(Programs, NumberStepsPushWithoutAPause) {
  SetProgram(WritableState(calc), {"5 ", "2 1", "+ ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Stack(), Rows{Pair("7", "1")});
  EXPECT_EQ(screens.size(), 1u);  // only the read of "RPT": nothing is drawn in between
}

TEST_F(Programs, ACommandAtAPauseRunsAndTheReplayGoesOn) {
  SetProgram(WritableState(calc), {"ONE ", "ONE ", "ONE ", "@ ", "+ ", "! "});
  Type({"RPT", "+"});
  EXPECT_EQ(screens.back()[0], "!!AUTO!! ENTER CMPLX NO. STEP 4");
  EXPECT_EQ(Stack(), Rows{Pair("3")});
}

// Ctrl-C (or Esc) at a data-entry pause stops the replay: stack and stores stay as the steps
// before left them, the normal prompt comes back, and the calculator goes on.
TEST_F(Programs, AnInterruptAtAPauseStopsTheReplayAndKeepsTheSession) {
  SetProgram(WritableState(calc), {"ONE ", "STO A ", "@ ", "+ ", "! "});
  console.Line("RPT").Interrupt().Line("I");
  RunQueued();
  EXPECT_FALSE(calc.ended());
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(Stack(), (Rows{Shown(ComplexI), Pair("1")}));
  EXPECT_EQ(Shown(StoreValue(0)), Pair("1"));
  EXPECT_EQ(screens.at(1)[0], "!!AUTO!! ENTER CMPLX NO. STEP 3");
  EXPECT_EQ(screens.at(2)[0], kPrompt.substr(0, 38));
}

// A failed step ends the replay: the steps after it do not run, and the screen names the step
// below the message of its refusal.
TEST_F(Programs, AFailedStepEndsTheReplay) {
  struct Case {
    std::vector<const char*> steps;
    std::string message;
    int depth;
    std::string row2;
  } cases[] = {
      {{"CLR ", "SWAP ", "ONE ", "! "},
       kInvalid,
       0,
       "STEP 2 (SWAP) FAILED AND ENDED THE REPLAY: SWAP NEEDS TWO ENTRIES"},
      {{"1E38 ", "10 ", "* ", "ONE ", "! "},
       kArithmeticError,
       2,
       "STEP 3 (*) FAILED AND ENDED THE REPLAY"},
      {{"ONE ", "NOSUCH ", "STO A ", "! "},
       kInvalid,
       1,
       "STEP 2 (NOSUCH) FAILED AND ENDED THE REPLAY"},
  };
  for (const Case& c : cases) {
    TestConsole console;
    Calculator session(console);
    CalculatorState& s = WritableState(session);
    for (std::size_t i = 0; i < c.steps.size(); ++i) s.SetStep(static_cast<int>(i) + 1, c.steps[i]);
    console.Line("RPT");
    while (!session.ended() && (!console.scriptEmpty() || session.state().autoMode())) {
      session.RunCycle();
    }
    EXPECT_FALSE(session.state().autoMode());
    EXPECT_EQ(console.RowText(1), c.message) << c.row2;
    EXPECT_EQ(console.RowText(2).substr(0, c.row2.size()), c.row2);
    EXPECT_EQ(session.state().depth(), c.depth) << c.row2;
    EXPECT_EQ(session.state().bank().labels[0].view(), "") << c.row2;
  }
}

TEST_F(Programs, RptInsideAReplayStartsItAgainUntilStopped) {
  SetProgram(WritableState(calc), {"ONE ", "CLR ", "RPT", "! "});
  console.RequestStopAfter(1000);
  Type({"RPT"});
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(Program(), (Steps{"ONE ", "CLR ", "RPT", "! "}));
  EXPECT_LE(Stack().size(), 1u);
  EXPECT_EQ(MainScreen()[0], kPrompt.substr(0, 38));
}

TEST_F(Programs, MemInAReplayEndsItAndStartsMemorizing) {
  SetProgram(WritableState(calc), {"ONE ", "MEM ", "ONE ", "! "});
  Type({"RPT"});
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_TRUE(calc.state().memorizing());
  EXPECT_EQ(calc.state().stepCounter(), 0);
  EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(Programs, AProgramWithoutEndStepEndsAfterStepHundred) {
  CalculatorState& s = WritableState(calc);
  for (int i = 1; i <= kMaxSteps; ++i) s.SetStep(i, i % 2 ? "ONE " : "CLR ");
  s.SetStep(kMaxSteps + 1, "PI ");  // never reached
  Type({"RPT"});
  EXPECT_FALSE(calc.state().autoMode());
  EXPECT_EQ(Stack().size(), 0u);
  EXPECT_TRUE(Refusals().empty());
}

// A typed "!" with a word after it is refused and records nothing; the recording goes on.
TEST_F(Programs, AWordAfterTheExclamationMarkIsRefused) {
  SetProgram(WritableState(calc), {"PI ", "PI ", "PI ", "! "});
  Type({"MEM", "ONE", "! DONE"});
  EXPECT_TRUE(calc.state().memorizing());
  EXPECT_EQ(Refusals(), Messages{kWordAfter});
  Type({"!"});
  EXPECT_EQ(Program(), (Steps{"ONE ", "! "}));
  Type({"ACLR", "RPT"});
  EXPECT_EQ(Stack(), Rows{Pair("1")});
}

TEST_F(Programs, ExclamationMarkOutsideMemorizingDoesNothing) {
  Type({"!", "1", "!"});
  EXPECT_EQ(Program(), Steps{"! "});
  EXPECT_TRUE(Refusals().empty());
  EXPECT_EQ(Stack().size(), 1u);
}

}  // namespace
