// The command table as one text: which word selects which command through the position of its
// first occurrence, and which words fall through to the label lookup.
#include "calc/command_table.h"
#include "calc_session.h"

namespace {

struct WordCase {
  const char* word;
  int position;  // 0: occurs nowhere
};

// The abbreviations and single letters users rely on.
constexpr WordCase kWords[] = {
    {"SW", kAtSwap},    {"SWA", kAtSwap},   {"SWAPH", kAtSwap}, {"ST", kAtSto},     {"EX", kAtExp},
    {"AC", kAtAclr},    {"ACL", kAtAclr},   {"CL", kAtClr},     {"CLS", kAtCls},    {"CO", kAtCos},
    {"COS", kAtCos},    {"SI", kAtSin},     {"SIN", kAtSin},    {"SINH", kAtSinh},  {"AD", kAtAdel},
    {"DE", kAtDel},     {"SQ", kAtSqrt},    {"RP", kAtRpt},     {"SA", kAtSav},     {"ON", kAtOne},
    {"FI", kAtFin},     {"LO", kAtLoad},    {"ME", kAtMem},     {"RE", kAtRec},     {"HE", kAtHelp},
    {"HELPS", kAtHelp}, {"SWI", kAtSwi},    {"HC", kAtHcos},    {"HCO", kAtHcos},   {"HCOS", kAtHcos},
    {"S", kAtSwap},     {"D", kAtDup},      {"H", kAtHelp},     {"R", kAtRec},      {"I", kAtI},
    {"M", kAtMem},      {"F", kAtFin},      {"SREC", kAtSrec},  {"SR", kAtSrec},    {"SSAV", kAtSsav},
    {"SS", kAtSsav},    {"COSH", kAtCosh},  {"1/", kAtRecip},   {"!", kAtStopMem},  {"", kAtPlus},
    {"A", 9},           {"C", 21},          {"E", 12},          {"L", 13},          {"N", 26},
    {"O", 17},          {"P", 6},           {"Q", 48},          {"T", 16},          {"U", 5},
    {"V", 64},          {"W", 8},           {"X", 23},          {"QS", 71},         {"B", 0},
    {"G", 0},           {"J", 0},           {"K", 0},           {"Y", 0},           {"Z", 0},
    {"HELPX", 0},       {" SWAP", 0},       {"-", 0},           {"-X", 0},          {"XSIN", 0},
};

TEST(CommandTable, SelectsByTheFirstOccurrenceOfTheWord) {
  for (const WordCase& c : kWords) EXPECT_EQ(CommandPosition(c.word), c.position) << '"' << c.word << '"';
}

bool SelectsACommand(int position) {
  switch (position) {
    case kAtPlus: case kAtTimes: case kAtDivide: case kAtDup: case kAtSwap: case kAtHelp:
    case kAtSto: case kAtSrec: case kAtRec: case kAtExp: case kAtLn: case kAtPi: case kAtI:
    case kAtAclr: case kAtClr: case kAtHcos: case kAtCos: case kAtXsin: case kAtSin:
    case kAtRecip: case kAtAdel: case kAtDel: case kAtSqrt: case kAtSwi: case kAtMem:
    case kAtStopMem: case kAtRpt: case kAtSsav: case kAtSav: case kAtCls: case kAtOne:
    case kAtFin: case kAtLoad: case kAtSinh: case kAtCosh:
      return true;
    default:
      return false;
  }
}

using LabelFallback = CalcSession;

// Every single letter that selects no command recalls the store labeled with it; the others act
// as their command and never reach the label.
TEST_F(LabelFallback, SingleLettersWithoutACommandAreRecalledAsLabels) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == 'F' || letter == 'H') continue;  // FIN ends the session, HELP waits for keys
    TestConsole c;
    Calculator session(c);
    session.state().bank.stores[0] = Value("7");
    session.state().bank.labels[0].Assign(std::string(1, letter));
    c.Line("1 1").Line("2 2").Line(std::string(1, letter));
    while (!c.scriptEmpty()) session.RunCycle();
    const OperandStack& stack = session.state().stack;
    const bool recalled = stack.depth == 3 && Shown(stack.entries[3]) == Pair("7");
    EXPECT_EQ(recalled, !SelectsACommand(CommandPosition(std::string(1, letter)))) << letter;
  }
}

TEST_F(LabelFallback, SrecAndSsavAreRefusedEvenWhenALabelMatches) {
  Labeled(0, "SREC", Value("7"));
  Labeled(1, "SSAV", Value("8"));
  Labeled(2, "QS", Value("9"));
  Type({"SREC", "SSAV", "QS"});
  EXPECT_EQ(Stack(), std::vector<std::string>{Pair("9")});
  EXPECT_EQ(console.waits(), (std::vector<int>{500, 500}));
}

TEST_F(LabelFallback, LeadingBlankMinusFormsAndLongWordsAreLabels) {
  CalculatorState& s = calc.state();
  const char* labels[] = {" SWAP", "-X", "- 5", "ABCDEFGHIJKL", "HELPX"};
  for (int k = 0; k < 5; ++k) {
    s.bank.stores[k] = Value(std::to_string(k + 1));
    s.bank.labels[k].Assign(labels[k]);
  }
  Type({"1 0", " swap", "-x", "- 5", "abcdefghijklmnop", "helpx"});
  EXPECT_EQ(Stack(), (std::vector<std::string>{Pair("5"), Pair("4"), Pair("2"), Pair("1"), Pair("1")}));
  // "- 5" is split at its blank: its word "-" is looked up, found nowhere, and is no label.
  EXPECT_EQ(console.waits(), std::vector<int>{500});
}

TEST_F(LabelFallback, NumbersAreNeverCommandsOrLabels) {
  Labeled(0, "1.5", Value("7"));
  Type({"1", "1 /", "+1", "-5", "-1E3", "1.5", "1/"});
  EXPECT_EQ(Stack(), (std::vector<std::string>{Pair("0.6666666666666667"), Pair("-1E3"), Pair("-5"), Pair("1"),
                                               Pair("1"), Pair("1")}));
}

}  // namespace
