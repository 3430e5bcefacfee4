// The three views and the help screen, row by row.
#include "../savefile/test_names.h"
#include "editor/screens.h"
#include "editor_fixture.h"

namespace {

// Checks the program listing, the two store listings and the help text against exact screen rows.
// A test fills the state, queues one key for each pause, and then calls the view, which returns
// once its last pause is answered. The log holds one screen per pause, so for the program listing
// index 0 is the step-count notice and the pages start at index 1. Logged rows are indexed from 0
// and lack trailing blanks, while the console's own rows count from 1.
struct ViewTest : ScreenFixture {
  ScreenLog screens{console};

  // Steps C1..C<n> and the end step after them.
  void LoadNumberedSteps(int n) {
    std::vector<std::string> texts;
    for (int s = 1; s <= n; ++s) texts.push_back(std::string("C").append(std::to_string(s)));
    LoadSteps(texts);
  }
  void PressKeys(int n) {
    for (int i = 0; i < n; ++i) console.Key(' ');
  }
};

const std::string kListingHead = "STEP COMMAND         STEP COMMAND         STEP COMMAND";

// 59 loaded steps and the end step make 60, which is 3 columns of 20. Steps run down the columns,
// so a full row holds n, n + 20 and n + 40: index 2 shows 1, 21 and 41, and index 21 shows 20, 40
// and 60.
TEST_F(ViewTest, ProgramOf60StepsFillsOnePage) {
  LoadNumberedSteps(59);
  PressKeys(2);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(Top(screens.at(0), 4), (std::vector<std::string>{"PROG.QXF Program has 60 steps.", "",
                                                             "PRESS ANY KEY TO CONTINUE", ""}));
  const auto& page = screens.at(1);
  EXPECT_EQ(page[0], kListingHead);
  EXPECT_EQ(page[1], "");
  EXPECT_EQ(page[2], "   1         C1        21        C21        41        C41");
  EXPECT_EQ(page[3], "   2         C2        22        C22        42        C42");
  EXPECT_EQ(page[21], "  20        C20        40        C40        60         !");
  EXPECT_EQ(page[22], "");
  EXPECT_EQ(page[23], "PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(page[24], "");
}

TEST_F(ViewTest, ProgramOf61StepsTakesASecondPageWithOnlyItsLastStep) {
  LoadNumberedSteps(60);
  PressKeys(3);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens.at(0)[0], "PROG.QXF Program has 61 steps.");
  EXPECT_EQ(screens.at(1)[21], "  20        C20        40        C40        60        C60");
  const auto& second = screens.at(2);
  EXPECT_EQ(second[0], kListingHead);
  EXPECT_EQ(second[2], "  61         !");
  // Here row counts from 1, hence the - 1: indexes 3 to 22 are the rows below step 61, blank up to
  // the pause line at index 23.
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(second[row - 1], "") << row;
  EXPECT_EQ(second[23], "PRESS ANY KEY TO CONTINUE");
  // The page is 20 rows whether or not steps fall in them: the cells are written out in full.
  EXPECT_EQ(std::string(console.screen().Row(3)).substr(0, 21), "  61         !       ");
}

TEST_F(ViewTest, EmptyProgramListsItsEndStepAlone) {
  // With nothing loaded the end step still counts, so the total is 1, not 0.
  LoadSteps({});
  PressKeys(2);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_EQ(screens.at(0)[0], "PROG.QXF Program has 1 steps.");
  EXPECT_EQ(screens.at(1)[2], "   1         !");
  EXPECT_EQ(screens.at(1)[3], "");
}

TEST_F(ViewTest, ALongTextPushesTheRestOfItsRow) {
  std::vector<std::string> texts(25, "X");
  // Texts are right-aligned in 10 columns; these 12 characters are not cut but run 2 over, so the
  // 21 ends in column 27 instead of 25.
  texts[0] = "ABCDEFGHIJKL";
  LoadSteps(texts);
  PressKeys(2);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_EQ(screens.at(1)[2], "   1 ABCDEFGHIJKL        21          X");
}

TEST_F(ViewTest, CountStepsStopsAtTheFirstStepBeginningWithBang) {
  LoadSteps({"A", "!X", "B"});
  CountSteps(state);
  // The count includes the step that ends it, and !X ends it although more follows the bang: A and
  // !X give 2.
  EXPECT_EQ(state.stepCount, 2);
  state.workSteps.steps[2] = MakeStr12("");  // an empty step does not end the count
  CountSteps(state);
  EXPECT_EQ(state.stepCount, 4);
}

TEST_F(ViewTest, ARecordWithoutEndStepShowsOneInMemoryAtStep101) {
  state.fileName = TestName("FULL");
  RecordBuilder full;
  for (int s = 1; s <= kMaxSteps; ++s) full.Step(s, std::string("C").append(std::to_string(s)));
  full.WriteTo("FULL.QXF");
  ASSERT_EQ(LoadSaveFile(state), FileStatus::kOk);
  PressKeys(3);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_EQ(state.stepCount, 101);
  EXPECT_EQ(screens.at(0)[0], "FULL.QXF Program has 101 steps.");
  EXPECT_EQ(screens.at(2)[2], "  61        C61        81        C81       101         !");
  EXPECT_EQ(screens.at(2)[21], "  80        C80       100       C100");
}

TEST_F(ViewTest, LabeledStoresListOnlyStoresWithAValue) {
  state.fileName = TestName("ST");
  state.workStores.stores[0] = C("1", "-2.5");
  state.workStores.labels[0] = MakeStr12("X");
  state.workStores.stores[3] = C("0", "1E-10");
  state.workStores.labels[5] = MakeStr12("LABELLED");  // value 0 and 0: not listed
  state.workStores.stores[9] = C("-1E38", "0");
  state.workStores.labels[9] = MakeStr12("pol Nine");
  state.workStores.stores[10] = C("7", "7");  // a numbered store: never in this view
  PressKeys(1);
  ASSERT_TRUE(ShowLabeledStores(dialog, state));
  const std::vector<std::string> expected = {
      "ST.QXF Labeled Stores",
      "",
      "Store   Value                                      Label",
      "",
      "0       1.0000000000E+00 -2.5000000000E+00          X",
      "3       0.0000000000E+00  1.0000000000E-10",
      "9      -1.0000000000E+38  0.0000000000E+00          pol Nine",
      "",
      "PRESS ANY KEY TO CONTINUE",
      "",
  };
  EXPECT_EQ(Top(screens.at(0), 10), expected);
}

TEST_F(ViewTest, NumberedStoresShowStore30Twice) {
  state.fileName = TestName("NUM");
  for (int k = 10; k <= 50; ++k) {
    const std::string re = std::to_string(k);
    state.workStores.stores[k] = C(re.c_str(), "-1");
  }
  state.workStores.stores[49] = kComplexZero;
  PressKeys(1);
  ASSERT_TRUE(ShowNumberedStores(dialog, state));
  const auto& screen = screens.at(0);
  EXPECT_EQ(screen[0], "NUM.QXF Numbered Stores");
  EXPECT_EQ(screen[1], "Store  Value                           Store  Value");
  EXPECT_EQ(screen[2],
            "10  1.0000000000E+01 -1.0000000000E+00   30  3.0000000000E+01 -1.0000000000E+00");
  EXPECT_EQ(screen[21],
            "29  2.9000000000E+01 -1.0000000000E+00   49  0.0000000000E+00  0.0000000000E+00");
  EXPECT_EQ(screen[22],
            "30  3.0000000000E+01 -1.0000000000E+00   50  5.0000000000E+01 -1.0000000000E+00");
  EXPECT_EQ(screen[23], "PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(screen[24], "");
}

TEST_F(ViewTest, HelpScreen) {
  PressKeys(1);
  ASSERT_TRUE(ShowHelp(dialog));
  const std::vector<std::string> expected = {
      "PLOVAN is a program for viewing and editing .QXF files created by QUIRNEL.",
      "It is useful for finding and correcting errors in programs, or data stores.",
      "",
      "From the menu, press <1> first to inspect the program. (@ indicates a pause",
      "for data entry). The program will be shown on",
      "one or two screens, up to 60 commands per screen. Note the step nos. for",
      "any corrections or changes you want. You can then make those changes by",
      "entering <4> from the menu. You will then be shown a sub-menu permitting",
      "you to <1> change a step, or",
      "       <2> delete a set of commands, or",
      "       <3> insert a set of commands. The procedures are self instructing.",
      "",
      "You can also enter <2> from the main menu, and view the labeled stores and",
      "labels. Note any changes you want, and make them with <5>.",
      "",
      "You can also enter <3> from the main menu, and view the numbered stores",
      "Note any changes you want, and make them with <6>.",
      "",
      "PRESS ANY KEY TO CONTINUE",
      "",
  };
  EXPECT_EQ(Top(screens.at(0), 20), expected);
}

TEST_F(ViewTest, ControlCharactersOfAFileCannotBreakTheRows) {
  // Written raw, the newline would split step 1 over two rows and push step 2 down; shown as one
  // question mark, it keeps the text 3 columns wide and step 2 on the next row.
  LoadSteps({"A\nB", "C"});
  PressKeys(2);
  ASSERT_TRUE(ShowProgram(dialog, state));
  EXPECT_EQ(screens.at(1)[2], "   1        A?B");
  EXPECT_EQ(screens.at(1)[3], "   2          C");
}

}  // namespace
