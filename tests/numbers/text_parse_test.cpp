// ParseReal and ParseInteger: syntax, limits, error positions and the values of hand-picked texts.
// Random texts against MPFR are in text_oracle_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <regex>
#include <string>

#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

std::string Hex(Real48 x) {
  char text[3 * 6 + 1];  // six "XX " groups and the final NUL
  for (int i = 0; i < 6; ++i) std::snprintf(text + 3 * i, 4, "%02X ", x.bytes[i]);
  return std::string(text, 17);
}

// The correctly rounded Real48 of a decimal text that MPFR reads; a value beyond the range is
// reported as the largest with the fault set.
Real48 Nearest(const char* decimal) {
  mpfr_t v;
  mpfr_init2(v, 400);
  mpfr_set_str(v, decimal, 10, MPFR_RNDN);
  const Real48 result = MpfrToReal48(v, nullptr);
  mpfr_clear(v);
  return result;
}

struct RealCase {
  std::string text;
  const char* value;  // decimal value read by MPFR, rounded to Real48
  int errorPosition;
};

void ExpectParses(const RealCase& c) {
  SCOPED_TRACE("text \"" + c.text + "\"");
  ClearArithmeticFault();
  const RealParse parsed = ParseReal(c.text);
  EXPECT_EQ(parsed.errorPosition, c.errorPosition);
  EXPECT_EQ(Hex(parsed.value), Hex(Nearest(c.value)));
  EXPECT_FALSE(ArithmeticFaultRaised()) << "ParseReal never faults";
}

TEST(ParseReal, TableOfTheTextForms) {
  const RealCase cases[] = {
      {"12", "12", 0},      {"  -1.5E2", "-150", 0}, {"+.5", "0.5", 0}, {"5.", "5", 0},
      {"1e5", "100000", 0}, {"1E$A", "1e10", 0},     {"1E-60", "0", 0}, {".", "0", 0},
      {"", "0", 1},         {"-", "0", 2},           {"- 5", "0", 2},   {"E5", "0", 1},
      {"1X", "0", 2},       {"5 ", "0", 2},          {"1.2.3", "0", 4}, {"1E", "0", 3},
      {"1E39", "0", 5},     {"1E64", "0", 5},
  };
  for (const RealCase& c : cases) ExpectParses(c);
}

TEST(ParseReal, SyntaxEdges) {
  const RealCase cases[] = {
      {"+.", "0", 0},
      {"-.", "0", 0},  // zero without a sign
      {"-0", "0", 0},
      {"+", "0", 2},
      {"   ", "0", 4},  // blanks only: the text ends too early
      {" 1", "1", 0},
      {"\t1", "0", 1},  // only the space is a blank
      {"+-1", "0", 2},
      {"1..5", "0", 3},
      {"1.5X", "0", 4},
      {"12A", "0", 3},
      {"1E+", "0", 4},
      {"1E-", "0", 4},
      {"1E$", "0", 4},
      {"1E$G", "0", 4},
      {"1E$1G", "0", 5},
      {"1E5E", "0", 4},
      {"1E5.5", "0", 4},
      {"1E 5", "0", 3},
      {"1 E5", "0", 2},
      {"1e-$a", "1e-10", 0},
      {"-2.5e+0", "-2.5", 0},
      {"007.250", "7.25", 0},
      {".000", "0", 0},
      {"1E$000000000000003F", "0", 20},  // 10^63: the exponent is fine, k is not
      {"1E$FFFFFFFFFFFFFFFFFFFF", "0", 24},
      // A syntax error is reported where it stands even when a limit is broken too.
      {"1E99X", "0", 5},
      {"1E39 ", "0", 5},
  };
  for (const RealCase& c : cases) ExpectParses(c);
}

