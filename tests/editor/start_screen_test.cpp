// The start screen and the main menu, driven through Editor::Run as a user meets them.
#include "../savefile/test_names.h"
#include "editor/editor.h"
#include "editor_fixture.h"

namespace {

// Plays a whole session from a script queued beforehand, then judges it by the screens, the exit
// code and the state left in memory. The log takes the rows at every read, so screens.size()
// counts the reads and screens.at(i) is what stood there when entry i of the script was asked for.
// Indexes into a logged screen start at 0, while Find and RowText count rows from 1. The console
// must be declared first, since the log and the editor are both initialised with it.
struct EditorRun : ScratchFolder {
  TestConsole console;
  ScreenLog screens{console};
  Editor editor{console};

  int Run() { return editor.Run(); }
};

// Rows 1 to 4 only; the tests compare them through Top(screen, 4), so whatever stands below must
// be checked apart.
const std::vector<std::string> kStartScreen = {
    "PLOVAN permits the inspection and editing of a .QXF file.",
    "To end this program answer FIN for filename.",
    "",
    "Enter Filename without Extension",
};

// One entry means one read, so the log holds exactly one screen. Rows 5 to 25 are checked as well,
// because Top covers only the first four.
TEST_F(EditorRun, StartScreenAsksForAFileName) {
  console.Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(Top(screens.at(0), 4), kStartScreen);
  for (int row = 5; row <= 25; ++row) EXPECT_EQ(screens.at(0)[row - 1], "");
}

// Each spelling gets its own console and editor, as a run uses up its script. The second line is
// bait: a read count of 1 proves that the editor stopped at the answer.
TEST_F(EditorRun, FinInAnyCaseEndsWithAClearedScreen) {
  for (const char* answer : {"FIN", "fin", "Fin", "fIN"}) {
    TestConsole c;
    Editor e(c);
    c.Line(answer).Line("never read");
    EXPECT_EQ(e.Run(), 0) << answer;
    EXPECT_EQ(c.reads(), 1) << answer;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(c.RowText(row), "") << answer;
  }
}

// Blanks are part of the name, so neither " fin" nor "fin " ends the program. On the screen two
// blanks follow the prompt, which makes three before "fin" in the first case.
TEST_F(EditorRun, FinWithABlankIsAFileName) {
  console.Line(" fin").Key(' ').Line("fin ").Key(' ').Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_EQ(screens.at(1)[3], "Enter Filename without Extension   fin");
  EXPECT_EQ(screens.at(1)[4], " fin.QXF");
  EXPECT_EQ(screens.at(3)[4], "fin .QXF");
  EXPECT_EQ(screens.at(3)[6], "! FILE NOT FOUND !");
}

// The key 'x' answers the pause after the message. Screen 1 is therefore the report and screen 2
// the start screen, which must come back without the old answer and message.
TEST_F(EditorRun, MissingFileIsReportedAndTheStartScreenComesAgain) {
  console.Line("data").Key('x').Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 3u);
  const std::vector<std::string> expected = {
      "PLOVAN permits the inspection and editing of a .QXF file.",
      "To end this program answer FIN for filename.",
      "",
      "Enter Filename without Extension  data",
      "data.QXF",
      "",
      "! FILE NOT FOUND !",
      "",
      "PRESS ANY KEY TO CONTINUE",
      "",
  };
  EXPECT_EQ(Top(screens.at(1), 10), expected);
  EXPECT_EQ(Top(screens.at(2), 4), kStartScreen);
}

TEST_F(EditorRun, FileNamesFollowTheSaveFileRule) {
  struct Case {
    std::string typed, shown;
  };
  for (const Case& c :
       {Case{"data", "data.QXF"}, Case{"ABCDEFGHIJ", "ABCDEFGHIJ.Q"}, Case{"", ".QXF"},
        Case{"x.QXF", "x.QXF"}, Case{"x.qxf", "x.QXF"}, Case{"ABCDEFGHIJKL", "ABCDEFGHIJKL"}}) {
    TestConsole tc;
    ScreenLog log(tc);
    Editor e(tc);
    tc.Line(c.typed).Key(' ').Line("FIN");
    EXPECT_EQ(e.Run(), 0);
    ASSERT_EQ(log.size(), 3u) << c.typed;
    EXPECT_EQ(log.at(1)[4], c.shown);
    EXPECT_EQ(log.at(1)[6], "! FILE NOT FOUND !");
  }
}

