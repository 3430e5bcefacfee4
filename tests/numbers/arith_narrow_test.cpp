// The one narrowing of a double to 40 bits (numbers/internal/narrow.h): how its margin decides a
// double next to a midpoint between two Real48 values, and where it leaves the range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "numbers/internal/narrow.h"

namespace {

using numbers::internal::kDroppedBits;
using numbers::internal::kExactDouble;
using numbers::internal::kRoundedDouble;

// 1 + k 2^-52: k units of a double's last bit above 1; the midpoint above 1 lies at k = 4096.
double OnePlusUnits(double k) { return 1 + std::ldexp(k, -52); }
constexpr double kMidpoint = 4096;

enum class Outcome { kDown, kUp, kUndecided };

TEST(Narrowing, MarginDecidesNextToAMidpoint) {
  const struct {
    const char* name;
    double v;
    std::uint64_t halfUnits;
    Outcome outcome;
  } cases[] = {
      {"exact tie, to the even 1", OnePlusUnits(kMidpoint), kExactDouble, Outcome::kDown},
      {"a rounded double on the midpoint", OnePlusUnits(kMidpoint), kRoundedDouble,
       Outcome::kUndecided},
      {"a rounded double a unit above", OnePlusUnits(kMidpoint + 1), kRoundedDouble, Outcome::kUp},
      {"a rounded double a unit below", OnePlusUnits(kMidpoint - 1), kRoundedDouble,
       Outcome::kDown},
      {"within 1 unit, 1 unit above", OnePlusUnits(kMidpoint + 1), 2, Outcome::kUndecided},
      {"within 1 unit, 2 units above", OnePlusUnits(kMidpoint + 2), 2, Outcome::kUp},
      {"within 8 units, 8 below", OnePlusUnits(kMidpoint - 8), 16, Outcome::kUndecided},
      {"within 8 units, 9 below", OnePlusUnits(kMidpoint - 9), 16, Outcome::kDown},
      {"within 8 units, far from it", OnePlusUnits(5), 16, Outcome::kDown},
      {"a negative value rounds its magnitude", -OnePlusUnits(kMidpoint + 9), 16, Outcome::kUp},
  };
  for (const auto& c : cases) {
    std::uint64_t bits = 0;
    const bool settled = numbers::internal::RoundDoubleBits(c.v, c.halfUnits, bits);
    if (c.outcome == Outcome::kUndecided) {
      EXPECT_FALSE(settled) << c.name;
      continue;
    }
    ASSERT_TRUE(settled) << c.name;
    const double rounded = numbers::internal::RoundedDouble(bits);
    const double expected = std::copysign(c.outcome == Outcome::kUp ? 1 + 0x1p-39 : 1.0, c.v);
    EXPECT_EQ(rounded, expected) << c.name;
  }
  // Between 1 + 2^-39 (odd) and 1 + 2^-38 (even).
  std::uint64_t bits = 0;
  ASSERT_TRUE(numbers::internal::RoundDoubleBits(OnePlusUnits(3 * kMidpoint), kExactDouble, bits));
  EXPECT_EQ(numbers::internal::RoundedDouble(bits), 1 + 0x1p-38);
}

// The carry out of forty ones moves into the exponent; a rounded result outside the biased
// exponents kLowest to 255 is left to the caller.
TEST(Narrowing, RangeOfTheRoundedResult) {
  std::uint64_t bits = 0, biased = 0;
  ASSERT_TRUE(numbers::internal::NarrowDoubleBits<1>(std::nextafter(2.0, 0.0), kRoundedDouble, bits,
                                                     biased));
  EXPECT_EQ(biased, 130u);  // 2
  EXPECT_EQ(numbers::internal::RoundedDouble(bits), 2.0);
  const double largestRoundedUp = std::ldexp(2 - 0x1p-41, 126);
  EXPECT_FALSE(
      numbers::internal::NarrowDoubleBits<1>(largestRoundedUp, kExactDouble, bits, biased));
  EXPECT_TRUE(
      numbers::internal::NarrowDoubleBits<1>(std::ldexp(1.0, -128), kExactDouble, bits, biased));
  EXPECT_EQ(biased, 1u);
  EXPECT_FALSE(
      numbers::internal::NarrowDoubleBits<1>(std::ldexp(1.5, -129), kExactDouble, bits, biased));
  EXPECT_FALSE(
      numbers::internal::NarrowDoubleBits<48>(std::ldexp(1.0, -82), kExactDouble, bits, biased));
  static_assert(kDroppedBits == 13);
}

}  // namespace
