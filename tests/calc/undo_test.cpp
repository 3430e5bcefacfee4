// UNDO: the stack, the stores and the labels as before the last line that changed any of them,
// up to 50 lines back; lines that changed nothing skipped; refused while memorizing and inside a
// replay; a whole replay and a LOAD taken back as one.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "calc_session.h"

namespace {

using Rows = std::vector<std::string>;
using Steps = std::vector<std::string>;
const std::string kNothingToUndo = "!! NOTHING TO UNDO !!";

class Undo : public CalcSession {
 protected:
  void SetSteps(std::initializer_list<const char*> steps) {
    int s = 1;
    for (const char* step : steps) WritableState(calc).SetStep(s++, step);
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
  SetSteps({"ONE ", "@ ", "ONE ", "UNDO ", "ONE ", "! "});
  Type({"5", "RPT", "UNDO", "2"});
  EXPECT_EQ(Refusals(), (Messages{refusal, refusal}));
  // The UNDO typed at the pause took the place of its data; the refused UNDO step ended the
  // replay, and the 2 came after it.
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

// A replay that gives a label and takes it away changes no value: UNDO of the line before it puts
// back the stores and labels byte for byte.
TEST_F(Undo, BringsBackTheBytesOfTheStoresAsTheyWere) {
  SetSteps({"STO ABCD ", "DEL ABCD ", "! "});
  const StoreBank before = calc.state().bank();
  Type({"5", "RPT"});
  EXPECT_EQ(Label(0), "");
  Type({"UNDO"});
  EXPECT_EQ(Stack(), Rows{});
  EXPECT_EQ(std::memcmp(&calc.state().bank(), &before, sizeof before), 0);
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

// Nothing but the state's mutators can change it: it has no public fields, and what it hands out
// is const.
template <typename State>
concept WritableDirectly = requires(State& s) {
  s.bank.stores[0] = Complex{};
};
static_assert(!WritableDirectly<CalculatorState>);
static_assert(
    !std::is_assignable_v<decltype((std::declval<CalculatorState&>().bank().stores[0])), Complex>);
static_assert(!std::is_assignable_v<decltype((std::declval<CalculatorState&>().stack().depth)),
                                    std::int16_t>);

// What UNDO compares: the stack up to its depth, every store's bits, every label and the program
// up to its end step.
struct Undoable {
  Rows stack;
  Rows stores;
  Steps labels;
  Steps program;
};

void ExpectSame(const Undoable& now, const Undoable& expected) {
  EXPECT_EQ(now.stack, expected.stack);
  EXPECT_EQ(now.stores, expected.stores);
  EXPECT_EQ(now.labels, expected.labels);
  EXPECT_EQ(now.program, expected.program);
}

struct UndoCase {
  const char* name;
  Steps program;                    // the program at the start, as a loaded file could give it
  std::vector<std::string> before;  // lines typed then, in a folder of their own
  std::vector<std::string> unit;    // the lines UNDO takes back (a line and its replay's data)
  std::string top;                  // X1 after the unit, where it tells the unit ran as meant
  Steps programBack = {};  // the program UNDO brings back where it is not the one before the unit
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

// Every command that changes the stack, the stores, the labels or the program, each undone by one
// UNDO to the stack, stores, labels and program as they were before it.
class UndoEveryCommand : public UndoLoad, public ::testing::WithParamInterface<UndoCase> {
 protected:
  Undoable Now() const {
    Undoable now{Stack(), {}, {}, Program()};
    for (int k = 0; k < kStoreCount; ++k) now.stores.push_back(Shown(StoreValue(k)));
    for (int k = 0; k < kLabelCount; ++k) now.labels.push_back(Label(k));
    return now;
  }
  void TypeAll(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) console.Line(line);
    RunQueued();
  }
};

TEST_P(UndoEveryCommand, OneUndoBringsBackWhatTheCommandChanged) {
  const UndoCase& c = GetParam();
  for (std::size_t s = 0; s < c.program.size(); ++s)
    WritableState(calc).SetStep(static_cast<int>(s) + 1, c.program[s]);
  TypeAll(c.before);
  Undoable before = Now();
  const std::size_t refusedBefore = Refusals().size();
  TypeAll(c.unit);
  const Undoable after = Now();
  ASSERT_TRUE(after.stack != before.stack || after.stores != before.stores ||
              after.labels != before.labels || after.program != before.program)
      << "the unit changed nothing";
  if (!c.top.empty()) {
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().front(), c.top);
  }
  Type({"UNDO"});
  if (!c.programBack.empty()) before.program = c.programBack;
  ExpectSame(Now(), before);
  // Only the dropped recording says so; nothing else was refused, UNDO included.
  for (std::size_t i = refusedBefore; i < Refusals().size(); ++i)
    EXPECT_EQ(Refusals()[i].find("RECORDING DROPPED"), 3u) << Refusals()[i];
}

const UndoCase kUndoCases[] = {
    {"Entry", {}, {"1"}, {"2 3"}, Pair("2", "3")},
    {"Add", {}, {"1", "2"}, {"+"}, Pair("3")},
    {"Swap", {}, {"1", "2"}, {"SWAP"}, Pair("1")},
    {"SwapWith", {}, {"1", "2", "3"}, {"SWI 3"}, Pair("1")},
    {"Drop", {}, {"1", "2"}, {"CLR"}, Pair("1")},
    {"ClearStack", {}, {"1", "2"}, {"ACLR"}, ""},
    {"Duplicate", {}, {"1"}, {"DUP"}, Pair("1")},
    {"Function", {}, {"4"}, {"SQRT"}, Pair("2")},
    {"FullWord", {}, {"3 4"}, {"ABS"}, Pair("5")},
    {"StoreNewLabel", {}, {"7"}, {"STO A"}, Pair("7")},
    {"StoreGivenLabel", {}, {"7", "STO A", "8"}, {"STO A"}, Pair("8")},
    {"StoreReleasesLabel", {}, {"7", "STO A", "0 0"}, {"STO A"}, ""},
    {"StoreNumbered", {}, {"7"}, {"STO 20"}, Pair("7")},
    {"Recall", {}, {"7", "STO 20", "ACLR"}, {"REC 20"}, Pair("7")},
    {"RecallLabel", {}, {"7", "STO A", "ACLR"}, {"A"}, Pair("7")},
    {"Delete", {}, {"7", "STO A"}, {"DEL A"}, ""},
    {"DeleteAll", {}, {"7", "STO A", "8", "STO B"}, {"ADEL"}, ""},
    {"ClearStores", {}, {"7", "STO A", "8", "STO B"}, {"CLS"}, ""},
    {"Load",
     {},
     {"1 2", "STO R", "MEM", "ONE", "!", "SAV UNDONE", "ADEL", "MEM", "PI", "!"},
     {"LOAD UNDONE"},
     ""},
    {"Replay", {}, {"MEM", "ONE", "STO B", "!", "ACLR"}, {"RPT"}, Pair("1")},
    {"ReplayWithData", {}, {"MEM", "1", "DUP", "*", "!", "ACLR"}, {"RPT", "3"}, Pair("9")},
    // The program recorded last replays, not what the same steps held at the replay before.
    {"ReplayAfterRecordingAgain",
     {},
     {"MEM", "ONE", "!", "RPT", "ACLR", "MEM", "PI", "!", "ACLR"},
     {"RPT"},
     Pair("3.1415926536")},
    {"ReplayEndingAtItsRepeatStep", {"ONE ", "RPT ", "ONE ", "! "}, {}, {"RPT"}, Pair("1")},
    {"ReplayThatLoads",
     {},
     {"MEM", "PI", "!", "SAV UNDONE", "MEM", "LOAD UNDONE", "ONE", "!", "ACLR"},
     {"RPT"},
     ""},
    // UNDO brings back the program that MEM replaced, not the recording.
    {"RepeatWhileMemorizing",
     {},
     {"MEM", "ONE", "!", "ACLR", "MEM", "PI"},
     {"RPT"},
     "",
     {"ONE ", "! "}},
    {"RepeatWhileMemorizingAfterLoad",
     {},
     {"MEM", "ONE", "!", "SAV UNDONE", "MEM", "I", "!", "MEM", "LOAD UNDONE", "PI"},
     {"RPT"},
     "",
     {"I ", "! "}},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoEveryCommand, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& info) {
                           return std::string(info.param.name);
                         });

// RPT while memorizing drops the recording and says so; UNDO right after it brings back the
// program that the first MEM replaced (a MEM during the recording starts it over, it replaces
// nothing more), and then the lines typed while memorizing, one by one.
TEST_F(Undo, RepeatWhileMemorizingIsTakenBackToTheProgramBeforeIt) {
  SetSteps({"ONE ", "DUP ", "! "});
  Type({"MEM", "5", "MEM", "DUP", "*", "RPT"});
  EXPECT_EQ(Refusals(), Messages{"!! RECORDING DROPPED; UNDO BRINGS BACK THE PROGRAM !!"});
  EXPECT_EQ(Program(), Steps{"! "});
  EXPECT_FALSE(calc.state().memorizing());
  Type({"UNDO"});
  EXPECT_EQ(Program(), (Steps{"ONE ", "DUP ", "! "}));
  EXPECT_EQ(Stack(), Rows{Pair("25")});
  Type({"UNDO"});
  EXPECT_EQ(Stack(), (Rows{Pair("5"), Pair("5")}));
  EXPECT_EQ(Program(), (Steps{"ONE ", "DUP ", "! "}));
}

// A recording brought back from a kept session has no program kept from before its MEM: RPT
// says the program is empty, and UNDO has no program to bring back.
TEST_F(Undo, RepeatWhileMemorizingABroughtBackRecordingSaysTheProgramIsEmpty) {
  KeptState kept{};
  kept.program.steps[1].Assign("ONE ");
  kept.program.steps[2].Assign("DUP ");
  kept.program.steps[3].Assign("! ");
  kept.stepCounter = 1;
  kept.memorizing = true;
  calc.OfferKeptSession(&kept);
  console.Key('R').Line("RPT").Line("UNDO");
  calc.Run();
  EXPECT_EQ(Refusals(),
            (Messages{"!! RECORDING DROPPED; THE PROGRAM IS EMPTY !!", "!! NOTHING TO UNDO !!"}));
  EXPECT_EQ(Program(), Steps{"! "});
}

// Where no program was replaced (an empty program before MEM), the message says only that the
// recording is gone.
TEST_F(Undo, RepeatWhileMemorizingOverAnEmptyProgramSaysTheProgramIsEmpty) {
  Type({"MEM", "ONE", "RPT"});
  EXPECT_EQ(Refusals(), Messages{"!! RECORDING DROPPED; THE PROGRAM IS EMPTY !!"});
  EXPECT_EQ(Program(), Steps{"! "});
}

}  // namespace
