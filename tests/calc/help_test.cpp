// The help pages, row by row, and what HELP does to the session: nothing but show them.
#include <sstream>

#include "calc_session.h"

namespace {

// The pages as the user reads them, one row per line.
const char* const kExpectedPage1 = R"(THIS SIMULATES A CALCULATOR FOR COMPLEX NUMBERS,
USING REVERSE POLISH NOTATION.ENTER NUMBERS AS:
       REAL PART<blank>IMAG PART THEN PRESS <ENTER>
IF ONLY ONE NUMBER IS ENTERED IT WILL BE TAKEN AS REAL
ENTRY WILL THEN APPEAR ON TOP OF STACK.
CALL TOP OF STACK X1,NEXT ITEM X2,ETC.NUMBERS USED VANISH,
ANSWER APPEARS IN X1.

AVAILABLE COMMANDS ARE ("WORDS" SHOWS MORE):
"+"      X2+X1-->X1          "-"       X2-X1-->X1
"*"      X2*X1-->X1          "/"       X2/X1-->X1
DUP      X2;X1-->X2;X1;X1    SWAP      X2;X1-->X1;X2
STO         X1-->STO         REC         STO-->X1
EXP    EXP(X1)-->X1           LN      LN(X1)-->X1
CLR      X2;X1-->X2         ACLR       STACK-->
SIN    SIN(X1)-->X1          COS     COS(X1)-->X1
SINH  SINH(X1)-->X1          COSH   COSH(X1)-->X1
ONE          1-->X1            I           i-->X1
PI          PI-->X1            1/       1/X1-->X1
SQRT  SQRT(X1)-->X1          SWI K  XK....X1-->X1....XK
CLS   EMPTIES LABELED STORES   FIN    ENDS PROGRAM
9 LABELED STORAGE AREAS ARE PROVIDED,ENTER"STO<blank>LABEL" TO LOAD FROM TOP
OF STACK (LABEL UP TO 12 CHARS,NOT A COMMAND OR NUMBER).RECALL BY "REC LABEL".
THEY ARE ACTIVE WHEN LABELED AND LOADED AND THEN ARE SHOWN ON SCREEN
PRESS ANY KEY)";

// The raw string ends at the first closing parenthesis that has a quote right after it, so page
// text must not hold that pair. The row with ".QXF" is fine: there the quote comes first and a
// full stop follows the parenthesis.
const char* const kExpectedPage2 =
    R"(LOADING A LABELED STORE WITH "0 0" RELEASES LABEL AND BLANKS IT
41 NUMBERED STORAGE AREAS, NUMBERED 10 TO 50 ARE ALSO PROVIDED
THEY ARE LOADED FROM TOP OF STACK BY "STO number" AND RECALLED BY
"REC number".THEY ARE NOT SHOWN ON SCREEN.

USE NUMBERED STORES TO HOLD FIXED PARAMETERS OF A PROBLEM,
LABELED STORES TO HOLD VARIABLE PARAMETERS,INPUTS AND OUTPUTS.
NUMBERED STORES MAY BE SAVED TO DISK BY ENTERING "SAV filename"
AND RECALLED BY ENTERING "LOAD filename.(PROGRAM WILL ADD
EXTENSION ".QXF").

WHEN REPETITIVE CALCULATIONS ARE MADE PROGRAM WILL MEMORIZE
A SEQUENCE OF UP TO 50 COMMANDS.TO USE ENTER "MEM" AND
CARRY OUT THE CALCULATIONS WITH THE FIRST SET OF DATA.
ENTER "!" TO STOP MEMORIZATION.
AT ANY LATER TIME YOU MAY ENTER "RPT" AND SAME SEQUENCE WILL
AUTOMATICALLY FOLLOW STOPPING TO UPDATE SCREEN ONLY AT DATA
ENTRY AND FINAL RESULT.OPERATION IS MUCH FASTER

COMMAND SEQUENCE MAY BE STORED ON DISK BY ENTERING "SAV filename"
PROGRAM WILL ADD EXTENSION ".QXF" AND ASK FOR filename IF
OMITTED.TO LOAD SEQUENCE ON DISK ENTER "LOAD filename"
PRESS ANY KEY)";

const char* const kExpectedPage3 = R"(PROGRAM, STORE CONTENTS AND LABELS ARE SAVED TOGETHER BY "SAV"
STORED TOGETHER IN A .QXF FILE, AND LOADED TOGETHER BY "LOAD"
PROGRAM MAY THEN BE RUN BY ENTERING "RPT"

IF A STORAGE AREA LABEL BEGINS WITH "POL" ITS DATA WILL BE
SHOWN IN POLAR FORM,FIRST AMPLITUDE THEN PHASE ANGLE IN RADIANS
STORED DATA WILL NOT BE AFFECTED

PRESS ANY KEY)";