// A name that names no file is refused with its reason, and the name is asked for again.
TEST_F(EditorRun, ANameThatNamesNoFileIsRefusedWithItsReason) {
  struct Case {
    std::string typed, message;
  };
  for (const Case& c : {Case{"../X", "! NO / IN A FILE NAME: FILES ARE IN THE CURRENT FOLDER !"},
                        Case{"A\xc2\x9b"
                             "2J",
                             "! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !"},
                        Case{"\xe9T\xe9", "! A FILE NAME IS TEXT WITHOUT CONTROL CHARACTERS !"}}) {
    TestConsole tc;
    ScreenLog log(tc);
    Editor e(tc);
    tc.Line(c.typed).Key(' ').Line("FIN");
    EXPECT_EQ(e.Run(), 0);
    ASSERT_EQ(log.size(), 3u) << c.typed;
    EXPECT_EQ(log.at(1)[5], c.message) << c.typed;
  }
}

// The prompt itself refuses 13 characters and reads again at once. There is no pause to answer,
// hence two reads and no Key between the two lines.
TEST_F(EditorRun, ANameOfMoreThan12CharactersIsRefused) {
  console.Line("ABCDEFGHIJKLM").Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens.at(1)[4], "STRING TOO LONG! RE-ENTER.");
}

// The typed case of the name is kept where a file of that name exists; else the one file whose
// name differs only in case is opened, and shown under its own name.
TEST_F(EditorRun, TheTypedCaseOfTheNameIsKeptOrTheFileOfAnotherCaseFound) {
  // Two.QXF and TWO.QXF must exist side by side, so this test needs a file system that tells upper
  // from lower case.
  RecordBuilder().EmptyStores().Program({"A"}).WriteTo("data.QXF");
  RecordBuilder().EmptyStores().Program({"B"}).WriteTo("MYDATA.QXF");
  RecordBuilder().EmptyStores().Program({"C"}).WriteTo("Two.QXF");
  RecordBuilder().EmptyStores().Program({"D"}).WriteTo("TWO.QXF");
  console.Line("data").Key('0').Line("DATA").Key('0').Line("mydata").Key('0');
  console.Line("two").Key(' ').Line("FIN");
  EXPECT_EQ(Run(), 0);
  // Nine entries, nine reads: the odd indexes 1, 3 and 5 are the main menus after each load, and 7
  // is the pause after the name that matched two files.
  ASSERT_EQ(screens.size(), 9u);
  EXPECT_EQ(screens.at(1)[0], "data.QXF now loaded.");
  EXPECT_EQ(screens.at(3)[0], "data.QXF now loaded.");
  EXPECT_EQ(screens.at(5)[0], "MYDATA.QXF now loaded.");
  EXPECT_EQ(screens.at(7)[4], "two.QXF");
  EXPECT_EQ(screens.at(7)[6], "! FILE NOT FOUND !") << "two files match: neither is taken";
}

// An empty program still has its end step, written as step 1, so the file loads like any other.
TEST_F(EditorRun, MainMenuListsTheChoices) {
  RecordBuilder().EmptyStores().Program({}).WriteTo("M.QXF");
  console.Line("M").Key('9').Key('0').Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 4u);
  const std::vector<std::string> menu = {
      "M.QXF now loaded.",
      "",
      "<0> = CHOOSE ANOTHER FILE",
      "<1> = SHOW .QXF PROGRAM",
      "<2> = SHOW .QXF LABELED STORES",
      "<3> = SHOW .QXF NUMBERED STORES",
      "<4> = EDIT .QXF PROGRAM",
      "<5> = EDIT .QXF LABELED STORES",
      "<6> = EDIT .QXF NUMBERED STORES",
      "",
      "<H> = HELP",
      "",
      "TOUCH YOUR SELECTION",
      "",
  };
  EXPECT_EQ(Top(screens.at(1), 14), menu);
  EXPECT_EQ(screens.at(2), screens.at(1));         // the key 9 is ignored
  EXPECT_EQ(Top(screens.at(3), 4), kStartScreen);  // key 0 without an edit asks nothing
}

