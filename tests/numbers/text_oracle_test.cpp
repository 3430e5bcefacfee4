// The text forms against GNU MPFR on seeded random inputs:
//   - FormatReal of random Real48 values against MPFR's exact truncation to twelve digits;
//   - ParseReal of random texts of 1 to 12 digits (and of 13 to 39) against MPFR's correctly
//     rounded reading at 40 bits under the range rules, error positions included;
//   - ParseComplex of pairs of short decimals (no exponent, up to 16 digits), exact midpoints
//     between two Real48 values among them, against MPFR's reading of each part;
//   - FormatReal then ParseReal: valid, within half a unit of the eleventh digit plus one unit of
//     the last bit, and shown again as the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "numbers/complex_text.h"
#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

std::string Hex(Real48 x) {
  char text[3 * 6 + 1];  // six "XX " groups and the final NUL
  for (int i = 0; i < 6; ++i) std::snprintf(text + 3 * i, 4, "%02X ", x.bytes[i]);
  return std::string(text, 17);
}

Real48 RandomReal48(std::mt19937_64& random) {
  const std::uint64_t bits = random();
  Real48 x;
  x.bytes[0] = static_cast<std::uint8_t>(1 + bits % 255);
  for (int i = 1; i <= 5; ++i) x.bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return x;
}

// The Real48 nearest to a decimal text (MPFR's reading), with the fault of a value beyond range.
Real48 MpfrReading(const std::string& decimal, bool* fault) {
  mpfr_t v;
  mpfr_init2(v, kReal48Precision);
  mpfr_strtofr(v, decimal.c_str(), nullptr, 10, MPFR_RNDN);
  const Real48 result = MpfrToReal48(v, fault);
  mpfr_clear(v);
  return result;
}

// Values close to the places where the shown digits change: just below and above the point where
// the twelfth digit becomes 5, with all eleven digits nines now and then (a carry).
Real48 NearRoundingBoundary(std::mt19937_64& random) {
  std::string digits;
  const bool nines = random() % 4 == 0;
  for (int i = 0; i < 11; ++i) digits += nines ? '9' : static_cast<char>('0' + random() % 10);
  if (digits[0] == '0') digits[0] = '1';
  digits += random() % 2 == 0 ? "5" : "49999999";
  const int exponent = static_cast<int>(random() % 77) - 38 - 11;
  bool fault = false;
  Real48 x = MpfrReading(digits + "e" + std::to_string(exponent), &fault);
  if (fault || RealIsZero(x)) x = kRealOne;
  if (random() % 2 == 0) x = RealNeg(x);
  return x;
}

// The form FormatReal must give, from MPFR's first twelve digits of the exact value (rounded
// towards zero, so truncated).
std::string ExpectedForm(Real48 x) {
  if (RealIsZero(x)) return " 0.0000000000E+00";
  mpfr_t v;
  mpfr_init2(v, kReal48Precision);
  Real48ToMpfr(RealAbs(x), v);
  char digits[32];
  mpfr_exp_t exponent = 0;
  mpfr_get_str(digits, &exponent, 10, 12, v, MPFR_RNDZ);
  mpfr_clear(v);
  long long eleven = 0;
  for (int i = 0; i < 11; ++i) eleven = eleven * 10 + (digits[i] - '0');
  long decimalExponent = static_cast<long>(exponent) - 1;
  if (digits[11] >= '5') ++eleven;
  if (eleven == 100'000'000'000) {
    eleven = 10'000'000'000;
    ++decimalExponent;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%c%lld.%010lldE%c%02ld", RealIsNegative(x) ? '-' : ' ',
                eleven / 10'000'000'000, eleven % 10'000'000'000, decimalExponent < 0 ? '-' : '+',
                decimalExponent < 0 ? -decimalExponent : decimalExponent);
  return text;
}

TEST(FormatRealOracle, RandomValuesShowTheirExactDigits) {
  std::mt19937_64 random(20261222);
  constexpr int kCases = 200'000;
  int agreed = 0;
  for (int i = 0; i < kCases; ++i) {
    const Real48 x = i % 4 == 3 ? NearRoundingBoundary(random) : RandomReal48(random);
    const std::string shown(FormatReal(x).view());
    const std::string expected = ExpectedForm(x);
    if (shown == expected) {
      ++agreed;
    } else {
      ADD_FAILURE() << Hex(x) << " shows \"" << shown << "\", expected \"" << expected << "\"";
      if (i + 1 - agreed > 20) break;
    }
  }
  std::printf("FormatReal: %d of %d random values agree with MPFR\n", agreed, kCases);
  EXPECT_EQ(agreed, kCases);
}