TEST(ParseReal, Limits) {
  const RealCase cases[] = {
      {"1E63", "0", 5},   // k = 63
      {"1E-63", "0", 0},  // below the range: zero, valid
      {"1E-64", "0", 6},  // exponent part outside -63..63
      {"0E39", "0", 5},   // k = 39 although the value is 0
      {"0E-63", "0", 0},
      {"1E38", "1e38", 0},  // k = 38
      {"10E37", "1e38", 0},
      {"1.00E38", "1e38", 0},         // k = 36
      {"100E37", "0", 7},             // the value beyond the largest
      {".00000000001E-63", "0", 0},   // k = -74
      {".000000000001E-63", "0", 0},  // k = -75: below the range, zero
      {"1.5E40", "0", 7},             // k = 39
      {"0.01E40", "1e38", 0},         // the exponent part 40 is fine: k = 38
      {"1.8E38", "0", 7},
      {"-1.8E38", "0", 8},
      {"1.7014118346E38", "1.7014118346e38", 0},
      // A text that rounds to the largest Real48 reads as it; one that rounds above does not.
      {"1.7014118346039E38", "170141183460314489226776631181521715200", 0},
      {"1.701411834603919E38", "0", 21},
      // Digits of any number: only the value counts, up to 2^127 - 2^86, exclusive.
      {"170141183460391860479231967448702910463", "170141183460314489226776631181521715200", 0},
      {"170141183460391860479231967448702910464", "0", 40},
      {"200000000000000000000000000000000000000E-1", "2e37", 0},
      {"1.00000000000000000000000000000000000000", "1", 0},
      {"1.000000000000000000000000000000000000000", "1", 0},  // 40 digits
      {"1000000000000000000000000000000000000000", "0", 41},  // 10^39
      {"0." + std::string(79, '0') + "1E63", "1e-17", 0},     // k = -17 - 63
      {"1" + std::string(38, '0') + "." + std::string(60, '0') + "1", "1e38", 0},
      {"00000000000000000000000000000000000000000001", "1", 0},  // leading zeros count nothing
  };
  for (const RealCase& c : cases) ExpectParses(c);
}

TEST(ParseReal, BottomOfTheRange) {
  const RealCase cases[] = {
      {"2.9387358771E-39", "2.9387358771e-39", 0},
      {"2.93873587705571876992E-39", "2.93873587705571876992e-39", 0},
      {"2E-39", "0", 0},  // below 2^-128 after rounding
      {"1E-38", "1e-38", 0},
      {"-1E-50", "0", 0},
  };
  for (const RealCase& c : cases) ExpectParses(c);
  // Just below 2^-128 by less than half a unit rounds up to the smallest Real48.
  EXPECT_EQ(Hex(ParseReal("2.938735877055718769921841343055E-39").value), Hex(kRealSmallest));
}

TEST(ParseReal, ByteImagesOfKnownValues) {
  EXPECT_EQ(Hex(ParseReal("0.1").value), Hex(MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)));
  EXPECT_EQ(Hex(ParseReal("3.14159265359").value),
            Hex(MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49)));
  EXPECT_EQ(Hex(ParseReal("-2.5").value), Hex(MakeReal48(0x82, 0, 0, 0, 0, 0xA0)));
  EXPECT_EQ(Hex(ParseReal("10").value), Hex(MakeReal48(0x84, 0, 0, 0, 0, 0x20)));
}

// Exact halfway cases round to the even significand.
TEST(ParseReal, TiesGoToEven) {
  const RealCase cases[] = {
      {"1099511627777", "1099511627776", 0},   // 2^40 + 1: down to 2^40
      {"1099511627779", "1099511627780", 0},   // 2^40 + 3: up to 2^40 + 4
      {"219902325557E1", "2199023255568", 0},  // 2^41 + 18: down to 2^41 + 16
      {"-1099511627777", "-1099511627776", 0},
  };
  for (const RealCase& c : cases) ExpectParses(c);
}

// Texts just beside a halfway point: only the remainder of the exact division or the bits below
// the kept ones tell which way to round, on the short path and on the long one.
TEST(ParseReal, RemaindersDecideNearTies) {
  const RealCase cases[] = {
      // Between 2^39 and 2^40 the Real48 values are the whole numbers.
      {"549755813889.5", "549755813890", 0},                     // tie: to even
      {"549755813888.5000001", "549755813889", 0},               // just above: up
      {"549755813888.4999999", "549755813888", 0},               // just below: down
      {"549755813888.50000000000000000000", "549755813888", 0},  // tie, long digits
      {"549755813888.50000000000000000001", "549755813889", 0},
      {"549755813888.49999999999999999999", "549755813888", 0},
      {"1180591620718485045248", "1180591620717411303424", 0},  // (2^40 + 1) 2^30: to even
      {"1180591620718485045249", "1180591620719558787072", 0},  // one more: up
      {"1180591620718485045247", "1180591620717411303424", 0},
      // (2^40 + 9) 2^26 = 10 x 7378697629544218624: a tie on the short path, product above 64 bits.
      {"7378697629544218624E1", "73786976295375077376", 0},  // tie: to even
      {"7378697629544218625E1", "73786976295509295104", 0},
      {"7378697629544218623E1", "73786976295375077376", 0},
      // 16 digits beside 1 + 2^-40, the halfway point above 1, by two units of a double: the
      // one double operation of the short decimals decides them, and a tie falls through.
      {"1.000000000000909", "1", 0},
      {"1.000000000000910", "1.000000000001818989403545856475830078125", 0},
      {"5497558138885000E-4", "549755813888", 0},  // a tie in 16 digits: to even
      // Just above a halfway point by less than 2^-64 of the value, with scales beyond 10^-27.
      {"5290700125280866784E-53", "5290700125280866784e-53", 0},
      {"6795231321252352690E-30", "6795231321252352690e-30", 0},
      {"6565610479014730597E-33", "6565610479014730597e-33", 0},
      {"9137670348839234538E-38", "9137670348839234538e-38", 0},
      {"6943326141567936621E-54", "6943326141567936621e-54", 0},
      {"7303673220244878652E-45", "7303673220244878652e-45", 0},
  };
  for (const RealCase& c : cases) ExpectParses(c);
}

