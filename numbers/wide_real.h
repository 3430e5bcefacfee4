// WideReal: a Real48 significand with an unbounded exponent, for the routines of numbers/ that
// must carry intermediates beyond the Real48 range (complex quotients, sums of squares) and for the
// text forms. Every operation here is rounded to 40 bits (nearest, ties to even) but never checked
// against the range; PackReal48 brings a final value into the range.
//
// Value: (-1)^negative * significand * 2^(exponent - 39). A normalized non-zero value has its
// significand in [2^39, 2^40); zero has significand 0 (exponent and sign then mean nothing).
// The exponent of a Real48 with biased exponent e is e - 129.
#pragma once

#include <cstdint>

#include "numbers/real48.h"

__extension__ typedef unsigned __int128 Uint128;

struct WideReal {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

constexpr int kSignificandBits = 40;
constexpr std::int32_t kMinExponent = -128;  // of the smallest positive Real48
constexpr std::int32_t kMaxExponent = 126;   // of the largest Real48

inline bool WideIsZero(WideReal x) { return x.significand == 0; }
inline WideReal WideZero() { return WideReal{false, 0, 0}; }
inline WideReal WideNeg(WideReal x) {
  if (!WideIsZero(x)) x.negative = !x.negative;
  return x;
}
inline WideReal WideAbs(WideReal x) {
  x.negative = false;
  return x;
}
// Multiplies by 2^k exactly (no rounding, no range).
inline WideReal WideScale(WideReal x, std::int32_t k) {
  if (!WideIsZero(x)) x.exponent += k;
  return x;
}

WideReal UnpackReal48(Real48 x);

// Brings a normalized WideReal into the Real48 range: below 2^-128 in magnitude it becomes zero,
// above the largest Real48 it raises the arithmetic fault and gives the largest magnitude.
Real48 PackReal48(WideReal x);

// Rounds sig * 2^(exponent - 63) to 40 bits, where sig is any non-zero 64-bit value whose bits
// below the 40 kept ones are guard bits, the lowest of them jammed (a 1 there stands for any
// non-zero tail). A zero sig gives zero.
WideReal RoundWide(bool negative, std::int32_t exponent, std::uint64_t sig);

// Shifts right by count, jamming every bit shifted off into the lowest bit of the result.
inline std::uint64_t ShiftRightJam64(std::uint64_t a, std::uint32_t count) {
  if (count == 0) return a;
  if (count >= 64) return a != 0 ? 1 : 0;
  return (a >> count) | ((a << (64 - count)) != 0 ? 1 : 0);
}

// Correctly rounded operations, unbounded exponent.
WideReal WideAdd(WideReal a, WideReal b);
WideReal WideSub(WideReal a, WideReal b);
WideReal WideMul(WideReal a, WideReal b);
WideReal WideDiv(WideReal a, WideReal b);  // b must not be zero
WideReal WideSqrt(WideReal x);             // x must not be negative
int WideCompare(WideReal a, WideReal b);   // -1, 0 or +1
