// The constants behind the elementary functions: every word of every stored constant against
// GNU MPFR.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdio>
#include <functional>
#include <string>

#include "numbers/internal/constants.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

using numbers::internal::Constant;
using numbers::internal::kConstantWords;

// Four words more than are stored: the rounding of the MPFR function then falls about 256 bits
// below the last word that is compared.
constexpr mpfr_prec_t kPrecision = 64 * (kConstantWords + 4);

// Takes the next 64 bits after the binary point of v (0 <= v < 1) off v, 32 at a time (an
// unsigned long may have only 32).
std::uint64_t TakeWord(mpfr_t v) {
  // For v = 0.75 the first pass gives 0.75 * 2^32 = 0xC0000000 and leaves 0, the second adds 32
  // zero bits, and the word is 0xC000000000000000.
  std::uint64_t word = 0;
  for (int half = 0; half < 2; ++half) {
    mpfr_mul_2ui(v, v, 32, MPFR_RNDN);
    // Rounding toward zero keeps bits below 2^32 and the remainder in [0, 1); rounding to nearest
    // could carry up to 2^32 and spoil the word.
    const unsigned long bits = mpfr_get_ui(v, MPFR_RNDZ);
    // What stays in v is the fraction after the bits taken, so successive calls return successive
    // words and v is used up on the way.
    mpfr_sub_ui(v, v, bits, MPFR_RNDN);
    word = (word << 32) | bits;
  }
  return word;
}

// The constant that value (computed by f at a generous precision) must be stored as: its
// magnitude m 2^e with m in [1/2, 1), m truncated to kConstantWords words.
Constant Expected(const std::function<void(mpfr_t)>& f) {
  mpfr_t v;
  mpfr_init2(v, kPrecision);
  f(v);
  Constant c{0, {}};
  // Zero has no exponent to ask MPFR for, so sin 0, atan 0 and ln 1 keep exponent 0 and all words
  // zero.
  if (!mpfr_zero_p(v)) {
    mpfr_abs(v, v, MPFR_RNDN);
    // MPFR also puts its significand in [1/2, 1), so its exponent serves unchanged: pi = 0.785...
    // * 2^2 gives 2.
    c.exponent = static_cast<std::int32_t>(mpfr_get_exp(v));
    mpfr_mul_2si(v, v, -c.exponent, MPFR_RNDN);
    for (int i = 0; i < kConstantWords; ++i) c.w[i] = TakeWord(v);
  }
  mpfr_clear(v);
  return c;
}

std::string Text(const Constant& c) {
  // A word takes at most 21 characters with its separator, within the 24 allowed; the 32 cover the
  // exponent, the braces and the terminator.
  char text[32 + 24 * kConstantWords];
  int length = std::snprintf(text, sizeof text, "{%d, {", static_cast<int>(c.exponent));
  for (int i = 0; i < kConstantWords; ++i) {
    length += std::snprintf(text + length, sizeof text - length, "%s0x%016llxu", i ? ", " : "",
                            static_cast<unsigned long long>(c.w[i]));
  }
  std::snprintf(text + length, sizeof text - length, "}}");
  return text;
}

void ExpectStored(const Constant& stored, const std::function<void(mpfr_t)>& f,
                  const std::string& name) {
  const Constant expected = Expected(f);
  // A nonzero magnitude has the top bit of w[0] set, so w[0] == 0 means the value is zero, and
  // then any stored exponent is accepted.
  bool same = stored.exponent == expected.exponent || expected.w[0] == 0;
  for (int i = 0; i < kConstantWords; ++i) same = same && stored.w[i] == expected.w[i];
  EXPECT_TRUE(same) << name << " is stored as\n  " << Text(stored) << "\nand must be\n  "
                    << Text(expected);
}

// j / 2^k as an exact mpfr value.
void SetDyadic(mpfr_t v, long j, int k) {
  mpfr_set_si(v, j, MPFR_RNDN);
  mpfr_div_2ui(v, v, k, MPFR_RNDN);
}

TEST(FunctionConstants, MatchMpfrWordForWord) {
  ExpectStored(
      numbers::internal::kLn2, [](mpfr_t v) { mpfr_const_log2(v, MPFR_RNDN); }, "ln 2");
  ExpectStored(
      numbers::internal::kPi, [](mpfr_t v) { mpfr_const_pi(v, MPFR_RNDN); }, "pi");
  // The table is symmetric about 0 and starts at kExpTableLow, so subtracting that turns j into an
  // index from 0.
  for (int j = numbers::internal::kExpTableLow; j <= -numbers::internal::kExpTableLow; ++j) {
    ExpectStored(
        numbers::internal::kExpTable[j - numbers::internal::kExpTableLow],
        [&](mpfr_t v) {
          SetDyadic(v, j, numbers::internal::kExpTableStepBits);
          mpfr_exp(v, v, MPFR_RNDN);
        },
        "e^(" + std::to_string(j) + "/128)");
  }
  // The last angle, 51/64 = 0.797, is the first step beyond pi/4 = 0.785.
  for (int j = 0; j < 52; ++j) {
    const auto angle = [&](mpfr_t v) { SetDyadic(v, j, numbers::internal::kSinCosTableStepBits); };
    ExpectStored(
        numbers::internal::kSinTable[j],
        [&](mpfr_t v) {
          angle(v);
          mpfr_sin(v, v, MPFR_RNDN);
        },
        "sin(" + std::to_string(j) + "/64)");
    ExpectStored(
        numbers::internal::kCosTable[j],
        [&](mpfr_t v) {
          angle(v);
          mpfr_cos(v, v, MPFR_RNDN);
        },
        "cos(" + std::to_string(j) + "/64)");
  }
  // Both ends are included, 65 entries in all, the last being atan 1 = pi/4.
  for (int j = 0; j <= 64; ++j) {
    ExpectStored(
        numbers::internal::kArcTanTable[j],
        [&](mpfr_t v) {
          SetDyadic(v, j, numbers::internal::kArcTanTableStepBits);
          mpfr_atan(v, v, MPFR_RNDN);
        },
        "atan(" + std::to_string(j) + "/64)");
  }
  for (int j = numbers::internal::kLnTableLow; j <= 32; ++j) {
    ExpectStored(
        numbers::internal::kLnTable[j - numbers::internal::kLnTableLow],
        [&](mpfr_t v) {
          SetDyadic(v, j, numbers::internal::kLnTableStepBits);
          // log1p takes j/64 itself, so 1 + j/64 is never formed; the last entry is ln 1.5.
          mpfr_log1p(v, v, MPFR_RNDN);
        },
        "ln(1 + " + std::to_string(j) + "/64)");
  }
}

TEST(FunctionConstants, TwoOverPiBitsMatchMpfr) {
  mpfr_t v;
  mpfr_init2(v, 64 * (numbers::internal::kTwoOverPiWords + 2));
  mpfr_const_pi(v, MPFR_RNDN);
  mpfr_ui_div(v, 2, v, MPFR_RNDN);
  // 2/pi = 0.6366... already lies in [0, 1), so its words come straight from the binary point,
  // with no exponent to normalise. They must be taken in order, because each TakeWord consumes
  // part of v.
  for (int i = 0; i < numbers::internal::kTwoOverPiWords; ++i) {
    EXPECT_EQ(numbers::internal::kTwoOverPiBits[i], TakeWord(v)) << "word " << i;
  }
  mpfr_clear(v);
}

}  // namespace