// Each help screen waits for a key, so the blanks in the script close it. Reads 2 and 4 are the
// two help screens, and comparing them shows that both letters lead to the same one.
TEST_F(EditorRun, HelpIsShownWithUpperAndLowerH) {
  RecordBuilder().EmptyStores().Program({}).WriteTo("M.QXF");
  console.Line("M").Key('h').Key(' ').Key('H').Key(' ').Key('0').Line("FIN");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 7u);
  EXPECT_EQ(screens.at(2)[0],
            "PLOVAN is a program for viewing and editing .QXF files created by QUIRNEL.");
  EXPECT_EQ(screens.at(4), screens.at(2));
}

TEST_F(EditorRun, AShortFileIsUnreadableAndLoadsNothing) {
  RecordBuilder().EmptyStores().Program({"A"}).Store(0, C("5", "6")).WriteTo("GOOD.QXF");
  {
    // One byte less than a record is already too short. The inner block closes the stream, so that
    // the bytes are on disk before the editor opens the file.
    std::ofstream shortFile("SHORT.QXF", std::ios::binary);
    shortFile << std::string(kSaveRecordSize - 1, '\1');
  }
  console.Line("GOOD").Key('0').Line("SHORT").Key(' ').Line("FIN");
  EXPECT_EQ(Run(), 0);
  const auto* screen = screens.Find(5, "SHORT.QXF");
  ASSERT_NE(screen, nullptr);
  const std::vector<std::string> tail = {"SHORT.QXF", "", "! FILE UNREADABLE !", "",
                                         "PRESS ANY KEY TO CONTINUE"};
  // Elements 4 to 8 are rows 5 to 9: the file name, the message and the pause below the prompt.
  EXPECT_EQ(std::vector<std::string>(screen->begin() + 4, screen->begin() + 9), tail);
  // The stores of the file loaded before are still those in memory.
  EXPECT_TRUE(RealBitsEqual(editor.state().workStores.stores[0].re, R("5")));
  EXPECT_EQ(editor.state().workSteps.steps[1].view(), "A");
}

// The two files use different stores, so anything left over from the first would show: store 2 and
// its label would appear in the list beside store 7.
TEST_F(EditorRun, LoadingASecondFileReplacesAllStoresAndLabels) {
  RecordBuilder()
      .EmptyStores()
      .Program({"A", "B", "C"})
      .Store(2, C("1", "1"))
      .Label(2, "TWO")
      .WriteTo("ONE.QXF");
  RecordBuilder()
      .EmptyStores()
      .Program({"X"})
      .Store(7, C("3", "0"))
      .Label(2, "")
      .WriteTo("OTHER.QXF");
  console.Line("ONE").Key('0').Line("OTHER").Key('2').Key(' ').Key('0').Line("FIN");
  EXPECT_EQ(Run(), 0);
  const auto* view = screens.Find(1, "OTHER.QXF Labeled Stores");
  ASSERT_NE(view, nullptr);
  // Store 7 is the only one with a value or a label, so it takes the first line of the list and
  // the row after it is blank.
  EXPECT_EQ((*view)[4], "7       3.0000000000E+00  0.0000000000E+00");
  EXPECT_EQ((*view)[5], "");
  EXPECT_EQ(editor.state().workStores.labels[2].view(), "");
  // Of the steps only those up to the end step are replaced.
  EXPECT_EQ(editor.state().workSteps.steps[3].view(), "C");
}

