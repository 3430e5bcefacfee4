// Exact conversions between decimal and binary for the text forms (internal to numbers/).
//
// DecimalToWide turns digits * 10^k into a WideReal, correctly rounded (nearest, ties to even) with
// no range applied. Digits below 2^53 with |k| <= 22, the common short decimals, take one IEEE
// double operation (Clinger's exact-double path), settled unless the double lies on a midpoint.
// Other digits that fit in 64 bits take a short path in 128- and 192-bit integer arithmetic: an
// exact product for k >= 0, else one product with a 128-bit reciprocal of 5^-k, exact unless its
// low bits leave the rounding in doubt, and then an exact quotient for -27 <= k < 0. Longer digits
// and the remaining doubtful cases take an exact fixed-size big-number path. MantissaToWide reads
// the digits of a text of any length into those paths. Nothing is allocated.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "numbers/internal/wide_real.h"

namespace numbers::internal {

// Powers of five that fit in 128 bits: 5^0 .. 5^55.
constexpr int kLargestPowerOfFive128 = 55;

constexpr std::array<Uint128, kLargestPowerOfFive128 + 1> MakePowersOfFive() {
  std::array<Uint128, kLargestPowerOfFive128 + 1> powers{};
  Uint128 power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}
inline constexpr std::array<Uint128, kLargestPowerOfFive128 + 1> kPowersOfFive = MakePowersOfFive();

// a * b as high * 2^64 + low (at most 192 bits).
struct Product192 {
  Uint128 high;
  std::uint64_t low;
};
inline Product192 MultiplyWide(std::uint64_t a, Uint128 b) {
  const Uint128 low = static_cast<Uint128>(a) * static_cast<std::uint64_t>(b);
  const Uint128 high = static_cast<Uint128>(a) * static_cast<std::uint64_t>(b >> 64) + (low >> 64);
  return Product192{high, static_cast<std::uint64_t>(low)};
}

// Limits of the scale k for which DecimalToWide is defined.
constexpr int kMinDecimalScale = -80;
constexpr int kMaxDecimalScale = 38;

// digits * 10^k rounded to 40 bits, sign applied; digits < 2^127, k in kMinDecimalScale ..
// kMaxDecimalScale. Zero digits give zero.
WideReal DecimalToWide(bool negative, Uint128 digits, int k);

// The largest power of ten whose digit can lead a value that rounds to a Real48 (10^38), and the
// smallest below which every value rounds to zero (10^-40 < 2^-129).
constexpr int kLargestLeadingPower = 38;
constexpr int kZeroBelowPower = -40;

// A mantissa as written, [digits] [. [digits]], times 10^exponent: digits of any number, rounded
// to 40 bits with the sign applied. The first kKeptDigits significant digits are kept, and a digit
// 1 after them stands for all the rest where any of those is not zero: every midpoint between two
// 40-bit values of the range (odd multiples of 2^-169 and up, below 2^127) has at most 132
// significant digits, so the value and the kept digits lie on the same side of every one of them.
// tooLarge is set, and the value means nothing, where the leading digit stands above 10^38; a
// value whose leading digit stands below 10^-40 gives zero.
constexpr int kKeptDigits = 140;
WideReal MantissaToWide(bool negative, std::string_view mantissa, int exponent, bool& tooLarge);

}  // namespace numbers::internal
