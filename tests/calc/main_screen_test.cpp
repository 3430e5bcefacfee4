// The main screen: the title, the stack from row 3 down, the store lines ending on row 24, the
// prompts on row 1, and the end of a session.
#include "calc_session.h"
#include "project_version.h"

namespace {

using Screen = CalcSession;

TEST_F(Screen, StartsEmptyWithThePromptAndTheCursorAfterIt) {
  std::string row1;
  int column = 0;
  int row = 0;
  // The lambda writes to locals of the test by reference, so they must be declared before it and
  // live through the reads that follow.
  OnEachRead([&](const TestConsole& c) {
    row1 = std::string(c.screen().Row(1));
    column = c.screen().cursorColumn();
    row = c.screen().cursorRow();
  });
  const auto rows = MainScreen();
  // Row() keeps the trailing blanks, so all 80 columns are checked: 41 of prompt, its last blanks
  // included, and 39 more. The cursor then stands in column 42.
  EXPECT_EQ(row1, kPrompt + std::string(80 - 41, ' '));
  EXPECT_EQ(column, 42);
  EXPECT_EQ(row, 1);
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(rows[r - 1], "") << "row " << r;
}

TEST_F(Screen, TitleScreenWaitsForAKeyBeforeTheFirstPrompt) {
  console.Key('x');
  // Run() shows the title first and therefore needs the key.
  EXPECT_EQ(calc.Run(), 0);
  ASSERT_EQ(screens.size(), 2u);  // the title, then the first prompt (where the input ended)
  EXPECT_EQ(screens[0][0], "          QUIRNEL3--- A CALCULATOR FOR COMPLEX NUMBERS");
  EXPECT_EQ(screens[0][1], "          VERSION " PROJECT_VERSION_TEXT);
  EXPECT_EQ(screens[0][2], "");
  EXPECT_EQ(screens[0][3], "PRESS ANY KEY");
  // The captured rows come without trailing blanks, which leaves the first 38 characters of the
  // prompt.
  EXPECT_EQ(screens[1][0], kPrompt.substr(0, 38));
}

TEST_F(Screen, ShowsTheRoadOfOneLine) {
  Type({"3 4", "1 2"});
  const auto rows = MainScreen();
  // Written out in full, so the number format is checked without the Pair helper: 17 columns for
  // each part, the first of them for the sign. The line entered last is on top.
  EXPECT_EQ(rows[2], " 1.0000000000E+00 2.0000000000E+00");
  EXPECT_EQ(rows[3], " 3.0000000000E+00 4.0000000000E+00");
  for (int r = 5; r <= 25; ++r) EXPECT_EQ(rows[r - 1], "") << "row " << r;
}

TEST_F(Screen, TenEntriesAndTenActiveStoresLeaveTwoEmptyRows) {
  CalculatorState& s = WritableState(calc);
  for (int i = 1; i <= 10; ++i) s.Push(Value(std::to_string(i)));
  for (int k = 0; k < 10; ++k) {
    s.SetStore(k, Value("0", std::to_string(k + 1)));
    const char label[] = {'S', static_cast<char>('0' + k)};
    s.SetLabel(k, std::string_view(label, 2));
  }
  const auto rows = MainScreen();
  EXPECT_EQ(rows[0], kPrompt.substr(0, 38));
  EXPECT_EQ(rows[1], "");
  for (int r = 3; r <= 12; ++r) EXPECT_EQ(rows[r - 1], Pair(std::to_string(13 - r))) << "row " << r;
  EXPECT_EQ(rows[12], "");
  EXPECT_EQ(rows[13], "");
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(rows[14 + k], Pair("0", std::to_string(k + 1)) + "     S" + std::to_string(k))
        << "store " << k;
  }
  EXPECT_EQ(rows[24], "");
}

TEST_F(Screen, ShowsOnlyActiveStoresAndEndsThemOnRow24) {
  CalculatorState& s = WritableState(calc);
  s.SetLabel(1, "ZERO");      // labeled but 0+0i: not shown
  s.SetStore(4, Value("2"));  // active without a label: five blanks after the numbers
  Labeled(7, "B", Value("0", "-1"));
  std::string row23;
  OnEachRead([&](const TestConsole& c) { row23 = std::string(c.screen().Row(23).substr(0, 40)); });
  const auto rows = MainScreen();
  EXPECT_EQ(rows[22], Pair("2"));
  EXPECT_EQ(row23, Pair("2") + "      ");
  EXPECT_EQ(rows[23], Pair("0", "-1") + "     B");
  for (int r = 2; r <= 22; ++r) EXPECT_EQ(rows[r - 1], "") << "row " << r;
}

