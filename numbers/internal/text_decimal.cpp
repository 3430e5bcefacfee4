#include "numbers/internal/text_decimal.h"

#include <bit>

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

constexpr ReciprocalOfFive MakeReciprocalOfFive(int n) {
  // 5^n and the remainder of the long division in three 64-bit words, least significant first.
  std::uint64_t power[3] = {1, 0, 0};
  for (int i = 0; i < n; ++i) {
    Uint128 carry = 0;
    for (std::uint64_t& word : power) {
      const Uint128 t = static_cast<Uint128>(word) * 5 + carry;
      word = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
  }
  int length = 0;
  for (int i = 2; i >= 0 && length == 0; --i) {
    if (power[i] != 0) length = 64 * i + 64 - std::countl_zero(power[i]);
  }
  const int shift = 127 + length;
  std::uint64_t rest[3] = {0, 0, 0};
  Uint128 quotient = 0;  // below 2^128: the bits shifted out at the top are zeros
  for (int bit = shift; bit >= 0; --bit) {
    rest[2] = rest[2] << 1 | rest[1] >> 63;
    rest[1] = rest[1] << 1 | rest[0] >> 63;
    rest[0] = rest[0] << 1 | (bit == shift ? 1 : 0);
    quotient <<= 1;
    bool atLeast = true;
    for (int i = 2; i >= 0; --i) {
      if (rest[i] != power[i]) {
        atLeast = rest[i] > power[i];
        break;
      }
    }
    if (atLeast) {
      std::uint64_t borrow = 0;
      for (int i = 0; i < 3; ++i) {
        const std::uint64_t before = rest[i];
        rest[i] = before - power[i] - borrow;
        borrow = (before < power[i] || (before == power[i] && borrow != 0)) ? 1 : 0;
      }
      quotient |= 1;
    }
  }
  const bool exact = (rest[0] | rest[1] | rest[2]) == 0;
  return ReciprocalOfFive{exact ? quotient : quotient + 1, shift};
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

// A non-negative whole number of up to kLimbs * 32 bits, least significant limb first, in a fixed
// array. The operations below never grow it beyond kLimbs; their callers keep within 320 bits.
struct BigNumber {
  static constexpr int kLimbs = 10;
  std::uint32_t limb[kLimbs];
};

BigNumber BigFrom128(Uint128 v) {
  BigNumber n{};
  for (int i = 0; i < 4; ++i) n.limb[i] = static_cast<std::uint32_t>(v >> (32 * i));
  return n;
}

void BigMultiplySmall(BigNumber& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n.limb) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
}

void BigMultiplyPowerOfFive(BigNumber& n, int exponent) {
  constexpr int kChunk = 13;  // 5^13 < 2^32
  for (; exponent >= kChunk; exponent -= kChunk) {
    BigMultiplySmall(n, static_cast<std::uint32_t>(kPowersOfFive[kChunk]));
  }
  if (exponent > 0) BigMultiplySmall(n, static_cast<std::uint32_t>(kPowersOfFive[exponent]));
}

void BigShiftLeft(BigNumber& n, int count) {
  const int limbs = count / 32;
  const int bits = count % 32;
  for (int i = BigNumber::kLimbs - 1; i >= 0; --i) {
    const int from = i - limbs;
    std::uint32_t value = 0;
    if (from >= 0) {
      value = n.limb[from] << bits;
      if (bits != 0 && from >= 1) value |= n.limb[from - 1] >> (32 - bits);
    }
    n.limb[i] = value;
  }
}

void BigShiftRightOne(BigNumber& n) {
  for (int i = 0; i < BigNumber::kLimbs; ++i) {
    const std::uint32_t next = i + 1 < BigNumber::kLimbs ? n.limb[i + 1] : 0;
    n.limb[i] = (n.limb[i] >> 1) | (next << 31);
  }
}

int BigBitLength(const BigNumber& n) {
  for (int i = BigNumber::kLimbs - 1; i >= 0; --i) {
    if (n.limb[i] != 0) return 32 * i + 32 - std::countl_zero(n.limb[i]);
  }
  return 0;
}

int BigCompare(const BigNumber& a, const BigNumber& b) {
  for (int i = BigNumber::kLimbs - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  }
  return 0;
}

bool BigIsZero(const BigNumber& n) { return BigBitLength(n) == 0; }

void BigSubtract(BigNumber& a, const BigNumber& b) {  // a >= b
  std::uint64_t borrow = 0;
  for (int i = 0; i < BigNumber::kLimbs; ++i) {
    const std::uint64_t difference = std::uint64_t{a.limb[i]} - b.limb[i] - borrow;
    a.limb[i] = static_cast<std::uint32_t>(difference);
    borrow = (difference >> 32) & 1;
  }
}

// The top 64 bits of n (not zero) with every lower bit jammed into the lowest; *shift receives the
// number of bits dropped (negative when n had fewer than 64 bits and was shifted up).
std::uint64_t BigTopBitsJammed(BigNumber n, int* shift) {
  const int length = BigBitLength(n);
  *shift = length - 64;
  if (*shift < 0) {
    BigShiftLeft(n, -*shift);
    return std::uint64_t{n.limb[1]} << 32 | n.limb[0];
  }
  bool lost = false;
  const int lowLimbs = *shift / 32;
  for (int i = 0; i < lowLimbs; ++i) lost = lost || n.limb[i] != 0;
  const int bits = *shift % 32;
  if (bits != 0 && (n.limb[lowLimbs] & ((std::uint32_t{1} << bits) - 1)) != 0) lost = true;
  // The 96 bits from limb lowLimbs on hold the 64 wanted ones.
  Uint128 window = 0;
  for (int i = 2; i >= 0; --i) {
    const int index = lowLimbs + i;
    window = window << 32 | (index < BigNumber::kLimbs ? n.limb[index] : 0);
  }
  return static_cast<std::uint64_t>(window >> bits) | (lost ? 1 : 0);
}

// floor(numerator / divisor) and whether a remainder is left, for a quotient known to be below
// 2^64: shift-and-subtract, one quotient bit per step.
std::uint64_t BigDivide(BigNumber numerator, BigNumber divisor, bool* inexact) {
  BigShiftLeft(divisor, 63);
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (BigCompare(numerator, divisor) >= 0) {
      BigSubtract(numerator, divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    BigShiftRightOne(divisor);
  }
  *inexact = !BigIsZero(numerator);
  return quotient;
}

// digits * 5^k * 2^k for k >= 0.
WideReal ScaleUpExact(bool negative, Uint128 digits, int k) {
  BigNumber product = BigFrom128(digits);
  BigMultiplyPowerOfFive(product, k);
  int shift = 0;
  const std::uint64_t top = BigTopBitsJammed(product, &shift);
  return RoundWide(negative, k + shift + 63, top);
}

// digits / (5^n * 2^n) for n > 0: both sides are shifted so that the quotient has 63 or 64 bits.
WideReal ScaleDownExact(bool negative, Uint128 digits, int n) {
  BigNumber numerator = BigFrom128(digits);
  BigNumber divisor = BigFrom128(1);
  BigMultiplyPowerOfFive(divisor, n);
  const int shift = BigBitLength(divisor) + 63 - BigBitLength(numerator);
  if (shift >= 0) {
    BigShiftLeft(numerator, shift);
  } else {
    BigShiftLeft(divisor, -shift);
  }
  bool inexact = false;
  const std::uint64_t quotient = BigDivide(numerator, divisor, &inexact);
  // value = quotient * 2^(-shift - n)
  return RoundWide(negative, -shift - n + 63, quotient | (inexact ? 1 : 0));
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
  if (!RoundDouble(value, 0, *result)) return false;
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
    if (ScaleDownByReciprocal(negative, small, n, &result)) return result;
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
  return k >= 0 ? ScaleUpExact(negative, digits, k) : ScaleDownExact(negative, digits, -k);
}

}  // namespace numbers::internal
