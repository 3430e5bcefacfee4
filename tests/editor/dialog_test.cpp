// The prompt routines: what they accept, what they refuse with which message, and what the
// screen shows while they ask.
#include <sys/stat.h>

#include "../savefile/test_names.h"
#include "editor_fixture.h"

namespace {

// An edit not written: a store that differs from the record read.
void MakeUnwrittenEdit(EditorState& state) {
  state.changed = true;
  state.workStores.stores[12] = C("1", "2");
}

struct DialogTest : ::testing::Test {
  TestConsole console;
  EditorState state{};
  Dialog dialog{console, state};
};

// There is one entry more than there are messages, since only the last entry is accepted.
struct BoundedCase {
  std::vector<std::string> entries;  // typed in turn; the last one is accepted
  std::int16_t low, high;
  std::int16_t expected;
  std::vector<std::string> messages;  // one per refused entry
};

class ReadBoundedIntegerTest : public DialogTest,
                               public ::testing::WithParamInterface<BoundedCase> {};

TEST_P(ReadBoundedIntegerTest, AcceptsOnlyWholeNumbersWithinTheBounds) {
  const BoundedCase& c = GetParam();
  for (const std::string& entry : c.entries) console.Line(entry);
  // No case expects -999, so a read that answers true without storing a number is noticed.
  std::int16_t number = -999;
  ASSERT_TRUE(dialog.ReadBoundedInteger("Number", c.low, c.high, number));
  EXPECT_EQ(number, c.expected);
  // The prompt and the first entry on row 1, then each message and the entry typed after it.
  EXPECT_EQ(console.RowText(1), TrimRight("Number  " + c.entries[0]));
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    // A refusal takes two rows. With two of them the messages are on rows 2 and 4, the new entries
    // on 3 and 5, and the cursor ends on row 6.
    EXPECT_EQ(console.RowText(static_cast<int>(2 + 2 * i)), c.messages[i]);
    EXPECT_EQ(console.RowText(static_cast<int>(3 + 2 * i)), TrimRight(c.entries[i + 1]));
  }
  EXPECT_EQ(console.screen().cursorRow(), static_cast<int>(2 + 2 * c.messages.size()));
  EXPECT_TRUE(console.scriptEmpty());
}

// The first message answers text that is not a whole number, the second a number outside the
// bounds, however many digits it has.
const std::string kInvalid = "INVALID ENTRY! TRY AGAIN.";
const std::string kRange = "OUT OF RANGE ENTRY! TRY AGAIN.";

// Blanks may come before a number but not after it, and $ starts a hexadecimal one, so $64 is 100.
// The bounds have to be checked before the value is narrowed to 16 bits: 32768 would otherwise
// turn into -32768, which the last case allows. Numbers too long for 64 bits must also count as
// out of range and not as invalid.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadBoundedIntegerTest,
    ::testing::Values(
        BoundedCase{{"42"}, 0, 100, 42, {}}, BoundedCase{{" 42"}, 0, 100, 42, {}},
        BoundedCase{{"   0"}, 0, 100, 0, {}}, BoundedCase{{"100"}, 0, 100, 100, {}},
        BoundedCase{{"42 ", "5"}, 0, 100, 5, {kInvalid}}, BoundedCase{{"+7"}, 0, 100, 7, {}},
        BoundedCase{{"$1F"}, 0, 100, 31, {}}, BoundedCase{{"$1f"}, 0, 100, 31, {}},
        BoundedCase{{"-$1F"}, -50, 50, -31, {}}, BoundedCase{{"", "3"}, 0, 100, 3, {kInvalid}},
        BoundedCase{{"   ", "3"}, 0, 100, 3, {kInvalid}},
        BoundedCase{
            {"+", "-", "$", "+$", "3"}, 0, 100, 3, {kInvalid, kInvalid, kInvalid, kInvalid}},
        BoundedCase{{"4 2", "1e2", "1.0", "$1G", "x", "12"},
                    0,
                    100,
                    12,
                    {kInvalid, kInvalid, kInvalid, kInvalid, kInvalid}},
        BoundedCase{
            {"101", "-1", "70000", "-70000", "99"}, 0, 100, 99, {kRange, kRange, kRange, kRange}},
        BoundedCase{{"99999999999999999999", "$FFFFFFFFFF", "$64"}, 0, 100, 100, {kRange, kRange}},
        BoundedCase{{"9", "51", "50"}, 10, 50, 50, {kRange, kRange}},
        BoundedCase{{"32767"}, -32768, 32767, 32767, {}},
        BoundedCase{{"32768", "-32769", "-32768"}, -32768, 32767, -32768, {kRange, kRange}}));

