// The command table as one text: which word selects which command through the position of its
// first occurrence, and which words fall through to the label lookup.
#include "calc/command_table.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "calc_session.h"

namespace {

// The positions that select a command, as the users' manual lists them.
enum ListedPosition : int {
  kAtPlus = 1,
  kAtTimes = 2,
  kAtDivide = 3,
  kAtDup = 4,
  kAtSwap = 7,
  kAtHelp = 11,
  kAtSto = 15,
  kAtSrec = 18,
  kAtRec = 19,
  kAtExp = 22,
  kAtLn = 25,
  kAtPi = 27,
  kAtI = 28,
  kAtAclr = 29,
  kAtClr = 30,
  kAtHcos = 33,
  kAtCos = 34,
  kAtXsin = 37,
  kAtSin = 38,
  kAtRecip = 41,
  kAtAdel = 43,
  kAtDel = 44,
  kAtSqrt = 47,
  kAtSwi = 51,
  kAtMem = 54,
  kAtStopMem = 57,
  kAtRpt = 58,
  kAtSsav = 61,
  kAtSav = 62,
  kAtCls = 65,
  kAtOne = 68,
  kAtFin = 73,
  kAtLoad = 76,
  kAtSinh = 80,
  kAtCosh = 84,
};

struct WordCase {
  const char* word;
  int position;  // 0: occurs nowhere
};

// The abbreviations and single letters users rely on.
constexpr WordCase kWords[] = {
    {"SW", kAtSwap},    {"SWA", kAtSwap},  {"SWAPH", kAtSwap}, {"ST", kAtSto},    {"EX", kAtExp},
    {"AC", kAtAclr},    {"ACL", kAtAclr},  {"CL", kAtClr},     {"CLS", kAtCls},   {"CO", kAtCos},
    {"COS", kAtCos},    {"SI", kAtSin},    {"SIN", kAtSin},    {"SINH", kAtSinh}, {"AD", kAtAdel},
    {"DE", kAtDel},     {"SQ", kAtSqrt},   {"RP", kAtRpt},     {"SA", kAtSav},    {"ON", kAtOne},
    {"FI", kAtFin},     {"LO", kAtLoad},   {"ME", kAtMem},     {"RE", kAtRec},    {"HE", kAtHelp},
    {"HELPS", kAtHelp}, {"SWI", kAtSwi},   {"HC", kAtHcos},    {"HCO", kAtHcos},  {"HCOS", kAtHcos},
    {"S", kAtSwap},     {"D", kAtDup},     {"H", kAtHelp},     {"R", kAtRec},     {"I", kAtI},
    {"M", kAtMem},      {"F", kAtFin},     {"SREC", kAtSrec},  {"SR", kAtSrec},   {"SSAV", kAtSsav},
    {"SS", kAtSsav},    {"COSH", kAtCosh}, {"1/", kAtRecip},   {"!", kAtStopMem}, {"", kAtPlus},
    {"A", 9},           {"C", 21},         {"E", 12},          {"L", 13},         {"N", 26},
    {"O", 17},          {"P", 6},          {"Q", 48},          {"T", 16},         {"U", 5},
    {"V", 64},          {"W", 8},          {"X", 23},          {"QS", 71},        {"B", 0},
    {"G", 0},           {"J", 0},          {"K", 0},           {"Y", 0},          {"Z", 0},
    {"HELPX", 0},       {" SWAP", 0},      {"-", 0},           {"-X", 0},         {"XSIN", 0},
};

TEST(CommandTable, SelectsByTheFirstOccurrenceOfTheWord) {
  for (const WordCase& c : kWords)
    EXPECT_EQ(CommandPosition(c.word), c.position) << '"' << c.word << '"';
}

// Each command word, written out in full, selects the row of that word at its listed position.
TEST(CommandTable, EveryCommandSitsAtItsListedPosition) {
  const WordCase kCommands[] = {
      {"+", kAtPlus},    {"*", kAtTimes}, {"/", kAtDivide},  {"DUP", kAtDup},   {"SWAP", kAtSwap},
      {"HELP", kAtHelp}, {"STO", kAtSto}, {"SREC", kAtSrec}, {"REC", kAtRec},   {"EXP", kAtExp},
      {"LN", kAtLn},     {"PI", kAtPi},   {"I", kAtI},       {"ACLR", kAtAclr}, {"CLR", kAtClr},
      {"HCOS", kAtHcos}, {"COS", kAtCos}, {"xSIN", kAtXsin}, {"SIN", kAtSin},   {"1/", kAtRecip},
      {"ADEL", kAtAdel}, {"DEL", kAtDel}, {"SQRT", kAtSqrt}, {"SWI", kAtSwi},   {"MEM", kAtMem},
      {"!", kAtStopMem}, {"RPT", kAtRpt}, {"SSAV", kAtSsav}, {"SAV", kAtSav},   {"CLS", kAtCls},
      {"ONE", kAtOne},   {"FIN", kAtFin}, {"LOAD", kAtLoad}, {"SINH", kAtSinh}, {"COSH", kAtCosh},
  };
  for (const WordCase& c : kCommands) {
    ASSERT_EQ(CommandPosition(c.word), c.position) << c.word;
    const Command* row = CommandAt(c.position);
    ASSERT_NE(row, nullptr) << c.word;
    EXPECT_EQ(row->word, c.word);
  }
  for (int position : {0, 5, 6, 8, 9, 12, 16, 17, 48, 64, 71, 87})
    EXPECT_EQ(CommandAt(position), nullptr) << position;
}

bool SelectsACommand(int position) { return CommandAt(position) != nullptr; }

using LabelFallback = CalcSession;

// Every single letter that selects no command recalls the store labeled with it; the others act
// as their command and never reach the label.
TEST_F(LabelFallback, SingleLettersWithoutACommandAreRecalledAsLabels) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == 'F' || letter == 'H') continue;  // FIN ends the session, HELP waits for keys
    TestConsole c;
    Calculator session(c);
    WritableState(session).SetStore(0, Value("7"));
    WritableState(session).SetLabel(0, std::string(1, letter));
    c.Line("1 1").Line("2 2").Line(std::string(1, letter));
    while (!c.scriptEmpty()) session.RunCycle();
    const OperandStack& stack = session.state().stack();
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
  EXPECT_EQ(Refusals(), (Messages{kInvalid, kInvalid}));
}