// A random number text, with what the oracle needs to judge it.
struct RandomText {
  std::string text;
  std::string decimal;  // the same number as "[-]digits e k" for MPFR
  std::string digits;
  bool limitsHold = true;  // exponent part and k within their limits
};

// The exponent part that puts the leading digit of digitCount digits at a random power of ten
// around the range, where the digits are too many for the value to fall in it by chance.
int ExponentAroundTheRange(std::mt19937_64& random, int digitCount, int afterPoint) {
  const int leading = static_cast<int>(random() % 89) - 46;  // -46 .. 42
  return leading - (digitCount - 1) + afterPoint;
}

RandomText MakeRandomText(std::mt19937_64& random, int digitCount) {
  RandomText t;
  for (int i = 0; i < digitCount; ++i) t.digits += static_cast<char>('0' + random() % 10);
  const int blanks = random() % 8 == 0 ? 1 + static_cast<int>(random() % 3) : 0;
  t.text.assign(static_cast<std::size_t>(blanks), ' ');
  const int signChoice = static_cast<int>(random() % 4);  // none, none, +, -
  const bool negative = signChoice == 3;
  if (signChoice == 2) t.text += '+';
  if (negative) t.text += '-';
  // The point: none, or anywhere among the digits.
  const int point = random() % 3 == 0 ? -1 : static_cast<int>(random() % (digitCount + 1));
  const int afterPoint = point < 0 ? 0 : digitCount - point;
  for (int i = 0; i < digitCount; ++i) {
    if (i == point) t.text += '.';
    t.text += t.digits[static_cast<std::size_t>(i)];
  }
  if (point == digitCount) t.text += '.';
  // The exponent: mostly chosen so that k covers its range and a little beyond.
  int exponent = 0;
  if (random() % 6 != 0) {
    if (digitCount <= 39) {
      const int k = static_cast<int>(random() % 121) - 78;  // -78 .. 42
      exponent = k + afterPoint;
    } else {
      exponent = ExponentAroundTheRange(random, digitCount, afterPoint);
    }
    if (exponent > 66 || exponent < -66) exponent = static_cast<int>(random() % 133) - 66;
    t.text += random() % 2 == 0 ? 'E' : 'e';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (exponent < 0) {
      t.text += '-';
    } else if (random() % 3 == 0) {
      t.text += '+';
    }
    char written[16];
    if (random() % 8 == 0) {
      std::snprintf(written, sizeof written, random() % 2 == 0 ? "$%X" : "$%03x", magnitude);
    } else {
      std::snprintf(written, sizeof written, random() % 8 == 0 ? "%03d" : "%d", magnitude);
    }
    t.text += written;
  }
  const int k = exponent - afterPoint;
  t.limitsHold = exponent >= -63 && exponent <= 63 && k <= 38;
  t.decimal = (negative ? "-" : "") + t.digits + "e" + std::to_string(k);
  return t;
}

// Checks ParseReal on count seeded random texts of minDigits to maxDigits digits against MPFR and
// reports the agreement.
void CheckRandomTexts(std::uint64_t seed, int count, int minDigits, int maxDigits) {
  std::mt19937_64 random(seed);
  int agreed = 0;
  int valid = 0;
  for (int i = 0; i < count; ++i) {
    const int digitCount = minDigits + static_cast<int>(random() % (maxDigits - minDigits + 1));
    const RandomText t = MakeRandomText(random, digitCount);
    bool valueFault = false;
    const Real48 nearest = MpfrReading(t.decimal, &valueFault);
    const bool expectValid = t.limitsHold && !valueFault;
    const int expectedPosition = expectValid ? 0 : static_cast<int>(t.text.size()) + 1;
    const Real48 expectedValue = expectValid ? nearest : kRealZero;
    const RealParse parsed = ParseReal(t.text);
    if (parsed.errorPosition == expectedPosition && RealBitsEqual(parsed.value, expectedValue)) {
      ++agreed;
      if (expectValid) ++valid;
    } else {
      ADD_FAILURE() << "\"" << t.text << "\" gives " << Hex(parsed.value) << " at "
                    << parsed.errorPosition << ", expected " << Hex(expectedValue) << " at "
                    << expectedPosition;
      if (i + 1 - agreed > 20) break;
    }
  }
  std::printf("ParseReal, %d to %d digits: %d of %d texts agree with MPFR (%d valid)\n", minDigits,
              maxDigits, agreed, count, valid);
  EXPECT_EQ(agreed, count);
}