// Splits the page at its newlines and fills it up with empty rows to the 25 of the screen, so the
// comparison also covers what lies below the text: page 3 has 9 rows, and rows 10 to 25 must then
// be blank. Rows past 25 would be dropped here.
std::vector<std::string> RowsOf(const char* page) {
  std::vector<std::string> rows;
  std::istringstream in(page);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  rows.resize(25);
  return rows;
}

// The screen as it stood at one read, kept because the next page replaces it. Column and row are
// the cursor's and count from 1, while the vector is indexed from 0.
struct ShownPage {
  std::vector<std::string> rows;
  int column;
  int row;
};

class Help : public CalcSession {
 protected:
  std::vector<ShownPage> pages;
  // The copy is taken at the moment the calculator waits for input, when a page is complete. Reads
  // before this call are not in the list, so a test types its preparing lines first.
  void CapturePages() {
    OnEachRead([this](const TestConsole& c) {
      pages.push_back({c.Rows(), c.screen().cursorColumn(), c.screen().cursorRow()});
    });
  }
};

TEST_F(Help, ShowsThreePagesEachAfterAKeyAndChangesNothing) {
  Type({"1 2", "STO A"});
  const KeptFields before = calc.state().kept();
  CapturePages();
  console.Line("H").Key('x').Key(kKeyEnter).Key(kKeyOther);
  RunQueued();
  ASSERT_EQ(pages.size(), 4u);  // the prompt, then one read per page
  const char* expected[] = {kExpectedPage1, kExpectedPage2, kExpectedPage3};
  for (int p = 0; p < 3; ++p) {
    const auto rows = RowsOf(expected[p]);
    for (int r = 0; r < 25; ++r)
      EXPECT_EQ(pages[p + 1].rows[r], rows[r]) << "page " << p + 1 << " row " << r + 1;
  }
  // Page 1 fills all 25 rows without scrolling; pages 1 and 2 keep the cursor after their last
  // text, page 3 ends its last line.
  EXPECT_EQ(pages[1].row, 25);
  EXPECT_EQ(pages[1].column, 14);
  EXPECT_EQ(pages[2].row, 23);
  EXPECT_EQ(pages[2].column, 14);
  EXPECT_EQ(pages[3].row, 10);
  EXPECT_EQ(pages[3].column, 1);
  EXPECT_EQ(std::memcmp(&calc.state().stack(), &before.stack, sizeof before.stack), 0);
  EXPECT_EQ(std::memcmp(&calc.state().bank(), &before.bank, sizeof before.bank), 0);
  const auto rows = MainScreen();
  EXPECT_EQ(rows[2], Pair("1", "2"));
  EXPECT_EQ(rows[23], Pair("1", "2") + "     A");
}

// The limits the pages state are those the calculator keeps: a label's length, a program's
// steps; and page 1 points to the words typed in full.
TEST_F(Help, StatesTheLimitsThatHold) {
  const std::string labels = "LABEL UP TO " + std::to_string(Str12::kCapacity) + " CHARS";
  const std::string steps = "UP TO " + std::to_string(kMaxRecordedSteps) + " COMMANDS";
  EXPECT_NE(std::string(kExpectedPage1).find(labels), std::string::npos) << labels;
  EXPECT_NE(std::string(kExpectedPage2).find(steps), std::string::npos) << steps;
  EXPECT_NE(std::string(kExpectedPage1).find("\"WORDS\""), std::string::npos);
}

TEST_F(Help, IsRecordedAndReplayed) {
  Type({"MEM", "HELP", "k", "k", "k", "!"});
  EXPECT_EQ(Program(), (std::vector<std::string>{"HELP ", "! "}));
  CapturePages();
  Type({"RPT", "k", "k", "k"});
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[1].rows[0], "THIS SIMULATES A CALCULATOR FOR COMPLEX NUMBERS,");
  EXPECT_FALSE(calc.state().autoMode());
}

// Ctrl-C or Esc at a page leaves the help for the calculator, which goes on with the next line.
TEST_F(Help, CtrlCOrEscAtAPageReturnsToTheCalculator) {
  CapturePages();
  // The first help is left at page 1 by the interrupt, the second at page 2 by Esc (27), so both
  // ways out and two different pages are covered.
  console.Line("H").Interrupt().Line("H").Key('x').Key(27).Line("1 2");
  RunQueued();
  EXPECT_FALSE(calc.ended());
  ASSERT_EQ(pages.size(), 6u);  // prompt, page 1; prompt, pages 1 and 2; the prompt
  EXPECT_EQ(pages[4].rows[0], "LOADING A LABELED STORE WITH \"0 0\" RELEASES LABEL AND BLANKS IT");
  EXPECT_EQ(Stack(), std::vector<std::string>{Pair("1", "2")});
}

TEST_F(Help, EndOfInputAtAPageEndsTheSession) {
  // One key for three pages: the input runs out at page 2. Unlike an interrupt there, this ends
  // the session.
  Type({"HE", "k"});
  EXPECT_TRUE(calc.ended());
}

}  // namespace