TEST_F(Screen, ShowsPolLabelsInPolarFormWhenTheyFit) {
  CalculatorState& s = WritableState(calc);
  const char* labels[] = {"POLAR", "PO", "pol", "POL", "POLBIG"};
  for (int k = 0; k < 5; ++k) s.SetLabel(k, labels[k]);
  s.SetStore(0, Value("3", "4"));
  s.SetStore(1, Value("3", "4"));
  s.SetStore(2, Value("3", "4"));
  s.SetStore(3, Value("0", "-5"));
  s.SetStore(4, Value("1.7E38", "1.7E38"));  // its amplitude lies beyond the range
  const auto rows = MainScreen();
  EXPECT_EQ(rows[19], " 5.0000000000E+00 9.2729521800E-01     POLAR");
  EXPECT_EQ(rows[20], Pair("3", "4") + "     PO");
  EXPECT_EQ(rows[21], Pair("3", "4") + "     pol");
  EXPECT_EQ(rows[22], " 5.0000000000E+00-1.5707963268E+00     POL");
  EXPECT_EQ(rows[23], Pair("1.7E38", "1.7E38") + "     POLBIG");
  // Showing changes nothing.
  EXPECT_EQ(Shown(StoreValue(0)), Pair("3", "4"));
}

TEST_F(Screen, MemorizingPromptPrecedesTheNormalOneAndTheTypedLineFollows) {
  Type({"MEM"});
  std::vector<std::string> atRead;
  int column = 0;
  // Registered after "MEM", so it sees just the read of "12 5", when the memorizing prompt is up.
  OnEachRead([&](const TestConsole& c) {
    atRead = c.Rows();
    column = c.screen().cursorColumn();
  });
  Type({"12 5"});
  EXPECT_EQ(atRead[0], ">>MEMORIZING<< " + kPrompt.substr(0, 38));
  // 15 characters of memorizing text and 41 of prompt put the cursor in column 57.
  EXPECT_EQ(column, 57);
  // The echo stands after the prompt; the calculator then records the entry.
  EXPECT_EQ(Step(1), "@ ");
}

TEST_F(Screen, AutoPromptShowsTheStepNumber) {
  Type({"MEM", "1", "2", "+", "3", "+", "!"});
  std::vector<std::string> prompts;
  OnEachRead([&](const TestConsole& c) {
    prompts.push_back(std::string(c.screen().Row(1).substr(0, 36)));
  });
  Type({"RPT", "10", "20", "30"});
  ASSERT_EQ(prompts.size(), 4u);
  EXPECT_EQ(prompts[1], "!!AUTO!! ENTER CMPLX NO. STEP 1     ");
  EXPECT_EQ(prompts[3], "!!AUTO!! ENTER CMPLX NO. STEP 4     ");
  // The recording itself left 6; the replay adds its own sum above it.
  EXPECT_EQ(Stack(), (std::vector<std::string>{Pair("60"), Pair("6")}));
  EXPECT_FALSE(calc.state().autoMode());
}

// A line over 37 characters is refused whole, never cut into another line; one of 37 is taken.
TEST_F(Screen, RefusesALineOver37Characters) {
  // The first two lines have 38 characters. Cut to 37, each would still look like number input, so
  // only a refusal keeps a wrong value off the stack. The 36 ones give 1.11E35.
  Type({std::string(37, '1') + "X", "1 " + std::string(36, '2'), std::string(36, '1')});
  EXPECT_EQ(Stack(), std::vector<std::string>{Pair("1.1111111111E35")});
  EXPECT_EQ(Refusals(), Messages(2, kLineTooLong));
}

TEST_F(Screen, FinClearsTheScreenAndEndsAlsoWhileMemorizing) {
  // The lower-case "fin" works because typed lines are upper-cased.
  Type({"1 2", "MEM", "fin"});
  EXPECT_TRUE(calc.ended());
  EXPECT_FALSE(calc.RunCycle());
  for (const auto& row : console.Rows()) EXPECT_EQ(row, "");
}

TEST_F(Screen, EndOfInputAndInterruptEndTheSessionAsFinDoes) {
  for (const bool interrupt : {false, true}) {
    TestConsole c;
    c.Key('k').Line("1 2");
    if (interrupt) c.Interrupt().Line("3 4");
    Calculator session(c);
    EXPECT_EQ(session.Run(), 0);
    EXPECT_TRUE(session.ended());
    EXPECT_EQ(session.state().stack().depth, 1);
    EXPECT_EQ(c.RowText(1), "");
  }
}

}  // namespace
