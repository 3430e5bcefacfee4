// The exact routines of the complex product and quotient: each component of the exact product or
// quotient of the two operands as they are, rounded once to 40 bits (nearest, ties to even) with an
// unbounded exponent, then brought into the range (below 2^-128 zero, above the largest Real48 the
// arithmetic fault). They decide every case that the double paths of
// numbers/internal/complex_inline.h and numbers/complex.cpp leave.
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "numbers/internal/complex_inline.h"
#include "numbers/internal/exact.h"
#include "numbers/internal/image.h"
#include "numbers/internal/narrow.h"
#include "numbers/internal/uint128.h"
#include "numbers/internal/wide_real.h"
#include "numbers/internal/words.h"

namespace numbers::internal {
namespace {

// An exact product: (-1)^negative m 2^low, m below 2^128; m is 0 for a zero.
struct ExactTerm {
  bool negative;
  std::int32_t low;
  Uint128 m;
};

// The product of two Real48 values: two 40-bit significands give at most 80 bits.
ExactTerm ProductOf(Real48 a, Real48 b) {
  const std::uint64_t x = Image(a), y = Image(b);
  if (BiasedExponent(x) == 0 || BiasedExponent(y) == 0) return ExactTerm{false, 0, 0};
  constexpr std::int32_t kLowOfSignificand = kExponentBias + kSignificandBits - 1;
  const auto low =
      static_cast<std::int32_t>(BiasedExponent(x) + BiasedExponent(y)) - 2 * kLowOfSignificand;
  return ExactTerm{SignBit(x ^ y) != 0, low, Uint128{Significand(x)} * Significand(y)};
}

ExactTerm Opposite(ExactTerm t) {
  t.negative = !t.negative;
  return t;
}

int BitLength(Uint128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// v shifted right by count (any count), every bit shifted off jammed into the lowest.
Uint128 ShiftRightJam128(Uint128 v, int count) {
  if (count >= 128) return v != 0 ? 1 : 0;
  const bool lost = (v & ((Uint128{1} << count) - 1)) != 0;
  return (v >> count) | (lost ? 1 : 0);
}

// (-1)^negative v 2^low (v not zero) rounded once to 40 bits, unbounded exponent.
WideReal RoundedTerm(bool negative, std::int32_t low, Uint128 v) {
  const int length = BitLength(v);
  const int dropped = length > 64 ? length - 64 : 0;
  const auto top = static_cast<std::uint64_t>(ShiftRightJam128(v, dropped))
                   << (64 - length + dropped);
  return RoundWide(negative, low + length - 1, top);
}

// The sum a + b of two products of 80 bits at most, as (-1)^negative v 2^low with v below 2^127
// and every bit of the sum kept where it can matter for a rounding to 40 bits: the larger one is
// placed 46 bits up, and the smaller one, where its bits reach below that, lies so far below
// that the sum loses at most its leading bit, and its lost bits are jammed.
ExactTerm SumOfProducts(ExactTerm a, ExactTerm b) {
  if (a.m == 0) std::swap(a, b);
  if (b.m == 0) return a;
  if (b.low + BitLength(b.m) > a.low + BitLength(a.m)) std::swap(a, b);
  constexpr int kPlace = 46;
  const Uint128 big = a.m << kPlace;
  const std::int32_t offset = b.low - a.low + kPlace;  // at most 47: b's top is below a's
  const Uint128 small = offset >= 0 ? b.m << offset : ShiftRightJam128(b.m, -offset);
  const std::int32_t low = a.low - kPlace;
  if (a.negative == b.negative) return ExactTerm{a.negative, low, big + small};
  if (big >= small) return ExactTerm{a.negative, low, big - small};
  return ExactTerm{b.negative, low, small - big};
}

Real48 Rounded(ExactTerm t) {
  if (t.m == 0) return kRealZero;
  return PackReal48(RoundedTerm(t.negative, t.low, t.m));
}

// ---- The sign of an exact sum --------------------------------------------------------------

// Wide enough for the terms of a quotient's midpoint test: its products span less than 800 bits.
constexpr int kSumWords = 16;

// Adds (or subtracts) v 2^offset to the two's-complement number in sum (most significant word
// first); offset + 128 stays within the words.
void Accumulate(std::span<std::uint64_t, kSumWords> sum, Uint128 v, int offset, bool subtract) {
  std::uint64_t placed[kSumWords] = {};
  const int word = offset / 64, bit = offset % 64;
  const auto low = static_cast<std::uint64_t>(v), high = static_cast<std::uint64_t>(v >> 64);
  const auto at = [&](int fromLow) -> std::uint64_t& { return placed[kSumWords - 1 - fromLow]; };
  at(word) = low << bit;
  at(word + 1) = bit == 0 ? high : (high << bit) | (low >> (64 - bit));
  if (bit != 0 && word + 2 < kSumWords) at(word + 2) = high >> (64 - bit);
  if (subtract) {
    SubtractWords(sum, placed);
  } else {
    AddWords(sum, placed);
  }
}

// -1, 0 or +1: the sign of the exact sum of the terms.
int SignOfSum(std::span<const ExactTerm> terms) {
  std::int32_t lowest = 0;
  bool any = false;
  for (const ExactTerm& t : terms) {
    if (t.m == 0) continue;
    lowest = any && lowest < t.low ? lowest : t.low;
    any = true;
  }
  if (!any) return 0;
  std::uint64_t sum[kSumWords] = {};
  for (const ExactTerm& t : terms) {
    if (t.m != 0) Accumulate(sum, t.m, t.low - lowest, t.negative);
  }
  if ((sum[0] >> 63) != 0) return -1;
  return AreAllZero(sum) ? 0 : 1;
}

// ---- One component of a quotient --------------------------------------------------------------

// The value of a non-zero term as its top 53 bits, the rest cut (a relative error below 2^-52): a
// double in [1, 2) times 2^exponent units of 2^-52.
double TopDouble(const ExactTerm& t, std::int32_t& exponent) {
  const int length = BitLength(t.m);
  const auto top = static_cast<std::uint64_t>(t.m >> (length - 53 > 0 ? length - 53 : 0));
  exponent = t.low + (length > 53 ? length - 53 : 0);
  return ToDouble(top << (length < 53 ? 53 - length : 0)) * 0x1p-52;
}

// (n1 + n2) / (d1 + d2), d1 + d2 positive: the quotient of the numerator's and the
// denominator's tops, within 5 units of its last bit, settles almost every component; one next
// to a midpoint M is decided by the sign of n1 + n2 - M d1 - M d2, exactly.
Real48 QuotientComponent(ExactTerm n1, ExactTerm n2, ExactTerm d1, ExactTerm d2) {
  const ExactTerm n = SumOfProducts(n1, n2);
  if (n.m == 0) return kRealZero;
  const ExactTerm d = SumOfProducts(d1, d2);
  std::int32_t nLow, dLow;
  const double nTop = TopDouble(n, nLow), dTop = TopDouble(d, dLow);
  // Both tops lie in [1, 2) times 2^-52 units: the ratio in (1/2, 2), the power of two exact.
  const std::int32_t shift = nLow - dLow;
  const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(shift + 1023) << 52);
  const double q = nTop / dTop * scale;
  constexpr std::uint64_t kQuotientHalfUnits = 16;
  std::uint64_t bits;
  const bool settled = RoundDoubleBits(q, kQuotientHalfUnits, bits);
  const auto qBits = std::bit_cast<std::uint64_t>(q);
  const auto exponent = static_cast<std::int32_t>(qBits >> kDoubleFractionBits) - 1023;
  // Far beyond the range, or far below it, the rounding cannot change the outcome.
  if (settled || exponent > kMaxExponent + 4 || exponent < kMinExponent - 4) {
    WideReal rounded = WideOfRoundedDoubleBits(bits);
    rounded.negative = n.negative;
    return PackReal48(rounded);
  }
  const std::uint64_t significand = ((qBits >> kDroppedBits) & kFractionMask) | kHiddenBit;
  const Uint128 midpoint = Uint128{2 * significand + 1};
  const std::int32_t midpointLow = exponent - kSignificandBits;
  const auto timesMidpoint = [&](ExactTerm t) {
    return ExactTerm{true, t.low + midpointLow, t.m * midpoint};
  };
  const ExactTerm terms[] = {n.negative ? Opposite(n1) : n1, n.negative ? Opposite(n2) : n2,
                             timesMidpoint(d1), timesMidpoint(d2)};
  const int side = SignOfSum(terms);
  std::uint64_t kept = significand + (side > 0 || (side == 0 && (significand & 1) != 0) ? 1 : 0);
  std::int32_t keptExponent = exponent;
  if (kept >> kSignificandBits != 0) {
    kept >>= 1;
    ++keptExponent;
  }
  return PackReal48(WideReal{n.negative, keptExponent, kept});
}

}  // namespace

Complex MultiplyExactly(Complex a, Complex b) {
  return Complex{Rounded(SumOfProducts(ProductOf(a.re, b.re), Opposite(ProductOf(a.im, b.im)))),
                 Rounded(SumOfProducts(ProductOf(a.re, b.im), ProductOf(a.im, b.re)))};
}

// (a.re b.re + a.im b.im) / d and (a.im b.re - a.re b.im) / d, d = b.re^2 + b.im^2.
Complex DivideExactly(Complex a, Complex b) {
  const ExactTerm d1 = ProductOf(b.re, b.re), d2 = ProductOf(b.im, b.im);
  return Complex{QuotientComponent(ProductOf(a.re, b.re), ProductOf(a.im, b.im), d1, d2),
                 QuotientComponent(ProductOf(a.im, b.re), Opposite(ProductOf(a.re, b.im)), d1, d2)};
}

}  // namespace numbers::internal