// The first prompt has 36 characters with its two trailing blanks. The cut to 35 leaves one of
// them, and the two added ones make three before 42. The second prompt is short enough to keep
// both its blanks, so four come before 5.
TEST_F(DialogTest, PromptIsCutTo35CharactersAndFollowedByTwoBlanks) {
  console.Line("42").Line("5");
  std::int16_t number = 0;
  ASSERT_TRUE(dialog.ReadBoundedInteger("Enter Step #,(0 to return to menu)  ", 0, 100, number));
  ASSERT_TRUE(dialog.ReadBoundedInteger("Enter Store# (0-9)  ", 0, 9, number));
  EXPECT_EQ(console.RowText(1), "Enter Step #,(0 to return to menu)   42");
  EXPECT_EQ(console.RowText(2), "Enter Store# (0-9)    5");
}

// Five keys are refused without a trace and the sixth is taken, hence six reads. Key code 0 is
// among them because a search that included the end of a C string would find it in the set.
TEST_F(DialogTest, ReadChoiceKeyIgnoresKeysOutsideTheSet) {
  console.Key('7').Key('x').Key(kKeyOther).Key(kKeyEnter).Key(0).Key('2');
  char key = 0;
  ASSERT_TRUE(dialog.ReadChoiceKey("0123", key));
  EXPECT_EQ(key, '2');
  EXPECT_EQ(console.RowText(1), "TOUCH YOUR SELECTION  2");
  EXPECT_EQ(console.RowText(2), "");
  EXPECT_EQ(console.screen().cursorRow(), 2);
  EXPECT_EQ(console.screen().cursorColumn(), 1);
  EXPECT_EQ(console.reads(), 6);
}

// The hook saves the untrimmed row 1 before both reads; equal copies show that the refused 7 left
// nothing behind. The small y is accepted and returned as typed, so the capital Y stays unread in
// the script.
TEST_F(DialogTest, ReadChoiceKeyShowsNothingBeforeAnAcceptedKey) {
  std::vector<std::string> seen;
  console.OnRead([&](const TestConsole& c) { seen.push_back(std::string(c.screen().Row(1))); });
  console.Key('7').Key('y').Key('Y');
  char key = 0;
  ASSERT_TRUE(dialog.ReadChoiceKey(YesNoKeys, key));
  EXPECT_EQ(key, 'y');
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(console.screen().TrimmedRow(1), "TOUCH YOUR SELECTION  y");
}

// Both long entries are refused against the limit of 10, although the second would not even fit a
// Str35. The empty line is then accepted as an empty text, not asked for again.
TEST_F(DialogTest, ReadLimitedTextRefusesTooLongEntries) {
  const std::string eleven = "ABCDEFGHIJK";
  const std::string forty(40, 'z');
  console.Line(eleven).Line(forty).Line("");
  Str35 text;
  ASSERT_TRUE(dialog.ReadLimitedText("Name", 10, text));
  EXPECT_EQ(text.view(), "");
  EXPECT_EQ(console.RowText(1), "Name  " + eleven);
  EXPECT_EQ(console.RowText(2), "STRING TOO LONG! RE-ENTER.");
  EXPECT_EQ(console.RowText(3), forty);
  EXPECT_EQ(console.RowText(4), "STRING TOO LONG! RE-ENTER.");
  EXPECT_EQ(console.RowText(5), "");
}

TEST_F(DialogTest, ReadLimitedTextKeepsTheEntryAsTyped) {
  console.Line(" mixed Case ");
  Str35 text;
  ASSERT_TRUE(dialog.ReadLimitedText("Name", 12, text));
  EXPECT_EQ(text.view(), " mixed Case ");
}

// The line has 39 characters. At a limit of 35, the size of the string itself, the surplus is cut
// off and the entry is not refused.
TEST_F(DialogTest, ReadLimitedTextTakesTheFirst35CharactersOfALongerLine) {
  console.Line(std::string(35, 'a') + "bcde");
  Str35 text;
  ASSERT_TRUE(dialog.ReadLimitedText("Name", 35, text));
  EXPECT_EQ(text.view(), std::string(35, 'a'));
}