TEST_F(LabelFallback, LeadingBlankMinusFormsAndLongWordsAreLabels) {
  CalculatorState& s = WritableState(calc);
  const char* labels[] = {" SWAP", "-X", "- 5", "ABCDEFGHIJKL", "HELPX"};
  for (int k = 0; k < 5; ++k) {
    s.SetStore(k, Value(std::to_string(k + 1)));
    s.SetLabel(k, labels[k]);
  }
  Type({"1 0", " swap", "-x", "- 5", "abcdefghijkl", "helpx", "abcdefghijklm"});
  EXPECT_EQ(Stack(),
            (std::vector<std::string>{Pair("5"), Pair("4"), Pair("2"), Pair("1"), Pair("1")}));
  // "- 5" is split at its blank: its word "-" is no command, and a typed 5 may not follow it. A
  // word over 12 characters is no label either, rather than the label of its first 12.
  EXPECT_EQ(Refusals(), (Messages{kWordAfter, kLabelTooLong}));
}

TEST_F(LabelFallback, NumbersAreNeverCommandsOrLabels) {
  Labeled(0, "1.5", Value("7"));
  // "1 /" is a number with a word that is no number after it: refused, never the reciprocal.
  Type({"1", "1 /", "+1", "-5", "-1E3", "1.5", "1/"});
  EXPECT_EQ(Stack(), (std::vector<std::string>{Pair("0.6666666666666667"), Pair("-1E3"), Pair("-5"),
                                               Pair("1"), Pair("1")}));
  EXPECT_EQ(Refusals(), Messages{kNotNumberPair});
}

// True when word stands in text with no letter or digit right before or after it.
bool HoldsWord(std::string_view text, std::string_view word) {
  const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isAlnum(text[at - 1]) || !isAlnum(word.front());
    const std::size_t end = at + word.size();
    const bool endsWord = end == text.size() || !isAlnum(text[end]) || !isAlnum(word.back());
    if (startsWord && endsWord) return true;
  }
  return false;
}

using CommandDocumentation = CalcSession;

// Every row that users are meant to type is described on a help page, in the manual page or both,
// as its listing says.
TEST_F(CommandDocumentation, EveryCommandWordIsDescribedWhereItsRowSays) {
  std::string helpPages;
  OnEachRead([&helpPages](const TestConsole& c) {
    for (const std::string& row : c.Rows()) helpPages += row + "\n";
  });
  console.Line("HELP").Key('k').Key('k').Key('k');
  RunQueued();
  ASSERT_NE(helpPages.find("AVAILABLE COMMANDS ARE"), std::string::npos);

  std::ifstream file(MANUAL_PAGE);
  ASSERT_TRUE(file) << MANUAL_PAGE;
  const std::string manual((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());

  for (const Command& row : CommandRows()) {
    if (row.listing == CommandListing::kUndescribed) continue;
    EXPECT_TRUE(HoldsWord(manual, row.word)) << row.word << " is not in the manual page";
    if (row.listing == CommandListing::kHelpPage) {
      EXPECT_TRUE(HoldsWord(helpPages, row.word)) << row.word << " is not on a help page";
    }
  }
  for (const Command& row : FullWordRows()) {
    EXPECT_TRUE(HoldsWord(manual, row.word)) << row.word << " is not in the manual page";
  }
}

}  // namespace
