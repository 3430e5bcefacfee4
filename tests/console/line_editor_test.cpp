/*
 * Plays strings of letters as key presses on a LineEditor and compares the text and the cursor
 * that result. The editor works on a LineHistory handed to it at construction, so a line entered
 * in one round of Begin, keys and Finish can be recalled in a later round.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys as letters: printable characters are typed, and
//   < > left/right   ^ $ home/end   B D backspace/delete   K U kill to end/start   P N older/newer
void Press(LineEditor& editor, std::string_view keys) {
  for (const char key : keys) {
    switch (key) {
      case '<': editor.Left(); break;
      case '>': editor.Right(); break;
      case '^': editor.Home(); break;
      case '$': editor.End(); break;
      case 'B': editor.Backspace(); break;
      case 'D': editor.Delete(); break;
      case 'K': editor.KillToEnd(); break;
      case 'U': editor.KillToStart(); break;
      case 'P': editor.Older(); break;
      case 'N': editor.Newer(); break;
      default: editor.Insert(key); break;
    }
  }
}

// Runs one whole round and returns the finished line, which is then also the newest one in the
// history; the recall tests build their history this way.
std::string Enter(LineEditor& editor, std::string_view keys) {
  editor.Begin();
  Press(editor, keys);
  TypedLine line;
  editor.Finish(line);
  return std::string(line.view());
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* keys;
    const char* text;
    int cursor;
  };
  // In the last case the three rights stop at 2, x makes "abx", the five lefts stop at 0, and y
  // lands in front with the cursor at 1.
  const Case cases[] = {
      {"abc", "abc", 3},     {"abc<<x", "axbc", 2},       {"abc^x", "xabc", 1},
      {"abc^$x", "abcx", 4}, {"abc<B", "ac", 1},          {"abc^B", "abc", 0},
      {"abc<<D", "ac", 1},   {"abcD", "abc", 3},          {"abcd<<K", "ab", 2},
      {"abcd<<U", "cd", 0},  {"ab>>>x<<<<<y", "yabx", 1},
  };
  LineHistory history;
  LineEditor editor(history);
  for (const Case& c : cases) {
    // The editor is shared by the cases and none calls Finish, so Begin has to drop the text and
    // cursor of the case before.
    editor.Begin();
    Press(editor, c.keys);
    EXPECT_EQ(editor.text(), c.text) << c.keys;
    EXPECT_EQ(editor.cursor(), c.cursor) << c.keys;
  }
}

TEST(LineEditor, AFullLineRefusesMoreCharacters) {
  LineHistory history;
  LineEditor editor(history);
  editor.Begin();
  Press(editor, std::string(TypedLine::kCapacity, 'a'));
  // The refused b may neither push out the last character nor move the cursor from 0.
  Press(editor, "^b");
  EXPECT_EQ(editor.text(), std::string(TypedLine::kCapacity, 'a'));
  EXPECT_EQ(editor.cursor(), 0);
}

TEST(LineEditor, UpAndDownRecallEarlierLinesAndComeBackToTheTypedOne) {
  LineHistory history;
  LineEditor editor(history);
  Enter(editor, "first");
  Enter(editor, "second");
  editor.Begin();
  Press(editor, "dra");
  Press(editor, "P");
  EXPECT_EQ(editor.text(), "second");
  EXPECT_EQ(editor.cursor(), 6);
  Press(editor, "PP");  // stays at the oldest
  EXPECT_EQ(editor.text(), "first");
  Press(editor, "N");
  EXPECT_EQ(editor.text(), "second");
  Press(editor, "NN");  // back to the line being typed, and no further
  EXPECT_EQ(editor.text(), "dra");
  Press(editor, "ft");
  EXPECT_EQ(editor.text(), "draft");
}

TEST(LineEditor, ARecalledLineCanBeEditedAndEnteredAsANewLine) {
  LineHistory history;
  LineEditor editor(history);
  Enter(editor, "3 4");
  // P recalls "3 4", B removes the 4 and 5 is typed; the recalled entry itself stays unchanged as
  // the second newest.
  EXPECT_EQ(Enter(editor, "PB5"), "3 5");
  EXPECT_EQ(history.Recall(1), "3 5");
  EXPECT_EQ(history.Recall(2), "3 4");
}

TEST(LineHistory, KeepsTheNewestLinesWithoutEmptyOnesOrRepeats) {
  LineHistory history;
  history.Add("");
  EXPECT_EQ(history.size(), 0);
  history.Add("same");
  history.Add("same");
  EXPECT_EQ(history.size(), 1);
  for (int i = 0; i < LineHistory::kEntries + 5; ++i) history.Add("line " + std::to_string(i));
  EXPECT_EQ(history.size(), LineHistory::kEntries);
  EXPECT_EQ(history.Recall(1), "line " + std::to_string(LineHistory::kEntries + 4));
  EXPECT_EQ(history.Recall(LineHistory::kEntries), "line 5");
  EXPECT_EQ(history.Recall(LineHistory::kEntries + 1), "");
}

}  // namespace
