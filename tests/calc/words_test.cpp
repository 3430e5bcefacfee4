// The words typed in full: found only when typed whole, only where no command and no label
// claims the word, recorded and replayed like any command, refused as new labels by a typed STO,
// and shown by WORDS.
#include <string>
#include <vector>

#include "calc/command_table.h"
#include "calc_session.h"

namespace {

using Rows = std::vector<std::string>;
using Steps = std::vector<std::string>;

class Words : public CalcSession {
 protected:
  void SetSteps(std::initializer_list<const char*> steps) {
    int s = 1;
    for (const char* step : steps) WritableState(calc).SetStep(s++, step);
  }
};

struct WordCase {
  const char* entry;
  const char* word;
  Rows stack;  // from X1 down, after the entry and the word
};

// Each word on an entry; the exact cases come out exact, which the shown digits cannot tell for
// a zero part, so those are looked at byte by byte below.
TEST_F(Words, EachWordActsOnX1) {
  const WordCase cases[] = {
      {"3 -4", "ABS", {Pair("5")}},
      {"3 -4", "CONJ", {Pair("3", "4")}},
      {"3 -4", "NEG", {Pair("-3", "4")}},
      {"3 -4", "REAL", {Pair("3")}},
      {"3 -4", "IMAG", {Pair("-4")}},
      {"3 -4", "abs", {Pair("5")}},
      {"3 -4", "ABS 7", {Pair("3", "-4")}},  // refused: a word typed in full takes no word
      {"-1", "ARG", {Pair("3.1415926536")}},
      {"0 0", "ARG", {Pair("0")}},
      {"2", "ASIN", {Pair("1.5707963268", "1.3169578969")}},
      {"2", "ACOS", {Pair("0", "-1.3169578969")}},
      {"0 0", "TAN", {Pair("0")}},
      {"0 1", "TANH", {Pair("0", "1.5574077247")}},  // tanh(i) = i tan(1)
      {"1", "ATAN", {Pair("0.78539816340")}},
      {"0 2", "ATAN", {Pair("1.5707963268", "0.54930614433")}},    // on the cut: pi/2
      {"0 -2", "ATAN", {Pair("1.5707963268", "-0.54930614433")}},  // +0 real part: +pi/2
      {"0 -2", "TOPOL", {Pair("2", "-1.5707963268")}},
      {"-3 -4", "TOPOLD", {Pair("5", "-126.86989765")}},
      {"-1", "TOPOLD", {Pair("1", "180")}},
      {"5 90", "TORECD", {Pair("0", "5")}},
      {"2 -180", "TORECD", {Pair("-2", "0")}},
      {"1 30", "TORECD", {Pair("0.86602540378", "0.5")}},
      {"1 -150", "TORECD", {Pair("-0.86602540378", "-0.5")}},
      {"2 0", "TOREC", {Pair("2")}},
  };
  for (const WordCase& c : cases) {
    TestConsole console;
    Calculator session(console);
    console.Line(c.entry).Line(c.word);
    while (!console.scriptEmpty()) session.RunCycle();
    const OperandStack& stack = session.state().stack();
    Rows shown;
    for (int i = stack.depth; i >= 1; --i) shown.push_back(Shown(stack.entries[i]));
    EXPECT_EQ(shown, c.stack) << c.entry << " " << c.word;
  }
  auto isZero = [](Real48 x) {
    for (const std::uint8_t byte : x.bytes) {
      if (byte != 0) return false;
    }
    return true;
  };
  Type({"0 5", "NEG", "5 90", "TORECD", "1 30", "TORECD"});
  const OperandStack& stack = calc.state().stack();
  EXPECT_TRUE(isZero(stack.entries[1].re));
  EXPECT_TRUE(isZero(stack.entries[2].re));
  EXPECT_TRUE(RealBitsEqual(stack.entries[3].im, ParseReal("0.5").value));
}

// Words on too few entries are invalid commands; a result beyond the range is an arithmetic
// fault; either way the stack is as it was.
TEST_F(Words, RefusedWordsLeaveTheStackAsItWas) {
  Type({"ABS", "CONJ", "TOPOL", "0 1", "ATAN", "1.7E38 1.7E38", "ABS"});
  EXPECT_EQ(Refusals(),
            (Messages{kInvalid, kInvalid, kInvalid, kArithmeticError, kArithmeticError}));
  EXPECT_EQ(Stack(), (Rows{Pair("1.7E38", "1.7E38"), Pair("0", "1")}));
}

// A label recall wins over a word, and every prefix of a word resolves as it did before the
// words existed: A, AB and T are labels, RE is REC, CO is COS, AC is ACLR.
TEST_F(Words, LabelsAndAbbreviationsKeepTheirMeaning) {
  Labeled(0, "ABS", Value("7"));
  Labeled(1, "A", Value("1"));
  Labeled(2, "AB", Value("2"));
  Labeled(3, "T", Value("3"));
  Type({"3 4", "ABS", "A", "AB", "T"});
  EXPECT_EQ(Stack(), (Rows{Pair("3"), Pair("2"), Pair("1"), Pair("7"), Pair("3", "4")}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(Words, PrefixesAndLongerWordsAreNoWords) {
  Type({"3 4", "AB", "NE", "CONJU", "ABSX", "UND", "WORD", "TOPO", "TORE", "COP", "EN", "SC",
        "ENGX"});
  EXPECT_EQ(Refusals(), Messages(12, kInvalid));
  EXPECT_EQ(Stack(), Rows{Pair("3", "4")});
  Type({"0", "CO", "RE 10"});  // COS of 0, REC of store 10
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("1"), Pair("3", "4")}));
  Type({"AC"});  // ACLR
  EXPECT_EQ(Stack(), Rows{});
}

// The engineer's words: the parallel takes two entries and leaves one, a fault leaves the stack
// as it was, and decibels give real results.
TEST_F(Words, TheParallelDecibelsAndLog10) {
  Type({"5", "6", "3", "PAR", "100", "DB", "40", "UNDB", "1000", "LOG10", "20", "UNDBP", "1000",
        "DBP"});
  EXPECT_EQ(Stack(), (Rows{Pair("30"), Pair("100"), Pair("3"), Pair("100"), Pair("40"), Pair("2"),
                           Pair("5")}));
  Type({"ACLR", "2 3", "-2 -3", "PAR", "0", "DB", "LOG10"});
  EXPECT_EQ(Refusals(), (Messages{kArithmeticError, kArithmeticError, kArithmeticError}));
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("-2", "-3"), Pair("2", "3")}));
}

