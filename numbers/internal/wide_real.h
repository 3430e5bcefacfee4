// WideReal: a Real48 significand with an unbounded exponent, for the routines of numbers/ that
// must carry intermediates beyond the Real48 range (complex quotients, sums of squares) and for the
// text forms. Every operation here is rounded to 40 bits (nearest, ties to even) but never checked
// against the range; PackReal48 brings a final value into the range.
//
// Value: (-1)^negative * significand * 2^(exponent - 39). A normalized non-zero value has its
// significand in [2^39, 2^40); zero has significand 0 (exponent and sign then mean nothing).
// The exponent of a Real48 with biased exponent e is e - 129.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/internal/exact.h"
#include "numbers/internal/narrow.h"
#include "numbers/real48.h"

namespace numbers::internal {

struct WideReal {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

// A complex intermediate with an unbounded exponent.
struct WideComplex {
  WideReal re;
  WideReal im;
};

constexpr std::int32_t kMinExponent = -128;  // of the smallest positive Real48
constexpr std::int32_t kMaxExponent = 126;   // of the largest Real48

inline bool WideIsZero(WideReal x) { return x.significand == 0; }
inline WideReal WideZero() { return WideReal{false, 0, 0}; }
inline WideReal WideNeg(WideReal x) {
  if (!WideIsZero(x)) x.negative = !x.negative;
  return x;
}

inline WideReal UnpackReal48(Real48 x) {
  const std::uint64_t image = Image(x);
  const auto biased = static_cast<std::int32_t>(BiasedExponent(image));
  if (biased == 0) return WideZero();
  return WideReal{SignBit(image) != 0, biased - kExponentBias, Significand(image)};
}

// Brings a normalized WideReal into the Real48 range: below 2^-128 in magnitude it becomes zero,
// above the largest Real48 it raises the arithmetic fault and gives the largest magnitude.
inline std::uint64_t PackImage(WideReal x) {
  if (WideIsZero(x)) return 0;
  return PackImage(x.negative ? kSignBit : 0, x.exponent + kExponentBias, x.significand);
}
inline Real48 PackReal48(WideReal x) { return FromImage(PackImage(x)); }

// Rounds sig * 2^(exponent - 63) to 40 bits, where sig is any non-zero 64-bit value whose bits
// below the 40 kept ones are guard bits, the lowest of them jammed (a 1 there stands for any
// non-zero tail). A zero sig gives zero.
inline WideReal RoundWide(bool negative, std::int32_t exponent, std::uint64_t sig) {
  if (sig == 0) return WideZero();
  const std::uint64_t kept = RoundSignificand(exponent, sig);
  return WideReal{negative, exponent, kept};
}

// The WideReal of the bits of a double rounded by RoundDoubleBits (numbers/internal/narrow.h).
inline WideReal WideOfRoundedDoubleBits(std::uint64_t bits) {
  const auto biased = static_cast<std::int32_t>((bits >> kDoubleFractionBits) & 0x7FF);
  return WideReal{(bits >> 63) != 0, biased - 1023,
                  ((bits >> kDroppedBits) & kFractionMask) | kHiddenBit};
}

// The 40-bit rounding of a normal double v that stands for a value within halfUnits halves of a
// unit of its last bit (numbers/internal/narrow.h), where that settles it; false otherwise.
inline bool RoundDouble(double v, std::uint64_t halfUnits, WideReal& out) {
  std::uint64_t bits;
  if (!RoundDoubleBits(v, halfUnits, bits)) return false;
  out = WideOfRoundedDoubleBits(bits);
  return true;
}

// Correctly rounded operations, unbounded exponent.
WideReal WideAdd(WideReal a, WideReal b);
WideReal WideSub(WideReal a, WideReal b);
WideReal WideMul(WideReal a, WideReal b);
WideReal WideDiv(WideReal a, WideReal b);  // b must not be zero

}  // namespace numbers::internal