// The q stays in the script: exactly one key may be used up, even one without a character.
TEST_F(DialogTest, WaitForAnyKeyTakesOneKeyOfAnyKind) {
  console.Key(kKeyOther).Key('q');
  ASSERT_TRUE(dialog.WaitForAnyKey());
  EXPECT_EQ(console.RowText(1), "PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(console.screen().cursorRow(), 2);
  EXPECT_EQ(console.reads(), 1);
}

// The texts typed in turn, the text left afterwards, and how many entries were refused as too
// long.
struct TextCase {
  std::vector<std::string> entries;
  std::string expected;
  int refusals;
};

class EditTextValueTest : public DialogTest, public ::testing::WithParamInterface<TextCase> {};

// An empty entry keeps the old text, also after a refusal, so a refused entry must not have
// touched it. The limit is 10 although the Str12 has room for more.
TEST_P(EditTextValueTest, ReplacesOrKeepsTheText) {
  const TextCase& c = GetParam();
  for (const std::string& entry : c.entries) console.Line(entry);
  Str12 text = MakeStr12("OLD 1");
  ASSERT_TRUE(dialog.EditTextValue(text, 10));
  EXPECT_EQ(text.view(), c.expected);
  EXPECT_EQ(console.RowText(1),
            TrimRight("OLD VALUE = \"OLD 1\" ENTER NEW VALUE   " + c.entries[0]));
  for (int i = 0; i < c.refusals; ++i)
    EXPECT_EQ(console.RowText(2 + 2 * i), "STRING TOO LONG! RE-ENTER.");
  EXPECT_TRUE(console.scriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, EditTextValueTest,
                         ::testing::Values(TextCase{{""}, "OLD 1", 0},
                                           TextCase{{"ABCDEFGHIJ"}, "ABCDEFGHIJ", 0},
                                           TextCase{{"ABCDEFGHIJK", "sto a"}, "sto a", 1},
                                           TextCase{{"ABCDEFGHIJK", ""}, "OLD 1", 1},
                                           TextCase{{" x "}, " x ", 0}));

TEST_F(DialogTest, EditTextValueShowsTheOldTextInQuotesEvenWhenEmpty) {
  console.Line("");
  Str12 text = MakeStr12("");
  ASSERT_TRUE(dialog.EditTextValue(text, 10));
  EXPECT_EQ(console.RowText(1), "OLD VALUE = \"\" ENTER NEW VALUE");
  // RowText drops trailing blanks, so the three behind the prompt are checked on the full row: 30
  // characters and 3 blanks make 33.
  EXPECT_EQ(console.screen().Row(1).substr(0, 33), "OLD VALUE = \"\" ENTER NEW VALUE   ");
}

// The expected parts are given as text and converted by R() for the comparison.
struct ComplexCase {
  std::vector<std::string> entries;
  const char* re;
  const char* im;
  int refusals;
};

class EditComplexValueTest : public DialogTest,
                             public ::testing::WithParamInterface<ComplexCase> {};

TEST_P(EditComplexValueTest, TakesOneOrTwoNumbersOrKeepsTheValue) {
  const ComplexCase& c = GetParam();
  for (const std::string& entry : c.entries) console.Line(entry);
  // The old parts differ from each other and from zero, so that swapped, lost or wrongly kept
  // parts show up.
  Complex value = C("1", "2");
  ASSERT_TRUE(dialog.EditComplexValue(value));
  // The parts are compared bit by bit, so a value that merely prints the same does not pass.
  EXPECT_TRUE(RealBitsEqual(value.re, R(c.re)) && RealBitsEqual(value.im, R(c.im)))
      << FormatReal(value.re).view() << FormatReal(value.im).view();
  EXPECT_EQ(console.RowText(1), "OLD VALUE =  1.0000000000E+00  2.0000000000E+00");
  EXPECT_EQ(console.RowText(2), TrimRight(" ENTER NEW VALUE   " + c.entries[0]));
  // This prompt covers two rows, old value and question, so the first message is on row 3 and not
  // on row 2 as in the tests above.
  for (int i = 0; i < c.refusals; ++i) EXPECT_EQ(console.RowText(3 + 2 * i), kInvalid);
  EXPECT_TRUE(console.scriptEmpty());
}

// A single number sets the imaginary part to zero and does not keep the old 2. Extra blanks are
// allowed around and between the numbers, unlike after a whole number above. The exponent may be
// hexadecimal, so 2E$2 is 200. A third number, a stray letter or 1e39 refuses the whole entry, and
// the empty line after it leaves 1 and 2 in place.
INSTANTIATE_TEST_SUITE_P(
    Entries, EditComplexValueTest,
    ::testing::Values(ComplexCase{{"3 4"}, "3", "4", 0}, ComplexCase{{"3  4"}, "3", "4", 0},
                      ComplexCase{{"-1.5e3 2E$2"}, "-1500", "200", 0},
                      ComplexCase{{"0 0"}, "0", "0", 0}, ComplexCase{{""}, "1", "2", 0},
                      // One number is the real part, as the calculator reads it.
                      ComplexCase{{"2e-6"}, "2e-6", "0", 0}, ComplexCase{{" 3 4"}, "3", "4", 0},
                      ComplexCase{{"3 4 "}, "3", "4", 0}, ComplexCase{{"3 4 5", ""}, "1", "2", 1},
                      ComplexCase{{"3 4i", ""}, "1", "2", 1}, ComplexCase{{"3 x", ""}, "1", "2", 1},
                      ComplexCase{{"3 x", "x 4", "5 6"}, "5", "6", 2},
                      ComplexCase{{"1e39 0", ""}, "1", "2", 1}));

// The byte E4 stays as it is, being no letter from a to z, and 14 letters are cut to the 12 that
// the result holds. The leading blank is kept and counts in a comparison.
TEST(UpperCaseText, TurnsOnlyLettersAToZIntoCapitals) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"fin", "FIN"}, Case{"Fin", "FIN"}, Case{" fin", " FIN"},
                        Case{"sto a-z 0{}", "STO A-Z 0{}"}, Case{"\xe4q", "\xe4Q"}, Case{"", ""},
                        Case{"abcdefghijklmn", "ABCDEFGHIJKL"}}) {
    EXPECT_EQ(UpperCaseText(c.in).view(), c.out) << c.in;
  }
  EXPECT_FALSE(UpperCaseText(" fin") == "FIN");
}

