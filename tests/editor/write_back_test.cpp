// Writing the edits back: the question, the bytes of the file written, and a failed write.
#include <sys/stat.h>

#include "editor/editor.h"
#include "editor_fixture.h"

namespace {

struct WriteBack : ScratchFolder {
  TestConsole console;
  Editor editor{console};

  // A file whose bytes of no meaning all hold the offset pattern, with the program A, B, C, its
  // end step in slot 4, and the remnants of an older program behind it. (Its length bytes are
  // all within 12: a larger one would be written back as 12.)
  static RecordBuilder Original() {
    RecordBuilder b;
    b.EmptyLabels()
        .Program({"A", "B", "C"})
        .Step(5, "OLD5")
        .Step(6, "OLD6")
        .Store(12, C("1", "2"))
        .Label(1, "LBL");
    return b;
  }
};

TEST_F(WriteBack, YesWritesOnlyWhatWasEditedAndKeepsEveryOtherByte) {
  Original().WriteTo("W.QXF");
  std::vector<std::string> question;
  console.OnRead([&](const TestConsole& c) {
    if (c.RowText(1).rfind("Write changes", 0) == 0) question = c.Rows();
  });
  console.Line("W").Key('4').Key('1').Line("2").Line("xy").Key(' ').Key('0');
  console.Key('6').Line("12").Line("-3 0.25").Key('n');
  console.Key('5').Line("1").Line("ab").Line("").Key('n');
  console.Key('0').Key('x').Key('Y').Line("FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_TRUE(console.scriptEmpty());
  ASSERT_FALSE(question.empty());
  EXPECT_EQ(question[0], "Write changes to disk file W.QXF ? <Y> or <N>.");
  EXPECT_EQ(question[1], "TOUCH YOUR SELECTION");
  const auto expected = Original().Step(2, "XY ").Store(12, C("-3", "0.25")).Label(1, "AB").bytes();
  EXPECT_SAME_BYTES(FileBytes("W.QXF"), expected);
  EXPECT_FALSE(editor.state().changed);
}

TEST_F(WriteBack, NoLeavesTheFileUntouched) {
  Original().WriteTo("W.QXF");
  const auto before = FileBytes("W.QXF");
  console.Line("W").Key('4').Key('2').Line("1").Line("3").Key(' ').Key('0').Key('0').Key('n').Line(
      "FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_SAME_BYTES(FileBytes("W.QXF"), before);
}

TEST_F(WriteBack, AGrownProgramOverwritesTheOldRemnantsOnlyWhereItReaches) {
  Original().WriteTo("W.QXF");
  console.Line("W").Key('4').Key('3').Line("3").Line("1").Line("d").Key(' ').Key('0');
  console.Key('0').Key('y').Line("FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_SAME_BYTES(FileBytes("W.QXF"), Original().Step(4, "D ").Step(5, "! ").bytes());
}

TEST_F(WriteBack, AProgramWithoutEndStepIsWrittenAsItsHundredSteps) {
  RecordBuilder full;
  full.EmptyLabels();
  for (int s = 1; s <= kMaxSteps; ++s) full.Step(s, std::string("S").append(std::to_string(s)));
  full.WriteTo("F.QXF");
  // Change step 100, write; then delete step 1, which brings the end step into place 100.
  console.Line("F").Key('4').Key('1').Line("100").Line("z").Key(' ').Key('0').Key('0').Key('Y');
  console.Line("F").Key('4').Key('2').Line("1").Line("1").Key(' ').Key('0').Key('0').Key('Y').Line(
      "FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_TRUE(console.scriptEmpty());
  RecordBuilder expected = full;
  for (int s = 1; s <= 98; ++s) expected.Step(s, std::string("S").append(std::to_string(s + 1)));
  expected.Step(99, "Z ").Step(100, "! ");
  EXPECT_SAME_BYTES(FileBytes("F.QXF"), expected.bytes());
}

TEST_F(WriteBack, KeyZeroAfterAnyEditAsksFirst) {
  Original().WriteTo("W.QXF");
  int questions = 0;
  console.OnRead([&](const TestConsole& c) {
    if (c.RowText(1).rfind("Write changes", 0) == 0) ++questions;
  });
  // An edit that changed nothing is an edit all the same.
  console.Line("W").Key('6').Line("20").Line("").Key('n').Key('0').Key('N');
  console.Line("W").Key('1').Key(' ').Key(' ').Key('0').Line("FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_EQ(questions, 1);
}

// A failed write keeps the edits and offers the menu again, so that the user can retry.
TEST_F(WriteBack, AFailedWriteSaysSoAndKeepsTheEdits) {
  Original().WriteTo("W.QXF");
  const std::filesystem::path elsewhere = folder_ / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::filesystem::copy_file("W.QXF", elsewhere / "W.QXF");
  const std::filesystem::path gone = folder_ / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::rename("W.QXF", gone / "W.QXF");
  std::filesystem::current_path(gone);

  std::vector<std::vector<std::string>> failures;
  int questions = 0;
  console.OnRead([&](const TestConsole& c) {
    if (c.RowText(1).rfind("Write changes", 0) == 0 && c.RowText(2) == "TOUCH YOUR SELECTION" &&
        ++questions == 1) {
      // The folder of the file disappears before the answer: nothing can be written there.
      std::filesystem::remove(gone / "W.QXF");
      std::filesystem::remove(gone);
    }
    if (c.RowText(3) == "! FILE NOT WRITTEN !") {
      failures.push_back(c.Rows());
      std::filesystem::current_path(elsewhere);
    }
  });
  console.Line("W").Key('4').Key('1').Line("1").Line("new").Key(' ').Key('0');
  console.Key('0').Key('Y').Key(' ');
  console.Key('0').Key('Y').Line("FIN");
  EXPECT_EQ(editor.Run(), 0);
  EXPECT_TRUE(console.scriptEmpty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(Top(failures[0], 5),
            (std::vector<std::string>{"Write changes to disk file W.QXF ? <Y> or <N>.",
                                      "TOUCH YOUR SELECTION  Y", "! FILE NOT WRITTEN !",
                                      "PRESS ANY KEY TO CONTINUE", ""}));
  EXPECT_EQ(questions, 2);
  EXPECT_SAME_BYTES(FileBytes((elsewhere / "W.QXF").string()), Original().Step(1, "NEW ").bytes());
}

}  // namespace