// Their proper prefixes resolve as before: D is DUP, and P, PA, U, UN, UND, LOG and LOG1 select
// nothing, as the longer words do not.
TEST_F(Words, PrefixesOfTheEngineersWordsResolveAsBefore) {
  Type({"3 4", "P", "PA", "U", "UN", "UND", "LOG", "LOG1", "PARX", "DBPX", "LOG100"});
  EXPECT_EQ(Refusals(), Messages(10, kInvalid));
  EXPECT_EQ(Stack(), Rows{Pair("3", "4")});
  Type({"D"});
  EXPECT_EQ(Stack(), Rows(2, Pair("3", "4")));
}

// Labels PAR and DB from a file are recalled by their words, which act only where no label
// carries them.
TEST_F(Words, LabelsNamedLikeTheEngineersWordsAreRecalled) {
  Labeled(0, "PAR", Value("7"));
  Labeled(1, "DB", Value("8"));
  Type({"6", "3", "PAR", "DB", "100", "DBP"});
  EXPECT_EQ(Stack(), (Rows{Pair("20"), Pair("8"), Pair("7"), Pair("3"), Pair("6")}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(Words, WordsAreRecordedAndReplayedAsSteps) {
  Type({"MEM", "3 4", "ABS", "NEG", "!"});
  EXPECT_EQ(Program(), (Steps{"@ ", "ABS ", "NEG ", "! "}));
  Type({"RPT", "6 8"});
  EXPECT_EQ(Stack(), (Rows{Pair("-10"), Pair("-5")}));
  // A step without its trailing blank, as a file may hold it, is the same word.
  SetSteps({"CONJ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("-10"), Pair("-5")}));
  Type({"0 1", "RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("0", "-1"), Pair("-10"), Pair("-5")}));
}

// A labeled store from a file whose label is a word: the replayed step is its recall.
TEST_F(Words, AReplayedWordRecallsTheLabelThatCarriesIt) {
  Labeled(4, "NEG", Value("9"));
  SetSteps({"1 ", "NEG ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("9"), Pair("1")}));
}

// A typed STO gives no word as a new label; a replayed step still does, as old programs did,
// and a label that exists already is stored into.
TEST_F(Words, TypedStoRefusesAWordAsANewLabel) {
  const std::string refusal = "!! A COMMAND WORD IS NO LABEL !!";
  Type({"5", "STO ABS", "STO undo", "MEM", "STO WORDS", "!"});
  EXPECT_EQ(Refusals(), (Messages{refusal, refusal, refusal}));
  EXPECT_EQ(Program(), Steps{"! "});  // the refused step was taken back
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Label(k), "") << k;
  EXPECT_TRUE(ComplexIsZero(StoreValue(0)));

  SetSteps({"STO POW ", "! "});
  Type({"RPT"});
  EXPECT_EQ(Label(0), "POW");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("5"));
  Type({"6", "STO POW", "POW"});
  EXPECT_EQ(Shown(StoreValue(0)), Pair("6"));
  EXPECT_EQ(Stack(), (Rows{Pair("6"), Pair("6"), Pair("5")}));
  EXPECT_EQ(Refusals().size(), 3u);
}

bool IsWordsPage(const TestConsole& c) {
  return c.RowText(1).starts_with("THESE WORDS") || c.RowText(1).starts_with("MORE WORDS");
}

TEST_F(Words, WordsShowsItsPagesAndAnyKeyReturns) {
  std::vector<Rows> pages;
  OnEachRead([&pages](const TestConsole& c) {
    if (IsWordsPage(c)) pages.push_back(c.Rows());
  });
  console.Line("1 2").Line("WORDS").Key('q').Key('q');
  RunQueued();
  ASSERT_EQ(pages.size(), 2u);
  std::string text;
  for (Rows& page : pages) {
    while (page.back().empty()) page.pop_back();
    EXPECT_EQ(page.back(), "PRESS ANY KEY");
    for (const std::string& row : page) {
      EXPECT_LE(row.size(), 80u) << row;
      text += row + "\n";
    }
  }
  for (const Command& row : FullWordRows()) {
    const std::string word(row.word);
    const bool listed = text.find("\n" + word + " ") != std::string::npos ||
                        text.find(" " + word + " ") != std::string::npos;
    EXPECT_TRUE(listed) << word;
  }
  EXPECT_EQ(Stack(), Rows{Pair("1", "2")});
  EXPECT_EQ(MainScreen()[0], kPrompt.substr(0, 38));
}

TEST_F(Words, AWordsStepShowsThePagesInAReplay) {
  int pages = 0;
  OnEachRead([&pages](const TestConsole& c) { pages += IsWordsPage(c) ? 1 : 0; });
  SetSteps({"WORDS ", "ONE ", "! "});
  console.Line("RPT").Key('x').Key('x');
  RunQueued();
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(Stack(), Rows{Pair("1")});
}

}  // namespace
