/*
 * Checks the 80 by 25 character screen by writing text and then reading back cells, rows and the
 * cursor. Columns and rows count from 1. The tests centre on the edges: a full row leaves the
 * cursor in column 81, and the wrap or scroll waits for the next character or line end.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"

namespace {

std::string Row(const ScreenModel& screen, int row) { return std::string(screen.TrimmedRow(row)); }

TEST(ScreenModel, StartsBlankWithTheCursorAtTheTopLeft) {
  ScreenModel screen;
  // The untrimmed row is compared here, since a trimmed one could not tell 80 blanks from a
  // shorter row.
  for (int row = 1; row <= ScreenModel::kRows; ++row)
    EXPECT_EQ(screen.Row(row), std::string(80, ' '));
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 1);
}

TEST(ScreenModel, LineEndGoesToColumnOneOfTheNextRow) {
  ScreenModel screen;
  screen.Write("AB\nC");
  EXPECT_EQ(Row(screen, 1), "AB");
  EXPECT_EQ(Row(screen, 2), "C");
  EXPECT_EQ(screen.cursorColumn(), 2);
  EXPECT_EQ(screen.cursorRow(), 2);
}

TEST(ScreenModel, TheEightiethColumnLeavesTheCursorPastTheRowAndTheNextCharacterWraps) {
  ScreenModel screen;
  screen.Write(std::string(80, 'a'));
  EXPECT_EQ(screen.cursorColumn(), 81);
  EXPECT_EQ(screen.cursorRow(), 1);
  screen.Write("b");
  EXPECT_EQ(Row(screen, 1), std::string(80, 'a'));
  EXPECT_EQ(Row(screen, 2), "b");
  EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(ScreenModel, ALineEndAfterAFullRowMovesOnOnlyOneRow) {
  ScreenModel screen;
  // The line end uses up the pending wrap; if both took effect, b would land on row 3.
  screen.Write(std::string(80, 'a') + "\nb");
  EXPECT_EQ(Row(screen, 2), "b");
  EXPECT_EQ(screen.cursorRow(), 2);
}

TEST(ScreenModel, ALineEndOnTheLastRowScrollsUpByOneRow) {
  ScreenModel screen;
  // The 25th line has no line end, so nothing scrolls until the separate one below.
  for (int i = 1; i <= 25; ++i) screen.Write("line " + std::to_string(i) + (i < 25 ? "\n" : ""));
  EXPECT_EQ(Row(screen, 1), "line 1");
  EXPECT_EQ(Row(screen, 25), "line 25");
  screen.Write("\n");
  EXPECT_EQ(Row(screen, 1), "line 2");
  EXPECT_EQ(Row(screen, 24), "line 25");
  EXPECT_EQ(Row(screen, 25), "");
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(ScreenModel, WrappingPastTheLastCellScrolls) {
  ScreenModel screen;
  screen.MoveTo(80, 25);
  // x fills the last cell without scrolling; y then wraps, which scrolls x up to row 24 and puts y
  // in column 1 of row 25.
  screen.Write("xy");
  EXPECT_EQ(screen.At(80, 24), 'x');
  EXPECT_EQ(Row(screen, 25), "y");
  EXPECT_EQ(screen.cursorColumn(), 2);
  EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(ScreenModel, ClearBlanksEverythingAndHomesTheCursor) {
  ScreenModel screen;
  screen.Write("text\nmore");
  screen.Clear();
  for (int row = 1; row <= ScreenModel::kRows; ++row) EXPECT_EQ(Row(screen, row), "");
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 1);
}

TEST(ScreenModel, MoveToPlacesTheNextCharacterAndIsClampedToTheScreen) {
  struct Case {
    int column, row, wantColumn, wantRow;
  };
  for (const Case c :
       {Case{5, 3, 5, 3}, Case{0, 0, 1, 1}, Case{81, 26, 80, 25}, Case{-4, 30, 1, 25}}) {
    ScreenModel screen;
    screen.MoveTo(c.column, c.row);
    EXPECT_EQ(screen.cursorColumn(), c.wantColumn) << c.column << "," << c.row;
    EXPECT_EQ(screen.cursorRow(), c.wantRow) << c.column << "," << c.row;
    // A character put at the clamped place must stay there: in the corner 80,25 it may not scroll
    // the screen by itself.
    screen.Put('Z');
    EXPECT_EQ(screen.At(c.wantColumn, c.wantRow), 'Z');
  }
}

TEST(ScreenModel, WritingOverTextReplacesOnlyTheCellsWritten) {
  ScreenModel screen;
  screen.Write("ABCDEF");
  screen.MoveTo(3, 1);
  screen.Write("x");
  EXPECT_EQ(Row(screen, 1), "ABxDEF");
}

}  // namespace
