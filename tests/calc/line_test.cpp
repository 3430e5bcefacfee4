// The split of a line into its first and second word, and the upper-casing and padding of a typed
// line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/line_split.h"

namespace {

struct SplitCase {
  std::string line;  // as processed: padded when typed, as stored when replayed
  std::string first;
  std::string second;
};

class LineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplit, GivesBothWords) {
  const SplitCase& c = GetParam();
  LineText line;
  line.Assign(c.line);
  LineText extended;
  const LineWords words = SplitLine(line, extended);
  EXPECT_EQ(std::string(words.first), c.first);
  EXPECT_EQ(std::string(words.second), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSplit,
    ::testing::Values(SplitCase{"1 2 ", "1", "2"}, SplitCase{"1  2 ", "1", " 2"},
                      SplitCase{"1   2 ", "1", " "}, SplitCase{"5 ", "5", " "},
                      SplitCase{" 5 ", " 5", " "}, SplitCase{" ", " ", " "},  // an empty typed line
                      SplitCase{"", "", " "},          // an empty replayed step
                      SplitCase{"SWAP", "SWAP", " "},  // a replayed step without its blank
                      SplitCase{"STO ABCDEFGH", "STO", "ABCDEFGH"},  // a step cut at 12 characters
                      SplitCase{"STOABCDEFGHI", "STOABCDEFGHI", " "}, SplitCase{"3 4 5 ", "3", "4"},
                      SplitCase{"SAV  NAME ", "SAV", " NAME"},
                      SplitCase{std::string(36, 'A') + " ", std::string(36, 'A'),
                                ""},  // no room after it
                      SplitCase{std::string(35, 'A') + " B", std::string(35, 'A'), "B"},
                      SplitCase{std::string(37, 'A'), std::string(37, 'A'), ""}));

std::string Padded(std::string_view typed) {
  LineText line;
  PadTypedLine(typed, line);
  return std::string(line.view());
}

TEST(TypedLine, IsUpperCasedAndGainsOneBlankWhileThereIsRoom) {
  EXPECT_EQ(Padded("swap x\xe4z"), "SWAP X\xe4Z ");
  EXPECT_EQ(Padded(""), " ");
  EXPECT_EQ(Padded(std::string(36, 'a')), std::string(36, 'A') + " ");
  EXPECT_EQ(Padded(std::string(37, 'a')), std::string(37, 'A'));
  EXPECT_EQ(Padded(std::string(40, 'a')), std::string(37, 'A'));
}

// Every byte value at every place of a line (the line is upper-cased eight characters at a time):
// only a..z and the tab change, and the bytes past the text are zero.
TEST(TypedLine, OnlyLettersAToZChangeWhateverTheirNeighbours) {
  for (int c = 0; c < 256; ++c) {
    for (std::size_t length = 1; length <= 37; ++length) {
      std::string typed;
      for (std::size_t i = 0; i < length; ++i) typed += static_cast<char>((c + 37 * i) % 256);
      LineText line;
      std::memset(&line, 0x55, sizeof line);
      PadTypedLine(typed, line);
      std::string expected;
      for (const char t : typed) {
        expected += t >= 'a' && t <= 'z' ? static_cast<char>(t - 32) : t == '\t' ? ' ' : t;
      }
      if (length < 37) expected += ' ';
      ASSERT_EQ(std::string(line.view()), expected) << "from byte " << c;
      for (int i = line.length; i < LineText::kCapacity; ++i) ASSERT_EQ(line.chars[i], 0);
    }
  }
}

}  // namespace
