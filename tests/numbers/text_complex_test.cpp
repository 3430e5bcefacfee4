// ParseComplex: the number pair of every caller, its faults and their positions.
#include <gtest/gtest.h>

#include <string>

#include "numbers/complex_text.h"
#include "numbers/text_forms.h"

namespace {

struct PairCase {
  std::string text;
  PairRules rules;
  PairFault fault;
  // Counted from 1, with 0 for no fault; a number cut short by the end of the text faults one past
  // the last character, so "3 1E" gives 5.
  int errorPosition;
  // "0" stands for a part that is absent or faulty; an extra word leaves both parts as read.
  const char* re;  // the parts that read, as ParseReal reads them
  const char* im;
};

constexpr PairRules kLine{};
// With this rule a tab parts the numbers; under kLine "3\t4" faults at 2, the tab itself.
constexpr PairRules kFileLine{.tabsSeparate = true};
constexpr PairRules kBoth{.secondRequired = true};

// The length is explicit because a Real48 may hold zero bytes, which would end a C string early.
std::string Bytes(Real48 x) { return std::string(reinterpret_cast<const char*>(x.bytes), 6); }

TEST(ParseComplex, TableOfPairs) {
  using enum PairFault;
  const PairCase cases[] = {
      {"3 4", kLine, kNone, 0, "3", "4"},
      {"3", kLine, kNone, 0, "3", "0"},
      {"  -1.5E2   .5  ", kLine, kNone, 0, "-150", ".5"},
      {"1   2", kLine, kNone, 0, "1", "2"},
      {"3 4i", kLine, kSecondNotNumber, 4, "3", "0"},
      {"3 - 4", kLine, kSecondNotNumber, 4, "3", "0"},
      {"3 4 +", kLine, kExtraWord, 5, "3", "4"},
      {"X 4", kLine, kFirstNotNumber, 1, "0", "0"},
      {" 1X", kLine, kFirstNotNumber, 3, "0", "0"},
      {"", kLine, kFirstNotNumber, 1, "0", "0"},
      {"   ", kLine, kFirstNotNumber, 4, "0", "0"},
      {"3\t4", kLine, kFirstNotNumber, 2, "0", "0"},
      {"3\t4", kFileLine, kNone, 0, "3", "4"},
      {"\t3 \t 4\t", kFileLine, kNone, 0, "3", "4"},
      {"3", kBoth, kSecondMissing, 2, "3", "0"},
      {"3 1E", kBoth, kSecondNotNumber, 5, "3", "0"},
      {"3 4", kBoth, kNone, 0, "3", "4"},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const ComplexParse got = ParseComplex(c.text, c.rules);
    EXPECT_EQ(got.fault, c.fault);
    EXPECT_EQ(got.errorPosition, c.errorPosition);
    // ParseReal supplies the expected bytes, so "-1.5E2" must match "-150" in all six, zeros
    // included.
    EXPECT_EQ(Bytes(got.value.re), Bytes(ParseReal(c.re).value));
    EXPECT_EQ(Bytes(got.value.im), Bytes(ParseReal(c.im).value));
  }
}

}  // namespace
