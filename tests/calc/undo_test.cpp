// UNDO: the stack, the stores and the labels as before the last line that changed any of them,
// up to 50 lines back; lines that changed nothing skipped; refused while memorizing and inside a
// replay; a whole replay and a LOAD taken back as one.
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "calc_session.h"

namespace {

using Rows = std::vector<std::string>;
using Steps = std::vector<std::string>;
const std::string kNothingToUndo = "!! NOTHING TO UNDO !!";

class Undo : public CalcSession {
 protected:
  void SetSteps(std::initializer_list<const char*> steps) {
    int s = 1;
    for (const char* step : steps) WritableState(calc).program.steps[s++].Assign(step);
  }
};

TEST_F(Undo, TakesBackLineAfterLineUntilNothingIsLeft) {
  Type({"1", "2", "+", "UNDO"});
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1")}));
  Type({"UNDO", "UNDO"});
  EXPECT_EQ(Stack(), Rows{});
  EXPECT_TRUE(Refusals().empty());
  Type({"UNDO"});
  EXPECT_EQ(Refusals(), Messages{kNothingToUndo});
}

// Refused lines, SWI 1, a HELP and a store given the value it holds change nothing and are
// passed over.
TEST_F(Undo, LinesThatChangedNothingAreSkipped) {
  Type({"1", "STO 10", "2", "XYZZY", "SWI 1", "STO 10", "STO 10"});
  console.Line("HELP").Key('a').Key('b').Key('c');
  RunQueued();
  Type({"ONE", "UNDO"});
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1")}));
  EXPECT_EQ(Shown(StoreValue(10)), Pair("2"));
  Type({"UNDO"});  // the first STO 10 of 2
  EXPECT_EQ(Shown(StoreValue(10)), Pair("1"));
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1")}));
  Type({"UNDO"});  // the entry 2
  EXPECT_EQ(Stack(), Rows{Pair("1")});
  EXPECT_EQ(Refusals(), Messages{kInvalid});  // XYZZY
}

TEST_F(Undo, StoresAndLabelsComeBack) {
  Labeled(0, "OLD", Value("0"));
  Type({"7", "STO NEW", "ADEL", "5 5", "STO 50"});
  EXPECT_EQ(Label(0), "");
  Type({"UNDO", "UNDO", "UNDO"});
  EXPECT_EQ(Label(0), "NEW");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("7"));
  EXPECT_TRUE(ComplexIsZero(StoreValue(50)));
  Type({"UNDO"});
  EXPECT_EQ(Label(0), "OLD");
  EXPECT_TRUE(ComplexIsZero(StoreValue(0)));
}

// The ring holds the last 50 lines that changed something: 60 pairs of ONE and + count to 60,
// and 50 UNDOs go back 25 pairs.
TEST_F(Undo, GoesBackFiftyLinesAndNoFurther) {
  Type({"0"});
  for (int i = 0; i < 60; ++i) Type({"ONE", "+"});
  EXPECT_EQ(Stack(), Rows{Pair("60")});
  for (int i = 0; i < 50; ++i) Type({"UNDO"});
  EXPECT_EQ(Stack(), Rows{Pair("35")});
  EXPECT_TRUE(Refusals().empty());
  Type({"UNDO"});
  EXPECT_EQ(Refusals(), Messages{kNothingToUndo});
  EXPECT_EQ(Stack(), Rows{Pair("35")});
}

TEST_F(Undo, RefusedWhileMemorizing) {
  Type({"1", "MEM", "2", "UNDO", "!"});
  EXPECT_EQ(Refusals(), Messages{"!! NO UNDO WHILE MEMORIZING !!"});
  EXPECT_EQ(Program(), (Steps{"@ ", "! "}));  // the UNDO step was taken back
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1")}));
  Type({"UNDO"});  // once memorizing is over, the lines typed while it went on are taken back
  EXPECT_EQ(Stack(), Rows{Pair("1")});
  EXPECT_EQ(Program(), (Steps{"@ ", "! "}));  // the recording stays
}

TEST_F(Undo, RefusedInsideAReplayAsAStepAndAtAPause) {
  const std::string refusal = "!! NO UNDO IN A REPLAY !!";
  SetSteps({"ONE ", "UNDO ", "@ ", "ONE ", "! "});
  Type({"5", "RPT", "UNDO", "2"});
  EXPECT_EQ(Refusals(), (Messages{refusal, refusal}));
  // The UNDO typed at the pause took the place of its data; the 2 came after the replay.
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1"), Pair("1"), Pair("5")}));
}

// The replay and every line typed at its pauses are one unit; the line before it is the next.
TEST_F(Undo, TakesBackAWholeReplay) {
  SetSteps({"@ ", "@ ", "+ ", "DUP ", "STO SUM ", "! "});
  Type({"9", "RPT", "1", "2"});
  EXPECT_EQ(Stack(), (Rows{Pair("3"), Pair("3"), Pair("9")}));
  EXPECT_EQ(Label(0), "SUM");
  Type({"UNDO"});
  EXPECT_EQ(Stack(), Rows{Pair("9")});
  EXPECT_EQ(Label(0), "");
  Type({"UNDO"});
  EXPECT_EQ(Stack(), Rows{});
}

// A replay that gives a label and takes it away changes no value, but leaves the label's letters
// past its length, which a save file keeps: UNDO of the line before it puts back those bytes too.
TEST_F(Undo, BringsBackTheBytesOfTheStoresAsTheyWere) {
  SetSteps({"STO ABCD ", "DEL ABCD ", "! "});
  const StoreBank before = calc.state().bank;
  Type({"5", "RPT"});
  EXPECT_EQ(Label(0), "");
  Type({"UNDO"});
  EXPECT_EQ(Stack(), Rows{});
  EXPECT_EQ(std::memcmp(&calc.state().bank, &before, sizeof before), 0);
  EXPECT_TRUE(Refusals().empty());
}

class UndoLoad : public Undo {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::path(::testing::TempDir()) / ("calc_undo_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path home_;
};

// A LOAD is taken back whole: the stores, the labels and the program it replaced come back.
TEST_F(UndoLoad, TakesBackALoadWithItsProgram) {
  Type({"2", "STO TWO", "MEM", "ONE", "+", "!", "SAV FILE"});
  Type({"ADEL", "MEM", "CLR", "!", "3", "STO THREE"});
  Type({"LOAD FILE"});
  EXPECT_EQ(Label(0), "TWO");
  EXPECT_EQ(Program(), (Steps{"ONE ", "+ ", "! "}));
  Type({"UNDO"});
  EXPECT_EQ(Label(0), "THREE");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("3"));
  EXPECT_EQ(Program(), (Steps{"CLR ", "! "}));
  EXPECT_EQ(Stack(), Rows{Pair("3")});
  // A second LOAD of the same file changes nothing and is passed over.
  Type({"LOAD FILE", "LOAD FILE", "UNDO"});
  EXPECT_EQ(Label(0), "THREE");
  EXPECT_EQ(Program(), (Steps{"CLR ", "! "}));
  // A LOAD that brings the same stores and another program is taken back too.
  Type({"SAV OTHER", "MEM", "DUP", "!", "CLR", "LOAD OTHER"});
  EXPECT_EQ(Program(), (Steps{"CLR ", "! "}));
  Type({"UNDO"});
  EXPECT_EQ(Program(), (Steps{"DUP ", "! "}));
  EXPECT_EQ(Label(0), "THREE");
}

}  // namespace