// Each script simply runs out at a different point. Answering N at the write-back question gives
// up the edit, so the same session then ends with 0 instead of 1.
TEST_F(EditorRun, EndOfInputEndsWithExitCodeOneOnlyWhenEditsAreUnwritten) {
  RecordBuilder().EmptyStores().Program({"A"}).WriteTo("M.QXF");
  struct Case {
    std::vector<std::string> lines;
    int exitCode;
  };
  for (const Case& c : {Case{{"M", "1", ""}, 0},                   // only shown
                        Case{{"M", "4", "1", "1", "new"}, 1},      // ends inside an edit
                        Case{{"M", "6", "10", "1", "n", "0"}, 1},  // at the write-back question
                        Case{{"M", "6", "10", "1", "n", "0", "N"}, 0}}) {
    TestConsole c2;
    Editor e(c2);
    for (const std::string& line : c.lines) c2.Line(line);
    EXPECT_EQ(e.Run(), c.exitCode) << c.lines.size();
    EXPECT_EQ(c2.RowText(1), "");
    // Whatever the exit code, the file must still hold the bytes first written; the builder gives
    // the same bytes each time, so a fresh one serves as the expected value.
    EXPECT_EQ(FileBytes("M.QXF"), RecordBuilder().EmptyStores().Program({"A"}).bytes());
  }
}

TEST_F(EditorRun, TheMenuMarksChangesNotYetWritten) {
  RecordBuilder().EmptyStores().Program({"A"}).WriteTo("M.QXF");
  // The key n leads back to the main menu, 0 asks to leave it, and Y answers the write-back
  // question that the unsaved edit brings up.
  console.Line("M").Key('6').Line("10").Line("1").Key('n').Key('0').Key('Y').Line("FIN");
  EXPECT_EQ(Run(), 0);
  // Find returns the first match, so this is the menu before the edit. The menu after it has the
  // same first row and is found by its second row instead.
  const auto* before = screens.Find(1, "M.QXF now loaded.");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ((*before)[1], "");
  const auto* after = screens.Find(2, "* Changes not yet written to disk file M.QXF");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ((*after)[0], "M.QXF now loaded.");
}

TEST_F(EditorRun, AFirstNameIsTakenAsTheFirstAnswerEvenWhenItReadsFin) {
  RecordBuilder().EmptyStores().Program({"A"}).WriteTo("FIN.QXF");
  console.Key('0').Line("FIN");
  const GivenName fin{"fin", TestName("fin")};
  EXPECT_EQ(editor.Run(&fin), 0);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens.at(0)[0], "FIN.QXF now loaded.");
  // A name that is not found leads to the start screen, as a typed one does.
  TestConsole c2;
  ScreenLog log(c2);
  Editor e(c2);
  c2.Key(' ').Line("FIN");
  const GivenName none{"NONE", TestName("NONE")};
  EXPECT_EQ(e.Run(&none), 0);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log.at(0)[3], "Enter Filename without Extension  NONE");
  EXPECT_EQ(log.at(0)[6], "! FILE NOT FOUND !");
}

// Has no console of its own, because each session here needs a TerminalLikeConsole in place of the
// plain one in EditorRun.
struct EditorOnATerminal : ScratchFolder {};

TEST_F(EditorOnATerminal, InterruptEndsTheEditorOnlyWhileNothingIsUnsaved) {
  RecordBuilder().EmptyStores().Program({"A"}).WriteTo("M.QXF");

  TerminalLikeConsole console;
  Editor editor(console);
  // An interrupt at the main menu after an edit is refused, and so is an end of input; after
  // the write-back question has been answered N, an interrupt ends the editor.
  console.Line("M").Key('6').Line("10").Line("1 1").Key('n');
  // The trailing line does two jobs: it keeps the script from being empty, so the console still
  // counts as interactive at the last interrupt, and being left over it proves that this interrupt
  // ended the run.
  console.Interrupt().EndOfInput().Key('0').Key('N').Interrupt().Line("never read");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_FALSE(console.scriptEmpty());
  EXPECT_EQ(console.RowText(1), "");

  TerminalLikeConsole clean;
  Editor second(clean);
  // With no edit made, the first interrupt at the main menu is enough.
  clean.Line("M").Interrupt().Line("never read");
  EXPECT_EQ(second.Run(), 0);
  EXPECT_FALSE(clean.scriptEmpty());
}

}  // namespace
