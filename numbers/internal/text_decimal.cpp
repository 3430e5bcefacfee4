#include "numbers/internal/text_decimal.h"

#include <algorithm>
#include <bit>

#include "numbers/internal/big_number.h"

namespace numbers::internal {
namespace {

constexpr int kExactQuotientLimit = 27;  // 5^27 is the largest power of five below 2^63

int BitLength128(Uint128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  const auto low = static_cast<std::uint64_t>(v);
  return low == 0 ? 0 : 64 - std::countl_zero(low);
}

// Rounds (p.high * 2^64 + p.low) * 2^scale (not zero) to 40 bits: the top 64 bits go to RoundWide
// with every lower bit jammed into the lowest.
WideReal RoundProduct(bool negative, std::int32_t scale, Product192 p) {
  if (p.high == 0) return RoundWide(negative, scale + 63, p.low);
  const int length = BitLength128(p.high);
  if (length >= 64) {
    const int shift = length - 64;
    const bool lost = p.low != 0 || (p.high & ((Uint128{1} << shift) - 1)) != 0;
    const auto top = static_cast<std::uint64_t>(p.high >> shift);
    return RoundWide(negative, scale + 64 + shift + 63, top | (lost ? 1 : 0));
  }
  const auto top = static_cast<std::uint64_t>(p.high << (64 - length)) | (p.low >> length);
  const bool lost = (p.low & ((std::uint64_t{1} << length) - 1)) != 0;
  return RoundWide(negative, scale + length + 63, top | (lost ? 1 : 0));
}

// ceil(2^shift / 5^n) with shift = 127 + bitlength(5^n), so in [2^127, 2^128), for n = 1 .. 74.
struct ReciprocalOfFive {
  Uint128 value;
  int shift;
};

// No power of two is a multiple of five: the ceiling is the floor plus one.
constexpr ReciprocalOfFive MakeReciprocalOfFive(int n) {
  BigNumber power = BigFrom128(1);
  BigMultiplyPowerOfFive(power, n);
  const int shift = 127 + BigBitLength(power);
  BigNumber quotient = BigFrom128(1);
  BigShiftLeft(quotient, shift);
  BigDividePowerOfFive(quotient, n);
  const Uint128 floor =
      Uint128{quotient.w[BigNumber::kWords - 2]} << 64 | quotient.w[BigNumber::kWords - 1];
  return ReciprocalOfFive{floor + 1, shift};
}

constexpr int kLargestReciprocal = -kMinDecimalScale;

constexpr std::array<ReciprocalOfFive, kLargestReciprocal + 1> MakeReciprocalsOfFive() {
  std::array<ReciprocalOfFive, kLargestReciprocal + 1> table{};
  for (int n = 1; n <= kLargestReciprocal; ++n) table[n] = MakeReciprocalOfFive(n);
  return table;
}
constexpr std::array<ReciprocalOfFive, kLargestReciprocal + 1> kReciprocalsOfFive =
    MakeReciprocalsOfFive();
static_assert(kReciprocalsOfFive[1].value ==
              (Uint128{0xCCCCCCCCCCCCCCCC} << 64 | 0xCCCCCCCCCCCCCCCD));
static_assert(kReciprocalsOfFive[kLargestReciprocal].value >> 127 == 1);

// digits * 5^k * 2^k for k >= 0.
WideReal ScaleUpExact(bool negative, Uint128 digits, int k) {
  BigNumber product = BigFrom128(digits);
  BigMultiplyPowerOfFive(product, k);
  int dropped = 0;
  const std::uint64_t top = BigTopBitsJammed(product, &dropped);
  return RoundWide(negative, k + dropped + 63, top);
}

// digits / (5^n * 2^n) for n > 0: the digits shifted up so that the quotient has 64 bits or more,
// divided by 5^n, every remainder jammed.
WideReal ScaleDownExact(bool negative, const BigNumber& digits, int n) {
  BigNumber power = BigFrom128(1);
  BigMultiplyPowerOfFive(power, n);
  BigNumber quotient = digits;
  const int lacking = BigBitLength(power) + 64 - BigBitLength(quotient);
  const int shift = lacking > 0 ? lacking : 0;
  BigShiftLeft(quotient, shift);
  const bool exact = BigDividePowerOfFive(quotient, n);
  int dropped = 0;
  const std::uint64_t top = BigTopBitsJammed(quotient, &dropped);
  // value = top * 2^(dropped - shift - n)
  return RoundWide(negative, dropped - shift - n + 63, top | (exact ? 0 : 1));
}

// digits / 5^n * 2^-n for n >= 1 by the reciprocal R of 5^n: digits * R exceeds the exact
// digits * 2^shift / 5^n by less than digits < 2^64. So when the bits below the top 64 of the
// product are at least 2^64, the top 64 bits are those of the exact quotient, and its tail is not
// zero. Otherwise (a chance of about 2^-63) the answer is left to the exact path.
bool ScaleDownByReciprocal(bool negative, std::uint64_t digits, int n, WideReal* result) {
  const ReciprocalOfFive& reciprocal = kReciprocalsOfFive[n];
  const int normalize = std::countl_zero(digits);
  const Product192 p = MultiplyWide(digits << normalize, reciprocal.value);  // at least 2^190
  const int dropped = (p.high >> 127) != 0 ? 128 : 127;
  const auto top = static_cast<std::uint64_t>(p.high >> (dropped - 64));
  const Uint128 tailAbove64 = p.high & ((Uint128{1} << (dropped - 64)) - 1);
  if (tailAbove64 == 0) return false;
  // value = product * 2^(-normalize - shift - n)
  *result = RoundWide(negative, dropped - normalize - reciprocal.shift - n + 63, top | 1);
  return true;
}

// Clinger's fast path: digits below 2^53 and 10^|k| up to 10^22 are doubles exactly, so their
// product or quotient is one IEEE operation, the exact value rounded once to 53 bits (or, with x87
// code, to 64 bits and then 53). Every midpoint between two 40-bit values is a double, so that
// rounding can land on one but never step over one: the 40-bit rounding of the double is that of
// the exact value, except on a midpoint, which is left to the integer paths. The values lie
// between 10^-22 and 9 x 10^37, inside the range.
constexpr Uint128 kExactDoubleDigits = Uint128{1} << 53;
constexpr int kExactDoublePower = 22;
constexpr double kExactPowersOfTen[kExactDoublePower + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool ByExactDouble(bool negative, std::uint64_t digits, int k, WideReal* result) {
  const auto whole = static_cast<double>(digits);
  const double value = k >= 0 ? whole * kExactPowersOfTen[k] : whole / kExactPowersOfTen[-k];
  if (!RoundDouble(value, kRoundedDouble, *result)) return false;
  result->negative = negative;
  return true;
}

}  // namespace

WideReal DecimalToWide(bool negative, Uint128 digits, int k) {
  if (digits == 0) return WideZero();
  WideReal result;
  if (digits < kExactDoubleDigits && k >= -kExactDoublePower && k <= kExactDoublePower &&
      ByExactDouble(negative, static_cast<std::uint64_t>(digits), k, &result)) {
    return result;
  }
  if ((digits >> 64) == 0) {
    const auto small = static_cast<std::uint64_t>(digits);
    if (k >= 0) return RoundProduct(negative, k, MultiplyWide(small, kPowersOfFive[k]));
    const int n = -k;
    if (n <= kLargestReciprocal && ScaleDownByReciprocal(negative, small, n, &result)) {
      return result;
    }
    if (n <= kExactQuotientLimit) {
      // The digits moved to the top of 128 bits, divided by 5^n: a quotient of at least 65 bits
      // whose remainder is jammed.
      const int normalize = std::countl_zero(small);
      const Uint128 numerator = static_cast<Uint128>(small << normalize) << 64;
      const auto divisor = static_cast<std::uint64_t>(kPowersOfFive[n]);
      const Uint128 quotient = numerator / divisor;
      const bool inexact = numerator % divisor != 0;
      const Product192 p{quotient >> 64, static_cast<std::uint64_t>(quotient) | (inexact ? 1 : 0)};
      return RoundProduct(negative, -64 - normalize - n, p);
    }
  }
  return k >= 0 ? ScaleUpExact(negative, digits, k)
                : ScaleDownExact(negative, BigFrom128(digits), -k);
}

WideReal MantissaToWide(bool negative, std::string_view mantissa, int exponent, bool& tooLarge) {
  tooLarge = false;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  // The power of ten of the digit at index i.
  const auto powerOf = [&](std::size_t i) {
    return exponent + static_cast<int>(point) - static_cast<int>(i) - (i < point ? 1 : 0);
  };
  const auto isSignificant = [](char c) { return c >= '1' && c <= '9'; };
  std::size_t first = 0;
  while (first < mantissa.size() && !isSignificant(mantissa[first])) ++first;
  if (first == mantissa.size()) return WideZero();
  std::size_t last = mantissa.size() - 1;
  while (!isSignificant(mantissa[last])) --last;
  const int leading = powerOf(first);
  if (leading > kLargestLeadingPower) {
    tooLarge = true;
    return WideZero();
  }
  if (leading < kZeroBelowPower) return WideZero();
  const int significant = leading - powerOf(last) + 1;
  if (significant <= 38) {
    Uint128 digits = 0;
    for (std::size_t i = first; i <= last; ++i) {
      if (mantissa[i] != '.') digits = digits * 10 + static_cast<unsigned>(mantissa[i] - '0');
    }
    return DecimalToWide(negative, digits, powerOf(last));
  }
  // The kept digits, joined nineteen at a time.
  BigNumber digits;
  std::uint64_t chunk = 0, scale = 1;
  int kept = 0;
  std::size_t i = first;
  for (; kept < kKeptDigits && i <= last; ++i) {
    if (mantissa[i] == '.') continue;
    chunk = chunk * 10 + static_cast<unsigned>(mantissa[i] - '0');
    scale *= 10;
    ++kept;
    if (scale == 10'000'000'000'000'000'000u) {
      BigMultiplyAdd(digits, scale, chunk);
      chunk = 0;
      scale = 1;
    }
  }
  int k = leading - kept + 1;
  if (significant > kKeptDigits) {  // the digit at last, beyond the kept ones, is not zero
    chunk = chunk * 10 + 1;
    scale *= 10;
    --k;
  }
  BigMultiplyAdd(digits, scale, chunk);
  return ScaleDownExact(negative, digits, -k);
}

}  // namespace numbers::internal
