// FormatRealExact: the shortest text that reads back, checked against GNU MPFR on a million
// seeded values over the whole range, both signs. Each text must have at most 14 digits, read
// back to the same bits through ParseReal and through MPFR's own correctly rounded reading, and
// be the shortest: neither (n - 1)-digit decimal next to the exact value (MPFR's rounding of it
// down and up) may read back. A farther decimal of as few digits lies beyond one of those two
// and so rounds no nearer, and a shorter one is one of them with a zero appended.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

std::string Hex(Real48 x) {
  char text[3 * 6 + 1];
  for (int i = 0; i < 6; ++i) std::snprintf(text + 3 * i, 4, "%02X ", x.bytes[i]);
  return std::string(text, 17);
}

Real48 Read(std::string_view text) {
  const RealParse parse = ParseReal(text);
  EXPECT_EQ(parse.errorPosition, 0) << text;
  return parse.value;
}

Real48 MpfrReading(const std::string& decimal) {
  mpfr_t v;
  mpfr_init2(v, kReal48Precision);
  mpfr_strtofr(v, decimal.c_str(), nullptr, 10, MPFR_RNDN);
  bool fault = false;
  const Real48 result = MpfrToReal48(v, &fault);
  mpfr_clear(v);
  return result;
}

int SignificantDigits(std::string_view text) {
  int digits = 0;
  for (char c : text.substr(0, text.find('E'))) digits += c >= '0' && c <= '9';
  // "d.0" with one significant digit writes the 0 only for the form.
  const std::size_t point = text.find('.');
  if (text.substr(point + 1, text.find('E') - point - 1) == "0") --digits;
  return digits;
}

// |x| rounded to count significant digits in the direction given, as a decimal with its sign.
std::string Neighbour(Real48 x, int count, mpfr_rnd_t direction) {
  mpfr_t v;
  mpfr_init2(v, kReal48Precision);
  Real48ToMpfr(RealAbs(x), v);
  char digits[32];
  mpfr_exp_t exponent = 0;
  mpfr_get_str(digits, &exponent, 10, static_cast<std::size_t>(count), v, direction);
  mpfr_clear(v);
  return std::string(RealIsNegative(x) ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
}

TEST(FormatRealExact, Forms) {
  const struct {
    const char* typed;
    const char* shown;
  } kCases[] = {
      {"0", "0.0E+00"},           {"1", "1.0E+00"},
      {"-0.5", "-5.0E-01"},       {"0.1", "1.0E-01"},
      {"123.456", "1.23456E+02"}, {"-2.5E-30", "-2.5E-30"},
      {"1E38", "1.0E+38"},        {"9.99999999999E10", "9.99999999999E+10"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FormatRealExact(Read(c.typed)).view(), c.shown) << c.typed;
  // The ends of the range and a value of all 40 bits read back with at most 14 digits.
  for (const Real48 x : {kRealLargest, kRealSmallest, RealDiv(kRealOne, Read("3"))}) {
    const ExactText text = FormatRealExact(x);
    EXPECT_TRUE(RealBitsEqual(Read(text.view()), x)) << text.view();
    EXPECT_LE(SignificantDigits(text.view()), 14) << text.view();
  }
}

class FormatRealExactAgainstMpfr : public testing::TestWithParam<int> {};

TEST_P(FormatRealExactAgainstMpfr, ShortestTextThatReadsBack) {
  constexpr int kValues = 250'000;  // in each of the four shards: a million in all
  std::mt19937_64 random(0xE7AC7000u + static_cast<unsigned>(GetParam()));
  int failures = 0;
  for (int i = 0; i < kValues && failures < 10; ++i) {
    const std::uint64_t bits = random();
    Real48 x;
    x.bytes[0] = static_cast<std::uint8_t>(1 + bits % 255);
    for (int b = 1; b <= 5; ++b) x.bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    const ExactText text = FormatRealExact(x);
    const std::string shown(text.view());
    const int digits = SignificantDigits(shown);
    bool right =
        digits <= 14 && RealBitsEqual(Read(shown), x) && RealBitsEqual(MpfrReading(shown), x);
    if (right && digits > 1) {
      right = !RealBitsEqual(MpfrReading(Neighbour(x, digits - 1, MPFR_RNDD)), x) &&
              !RealBitsEqual(MpfrReading(Neighbour(x, digits - 1, MPFR_RNDU)), x);
    }
    if (!right) {
      ++failures;
      ADD_FAILURE() << Hex(x) << " shown as " << shown << " (" << digits << " digits)";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, FormatRealExactAgainstMpfr, testing::Range(0, 4));

}  // namespace