TEST(ParseRealOracle, TextsOfUpToTwelveDigitsAreCorrectlyRounded) {
  CheckRandomTexts(1222, 200'000, 1, 12);
}

TEST(ParseRealOracle, LongerTextsAreCorrectlyRoundedToo) { CheckRandomTexts(3912, 50'000, 13, 39); }

TEST(ParseRealOracle, TextsOfAnyNumberOfDigitsAreCorrectlyRounded) {
  CheckRandomTexts(4060, 20'000, 40, 400);
}

// The exact decimal digits of a midpoint between two neighbouring Real48 values somewhere in the
// range, with its decimal exponent: value = 0.digits x 10^exponent.
std::string RandomMidpoint(std::mt19937_64& random, long* exponent) {
  mpfr_t m;
  mpfr_init2(m, kReal48Precision + 1);
  const std::uint64_t odd =
      (std::uint64_t{1} << 40) + 2 * (random() % (std::uint64_t{1} << 39)) + 1;
  mpfr_set_ui_2exp(m, odd, static_cast<mpfr_exp_t>(random() % 296) - 169 - 40, MPFR_RNDN);
  char* text = mpfr_get_str(nullptr, exponent, 10, 200, m, MPFR_RNDN);  // exact: 132 at most
  std::string digits = text;
  mpfr_free_str(text);
  mpfr_clear(m);
  while (digits.back() == '0') digits.pop_back();
  return digits;
}

// Texts of 60 digits and more on, just above and just below midpoints, long enough that the digits
// which settle the rounding come after the fortieth, against MPFR's reading of the same texts.
TEST(ParseRealOracle, LongTextsNextToMidpointsRoundToTheirSide) {
  std::mt19937_64 random(6061);
  int agreed = 0;
  constexpr int kCases = 30'000;
  for (int i = 0; i < kCases; ++i) {
    long exponent = 0;
    std::string digits = RandomMidpoint(random, &exponent);
    switch (i % 3) {
      case 0: break;  // the midpoint itself: a tie, to even
      case 1:         // just above
        digits += std::string(30 + random() % 60, '0') + "1";
        break;
      default:  // just below
        --digits.back();
        digits += std::string(30 + random() % 60, '9');
        break;
    }
    while (digits.size() < 60) digits += '0';
    const std::string text = "0." + digits + "E" + std::to_string(exponent);
    bool fault = false;
    const Real48 nearest = exponent > 63 || exponent < -63 ? kRealZero : MpfrReading(text, &fault);
    const RealParse parsed = ParseReal(text);
    const int expectedPosition =
        exponent > 63 || exponent < -63 || fault ? static_cast<int>(text.size()) + 1 : 0;
    if (parsed.errorPosition == expectedPosition &&
        RealBitsEqual(parsed.value, expectedPosition == 0 ? nearest : kRealZero)) {
      ++agreed;
    } else {
      ADD_FAILURE() << "\"" << text << "\" gives " << Hex(parsed.value) << " at "
                    << parsed.errorPosition << ", expected " << Hex(nearest) << " at "
                    << expectedPosition;
      if (i + 1 - agreed > 20) break;
    }
  }
  std::printf("ParseReal next to midpoints: %d of %d long texts agree with MPFR\n", agreed, kCases);
  EXPECT_EQ(agreed, kCases);
}

// A short decimal as typed or given as data: an optional sign, 1 to 16 digits, mostly with a point
// somewhere among them. The decimal for MPFR goes to *decimal.
std::string RandomShortDecimal(std::mt19937_64& random, std::string* decimal) {
  const int count = 1 + static_cast<int>(random() % 16);
  const int point = random() % 4 == 0 ? -1 : static_cast<int>(random() % (count + 1));
  const int signChoice = static_cast<int>(random() % 4);  // none, none, +, -
  std::string text = signChoice == 2 ? "+" : signChoice == 3 ? "-" : "";
  std::string digits;
  for (int i = 0; i < count; ++i) {
    if (i == point) text += '.';
    digits += static_cast<char>('0' + random() % (i == 0 && random() % 2 == 0 ? 1 : 10));
    text += digits.back();
  }
  if (point == count) text += '.';
  *decimal = (signChoice == 3 ? "-" : "") + digits + "e" +
             std::to_string(point < 0 ? 0 : -(count - point));
  return text;
}

// A midpoint between two neighbouring Real48 values in [2^b, 2^(b+1)): an odd multiple of
// 2^(b - 40). Written exactly for b from 37 to 49 (12 to 16 digits); otherwise, with b from 0 to
// 49, as the nearest decimal of 15 significant digits, which often lies within a rounding error
// of a double of the midpoint without being on it.
std::string RandomMidpoint(std::mt19937_64& random, std::string* decimal) {
  const bool exact = random() % 2 == 0;
  const int b = exact ? 37 + static_cast<int>(random() % 13) : static_cast<int>(random() % 50);
  const std::uint64_t odd =
      (std::uint64_t{1} << 40) + 2 * (random() % (std::uint64_t{1} << 39)) + 1;
  mpfr_t v;
  mpfr_init2(v, 64);
  mpfr_set_d(v, static_cast<double>(odd), MPFR_RNDN);  // below 2^41: exact
  mpfr_mul_2si(v, v, b - 40, MPFR_RNDN);
  mpfr_exp_t exponent = 0;  // the value is 0.DIGITS * 10^exponent
  char* digits = mpfr_get_str(nullptr, &exponent, 10, exact ? 20 : 15, v, MPFR_RNDN);
  mpfr_clear(v);
  std::string significant(digits);
  mpfr_free_str(digits);
  significant.erase(significant.find_last_not_of('0') + 1);
  const auto whole = static_cast<std::size_t>(exponent);
  if (significant.size() < whole) significant.append(whole - significant.size(), '0');
  std::string text = random() % 2 == 0 ? "-" : "";
  text += significant.substr(0, whole) + "." + significant.substr(whole);
  *decimal = text;
  return text;
}

TEST(ParseComplexOracle, PairsOfShortDecimalsAreCorrectlyRounded) {
  std::mt19937_64 random(5150);
  constexpr int kCases = 200'000;
  int agreed = 0;
  for (int i = 0; i < kCases; ++i) {
    std::string decimals[2];
    std::string words[2];
    for (int part = 0; part < 2; ++part) {
      words[part] = random() % 8 == 0 ? RandomMidpoint(random, &decimals[part])
                                      : RandomShortDecimal(random, &decimals[part]);
    }
    const bool tabs = random() % 2 == 0;
    const std::string text = (random() % 4 == 0 ? " " : "") + words[0] + (tabs ? "\t" : "  ") +
                             words[1] + (random() % 4 == 0 ? " " : "");
    bool fault = false;
    const Real48 re = MpfrReading(decimals[0], &fault);
    const Real48 im = MpfrReading(decimals[1], &fault);
    const ComplexParse got = ParseComplex(text, PairRules{.tabsSeparate = tabs});
    if (got.fault == PairFault::kNone && RealBitsEqual(got.value.re, re) &&
        RealBitsEqual(got.value.im, im)) {
      ++agreed;
    } else {
      ADD_FAILURE() << "\"" << text << "\" gives " << Hex(got.value.re) << "/ " << Hex(got.value.im)
                    << " with fault " << static_cast<int>(got.fault) << ", expected " << Hex(re)
                    << "/ " << Hex(im);
      if (i + 1 - agreed > 20) break;
    }
  }
  std::printf("ParseComplex: %d of %d pairs of short decimals agree with MPFR\n", agreed, kCases);
  EXPECT_EQ(agreed, kCases);
}

TEST(TextRoundTrip, ShownValuesReadBackCloseAndShowTheSame) {
  std::mt19937_64 random(4817);
  constexpr int kCases = 200'000;
  mpfr_t difference;
  mpfr_t bound;
  mpfr_t x;
  mpfr_t y;
  mpfr_inits2(400, difference, bound, x, y, static_cast<mpfr_ptr>(nullptr));
  int agreed = 0;
  for (int i = 0; i < kCases; ++i) {
    const Real48 value = RandomReal48(random);
    const RealText shown = FormatReal(value);
    const RealParse back = ParseReal(shown.view());
    const std::string again(FormatReal(back.value).view());
    // |back - value| <= 5 * 10^(E - 11) + 2^(exponent - 39)
    const std::string exponentDigits(shown.view().substr(14));
    const int decimalExponent = std::stoi(exponentDigits);
    mpfr_set_str(bound, ("5e" + std::to_string(decimalExponent - 11)).c_str(), 10, MPFR_RNDU);
    mpfr_add_d(bound, bound, std::ldexp(1.0, value.bytes[0] - 129 - 39), MPFR_RNDU);
    Real48ToMpfr(value, x);
    Real48ToMpfr(back.value, y);
    mpfr_sub(difference, y, x, MPFR_RNDN);  // exact at 400 bits
    const bool close = mpfr_cmpabs(difference, bound) <= 0;
    if (back.errorPosition == 0 && close && again == shown.view()) {
      ++agreed;
    } else {
      ADD_FAILURE() << Hex(value) << " shows \"" << shown.view() << "\", reads back as "
                    << Hex(back.value) << " at " << back.errorPosition << ", shown \"" << again
                    << "\"";
      if (i + 1 - agreed > 20) break;
    }
  }
  mpfr_clears(difference, bound, x, y, static_cast<mpfr_ptr>(nullptr));
  std::printf("Round trip: %d of %d random values read back within the bound\n", agreed, kCases);
  EXPECT_EQ(agreed, kCases);
}

}  // namespace
