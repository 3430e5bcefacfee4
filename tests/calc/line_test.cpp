// The split of a line into its first and second word, and the upper-casing and padding of a typed
// line.
#include <gtest/gtest.h>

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

TEST(TypedLine, IsUpperCasedAndGainsOneBlankWhileThereIsRoom) {
  EXPECT_EQ(std::string(PadTypedLine("swap x\xe4z").view()), "SWAP X\xe4Z ");
  EXPECT_EQ(std::string(PadTypedLine("").view()), " ");
  EXPECT_EQ(std::string(PadTypedLine(std::string(36, 'a')).view()), std::string(36, 'A') + " ");
  EXPECT_EQ(std::string(PadTypedLine(std::string(37, 'a')).view()), std::string(37, 'A'));
  EXPECT_EQ(std::string(PadTypedLine(std::string(40, 'a')).view()), std::string(37, 'A'));
}

}  // namespace