struct WhyNotWritableTest : ScratchFolder {};

TEST_F(WhyNotWritableTest, AnswersZeroOnlyForAFileThatOpensForWriting) {
  EXPECT_EQ(WhyNotWritable(TestName("NONE")), ENOENT);
  RecordBuilder().WriteTo("HERE.QXF");
  EXPECT_EQ(WhyNotWritable(TestName("HERE")), 0);
  std::filesystem::create_directory("DIR.QXF");
  EXPECT_EQ(WhyNotWritable(TestName("DIR")), EISDIR);
  std::filesystem::create_symlink("HERE.QXF", "LINK.QXF");
  EXPECT_EQ(WhyNotWritable(TestName("LINK")), ELOOP);
}

TEST_F(WhyNotWritableTest, NamesThePermissionForAFileThatMayOnlyBeRead) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  RecordBuilder().WriteTo("RO.QXF");
  chmod("RO.QXF", 0444);
  EXPECT_EQ(WhyNotWritable(TestName("RO")), EACCES);
}

// The end of the session: the input ends, or a terminal user breaks off.
TEST_F(DialogTest, EveryReadAnswersFalseAtTheEndOfInput) {
  std::int16_t number = 0;
  char key = 0;
  Str35 text;
  Str12 old = MakeStr12("A");
  Complex value = kComplexZero;
  MakeUnwrittenEdit(state);  // a script's end is final, edits written or not
  EXPECT_FALSE(dialog.ReadBoundedInteger("N", 0, 9, number));
  EXPECT_FALSE(dialog.ReadChoiceKey("0", key));
  EXPECT_FALSE(dialog.ReadLimitedText("T", 9, text));
  EXPECT_FALSE(dialog.WaitForAnyKey());
  EXPECT_FALSE(dialog.EditTextValue(old, 10));
  EXPECT_FALSE(dialog.EditComplexValue(value));
  EXPECT_EQ(old.view(), "A");
}

// Ctrl-C and Ctrl-D are refused only while an edit is not written: an edit that changed
// nothing (the question of the write-back would still be asked) does not hold the session. The
// first refusal in a row says how to write the edits and how to leave without.
TEST(DialogOnATerminal, InterruptAndEndOfInputEndTheSessionOnlyWithoutUnwrittenEdits) {
  enum { kNone, kNothingDiffers, kUnwritten };
  for (const int edits : {kNone, kNothingDiffers, kUnwritten}) {
    SCOPED_TRACE(edits);
    TerminalLikeConsole console;
    EditorState state{};
    state.changed = edits != kNone;
    if (edits == kUnwritten) MakeUnwrittenEdit(state);
    Dialog dialog(console, state);
    const bool held = edits == kUnwritten;
    console.Interrupt().EndOfInput().Line("7");
    std::int16_t number = 0;
    EXPECT_EQ(dialog.ReadBoundedInteger("N", 0, 9, number), held);
    if (held) {
      EXPECT_EQ(number, 7);
      EXPECT_EQ(console.RowText(1), "N");
      EXPECT_EQ(console.RowText(2),
                "Edits not written. To write them: key 0 of the main menu, then Y.");
      EXPECT_EQ(console.RowText(3),
                "To leave without writing: key 0 of the main menu, then N, then FIN.");
      EXPECT_EQ(console.RowText(4), "7");  // the second refusal in a row writes nothing
    }
    console.Interrupt().Key('1');
    char key = 0;
    EXPECT_EQ(dialog.ReadChoiceKey("1", key), held);
  }
}

}  // namespace