struct IntegerCase {
  const char* text;
  std::int32_t value;
  int errorPosition;
  IntegerFault faultOfAnInvalidText = IntegerFault::kSyntax;
};

TEST(ParseInteger, SyntaxLimitsAndPositions) {
  const IntegerCase cases[] = {
      {"0", 0, 0},
      {"123", 123, 0},
      {"  -45", -45, 0},
      {"+7", 7, 0},
      {"0000000000012", 12, 0},
      {"2147483647", 2147483647, 0},
      {"-2147483647", -2147483647, 0},
      {"2147483648", 0, 11, IntegerFault::kLimit},  // decimal magnitude above 2^31 - 1
      {"-2147483648", 0, 12, IntegerFault::kLimit},
      {"99999999999999999999", 0, 21, IntegerFault::kLimit},
      {"$FF", 255, 0},
      {"$ff", 255, 0},
      {"$7FFFFFFF", 2147483647, 0},
      {"$FFFFFFFF", -1, 0},
      {"$80000000", -2147483647 - 1, 0},
      {"-$1", -1, 0},
      {"-$FFFFFFFF", 1, 0},
      {"$0000000FF", 255, 0},
      {"$100000000", 0, 11, IntegerFault::kLimit},
      {"99999999999999999999X", 0, 21},  // the syntax error wins over the limit
      {"", 0, 1},
      {" ", 0, 2},
      {"-", 0, 2},
      {"+", 0, 2},
      {"$", 0, 2},
      {"$G", 0, 2},
      {"12A", 0, 3},
      {"1.5", 0, 2},
      {"1 ", 0, 2},
      {"- 1", 0, 2},
      {"1E5", 0, 2},
      {"$1$", 0, 3},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    const IntegerParse parsed = ParseInteger(c.text);
    EXPECT_EQ(parsed.value, c.value);
    EXPECT_EQ(parsed.errorPosition, c.errorPosition);
    EXPECT_EQ(parsed.fault, c.errorPosition == 0 ? IntegerFault::kNone : c.faultOfAnInvalidText);
  }
}

// The syntax of both routines against a regular expression of it, on seeded random texts over an
// alphabet of the characters that matter. Every prefix that a valid text can begin with is either
// valid or becomes valid with one more "0", so the error position of an invalid text is one more
// than the length of its longest such prefix. A text of valid syntax gives 0 or, when a limit is
// broken, its length + 1.
void CheckSyntax(const std::regex& grammar, int (*errorPosition)(const std::string&),
                 std::uint64_t seed) {
  static constexpr char kAlphabet[] = " +-.0123456789eE$aAfFgx";
  std::mt19937_64 random(seed);
  const auto viable = [&grammar](const std::string& prefix) {
    return std::regex_match(prefix, grammar) || std::regex_match(prefix + "0", grammar);
  };
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 11);
    for (int j = 0; j < length; ++j) text += kAlphabet[random() % (sizeof kAlphabet - 1)];
    const int position = errorPosition(text);
    if (std::regex_match(text, grammar)) {
      EXPECT_TRUE(position == 0 || position == length + 1) << "\"" << text << "\" at " << position;
      continue;
    }
    int longest = 0;
    while (longest < length && viable(text.substr(0, static_cast<std::size_t>(longest) + 1))) {
      ++longest;
    }
    ASSERT_EQ(position, longest + 1) << "\"" << text << "\"";
  }
}

TEST(ParseReal, SyntaxAgainstARegularExpression) {
  const std::regex grammar(
      " *[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]*)([eE][+-]?([0-9]+|\\$[0-9A-Fa-f]+))?");
  CheckSyntax(
      grammar, [](const std::string& text) { return ParseReal(text).errorPosition; }, 77);
}

TEST(ParseInteger, SyntaxAgainstARegularExpression) {
  const std::regex grammar(" *[+-]?([0-9]+|\\$[0-9A-Fa-f]+)");
  CheckSyntax(
      grammar, [](const std::string& text) { return ParseInteger(text).errorPosition; }, 78);
}

}  // namespace
