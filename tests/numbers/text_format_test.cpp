// FormatReal and FormatInteger: the table of forms, the rounding by the twelfth digit, the carry
// into the exponent, the ends of the range and the field rule. Random values against MPFR are in
// text_oracle_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/real48_conversions.h"

namespace {

std::string Shown(Real48 x) { return std::string(FormatReal(x).view()); }

// Integers below 2^40 and their halves and quarters are exact Real48 values, so their decimal
// digits are known without any conversion.
Real48 Exact(std::int64_t numerator, int divisorPowerOfTwo = 0) {
  Real48 divisor = kRealOne;
  for (int i = 0; i < divisorPowerOfTwo; ++i) divisor = RealAdd(divisor, divisor);
  return RealDiv(RealFromInteger(numerator), divisor);
}

struct FormatCase {
  const char* name;
  Real48 value;
  const char* text;
};

TEST(FormatReal, TableOfTheTextForms) {
  const Real48 pi = MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49);
  const FormatCase cases[] = {
      {"0", kRealZero, " 0.0000000000E+00"},
      {"1", kRealOne, " 1.0000000000E+00"},
      {"-1", RealNeg(kRealOne), "-1.0000000000E+00"},
      {"1E10", Exact(10'000'000'000), " 1.0000000000E+10"},
      {"1E-10", RealDiv(kRealOne, Exact(10'000'000'000)), " 1.0000000000E-10"},
      {"123.456", RealDiv(Exact(123456), Exact(1000)), " 1.2345600000E+02"},
      {"-0.5", Exact(-1, 1), "-5.0000000000E-01"},
      {"2/3", RealDiv(Exact(2), Exact(3)), " 6.6666666667E-01"},
      {"pi", pi, " 3.1415926536E+00"},
      {"largest", kRealLargest, " 1.7014118346E+38"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Shown(c.value), c.text) << c.name;
}

TEST(FormatReal, RoundsByTheTwelfthDigitAlone) {
  const FormatCase cases[] = {
      // A twelfth digit 5 with nothing after it rounds up, where printf's tie rule would not.
      {"100000000005", Exact(100'000'000'005), " 1.0000000001E+11"},
      {"1000000000.25", Exact(4'000'000'001, 2), " 1.0000000003E+09"},
      {"100000000015", Exact(100'000'000'015), " 1.0000000002E+11"},
      // A twelfth digit 4 rounds down whatever follows: no rounding in two steps.
      {"1099511627745", Exact(1'099'511'627'745), " 1.0995116277E+12"},
      {"100000000004", Exact(100'000'000'004), " 1.0000000000E+11"},
      // Eleven nines and a twelfth digit of 5 or more carry into the exponent.
      {"999999999995", Exact(999'999'999'995), " 1.0000000000E+12"},
      {"99999999999.5", Exact(199'999'999'999, 1), " 1.0000000000E+11"},
      {"-99999999999.75", Exact(-399'999'999'999, 2), "-1.0000000000E+11"},
      {"99999999994.5", Exact(199'999'999'989, 1), " 9.9999999995E+10"},
      {"999999999994", Exact(999'999'999'994), " 9.9999999999E+11"},
      {"2^40 - 1", Exact(1'099'511'627'775), " 1.0995116278E+12"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Shown(c.value), c.text) << c.name;
}

TEST(FormatReal, EndsOfTheRangeAndZeros) {
  const FormatCase cases[] = {
      // 2^-128 = 2.93873587705571...E-39: its twelfth digit is 5.
      {"smallest", kRealSmallest, " 2.9387358771E-39"},
      {"-smallest", RealNeg(kRealSmallest), "-2.9387358771E-39"},
      {"largest", kRealLargest, " 1.7014118346E+38"},
      {"-largest", RealNeg(kRealLargest), "-1.7014118346E+38"},
      {"zero with other bytes set", MakeReal48(0x00, 0x12, 0x34, 0x56, 0x78, 0x9A),
       " 0.0000000000E+00"},
      {"zero with the sign bit", MakeReal48(0x00, 0, 0, 0, 0, 0x80), " 0.0000000000E+00"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Shown(c.value), c.text) << c.name;
}

// The nearest Real48 of every power of ten in the range lies within half a unit of it, so each
// shows as 1.0000000000 with its own exponent, from below (carry) or from above.
TEST(FormatReal, EveryPowerOfTenInTheRange) {
  for (int k = -38; k <= 38; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, "1E%d", k);
    const RealParse parsed = ParseReal(text);
    ASSERT_EQ(parsed.errorPosition, 0) << text;
    char expected[32];
    std::snprintf(expected, sizeof expected, " 1.0000000000E%c%02d", k < 0 ? '-' : '+',
                  k < 0 ? -k : k);
    EXPECT_EQ(Shown(parsed.value), expected) << text;
  }
}

std::string ShownEngineering(Real48 x) { return std::string(FormatRealEngineering(x).view()); }

TEST(FormatRealEngineering, TableOfTheForms) {
  const FormatCase cases[] = {
      {"0", kRealZero, " 0.0000000000E+00"},
      {"4.7", RealDiv(Exact(47), Exact(10)), " 4.7000000000E+00"},
      {"0.47", RealDiv(Exact(47), Exact(100)), " 470.00000000E-03"},
      {"-0.047", RealDiv(Exact(-47), Exact(1000)), "-47.000000000E-03"},
      {"4700", Exact(4700), " 4.7000000000E+03"},
      {"47000", Exact(47000), " 47.000000000E+03"},
      {"470000", Exact(470000), " 470.00000000E+03"},
      // A carry into the exponent moves the point as well.
      {"99999999999.5", Exact(199'999'999'999, 1), " 100.00000000E+09"},
      {"999999999995", Exact(999'999'999'995), " 1.0000000000E+12"},
      {"smallest", kRealSmallest, " 2.9387358771E-39"},
      {"-largest", RealNeg(kRealLargest), "-170.14118346E+36"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(ShownEngineering(c.value), c.text) << c.name;
}

// Both forms show the same eleven digits of the same value: each reads back to what the other
// does, and the exponent is a multiple of three.
TEST(FormatRealEngineering, ReadsAsTheScientificForm) {
  for (int exponent = 1; exponent <= 255; ++exponent) {
    for (std::uint8_t low : {0x00, 0x5A, 0xFF}) {
      const Real48 x = MakeReal48(static_cast<std::uint8_t>(exponent), low, 0x33, 0x71, 0xC4,
                                  static_cast<std::uint8_t>(exponent & 1 ? 0x95 : 0x15));
      const std::string engineering = ShownEngineering(x);
      const RealParse a = ParseReal(engineering);
      const RealParse b = ParseReal(Shown(x));
      ASSERT_EQ(a.errorPosition, 0) << engineering;
      EXPECT_TRUE(RealBitsEqual(a.value, b.value)) << engineering << " " << Shown(x);
      EXPECT_EQ(std::stoi(engineering.substr(14)) % 3, 0) << engineering;
    }
  }
}

TEST(FormatInteger, FieldRule) {
  struct Case {
    std::int32_t value;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {-5, 4, "  -5"},
      {123, 2, "123"},  // never cut
      {0, 0, "0"},
      {7, 1, "7"},
      {42, -3, "42"},
      {2147483647, 12, "  2147483647"},
      {-2147483647 - 1, 0, "-2147483648"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(FormatInteger(c.value, c.width).view()), c.text)
        << c.value << " in " << c.width;
  }
}

TEST(PadLeft, BlanksInFrontNothingCut) {
  EXPECT_EQ(std::string(PadLeft("AB", 5).view()), "   AB");
  EXPECT_EQ(std::string(PadLeft("ABCDEF", 3).view()), "ABCDEF");
  EXPECT_EQ(std::string(PadLeft("", 0).view()), "");
  EXPECT_EQ(std::string(PadLeft("", 2).view()), "  ");
}

}  // namespace
