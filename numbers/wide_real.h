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

// The six bytes of a Real48 as one integer, byte 0 in the lowest bits. The arithmetic works on
// this image in registers: GCC builds a Real48 byte by byte through memory otherwise, which costs
// more than the operation itself. Real48Words has the size of a Real48, so std::bit_cast applies.
static_assert(std::endian::native == std::endian::little, "images are read as little-endian words");
struct __attribute__((packed)) Real48Words {
  std::uint32_t low;   // bytes 0 to 3
  std::uint16_t high;  // bytes 4 and 5
};
static_assert(sizeof(Real48Words) == sizeof(Real48));

inline std::uint64_t Real48Image(Real48 x) {
  const auto words = std::bit_cast<Real48Words>(x);
  return words.low | (static_cast<std::uint64_t>(words.high) << 32);
}
inline Real48 Real48FromImage(std::uint64_t image) {
  return std::bit_cast<Real48>(Real48Words{static_cast<std::uint32_t>(image),
                                           static_cast<std::uint16_t>(image >> 32)});
}

constexpr std::int32_t kReal48ExponentBias = 129;
constexpr std::uint64_t kReal48HiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr std::uint64_t kReal48SignBit = std::uint64_t{1} << 47;

// The 40-bit significand of a non-zero image, the leading 1 restored.
inline std::uint64_t ImageSignificand(std::uint64_t image) {
  return ((image >> 8) & (kReal48HiddenBit - 1)) | kReal48HiddenBit;
}

inline WideReal UnpackReal48(Real48 x) {
  const std::uint64_t image = Real48Image(x);
  const auto biased = static_cast<std::int32_t>(image & 0xFF);
  if (biased == 0) return WideZero();
  return WideReal{(image & kReal48SignBit) != 0, biased - kReal48ExponentBias,
                  ImageSignificand(image)};
}

// The image of the fault of an overflow: the flag raised, the largest magnitude with the sign of
// the result.
std::uint64_t OverflowImage(bool negative);

// Brings a normalized WideReal into the Real48 range: below 2^-128 in magnitude it becomes zero,
// above the largest Real48 it raises the arithmetic fault and gives the largest magnitude.
inline std::uint64_t PackImage(WideReal x) {
  if (WideIsZero(x) || x.exponent < kMinExponent) return 0;
  if (x.exponent > kMaxExponent) return OverflowImage(x.negative);
  return static_cast<std::uint64_t>(x.exponent + kReal48ExponentBias) |
         ((x.significand & (kReal48HiddenBit - 1)) << 8) | (x.negative ? kReal48SignBit : 0);
}
inline Real48 PackReal48(WideReal x) { return Real48FromImage(PackImage(x)); }

// Rounds sig * 2^(exponent - 63) to 40 bits, where sig is any non-zero 64-bit value whose bits
// below the 40 kept ones are guard bits, the lowest of them jammed (a 1 there stands for any
// non-zero tail). A zero sig gives zero.
inline WideReal RoundWide(bool negative, std::int32_t exponent, std::uint64_t sig) {
  if (sig == 0) return WideZero();
  constexpr int kGuardBits = 64 - kSignificandBits;
  const int shift = __builtin_clzll(sig);
  sig <<= shift;  // a left shift keeps the jammed bit meaningful: it only moves further down
  exponent -= shift;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kGuardBits - 1);
  constexpr std::uint64_t kGuardMask = (std::uint64_t{1} << kGuardBits) - 1;
  const std::uint64_t guard = sig & kGuardMask;
  std::uint64_t kept = sig >> kGuardBits;
  // Nearest, ties to even, without a branch (the direction is random for random operands):
  // half less one plus the last kept bit carries out of the guard bits exactly when rounding up.
  kept += (guard + (kHalf - 1) + (kept & 1)) >> kGuardBits;
  const std::uint64_t carry = kept >> kSignificandBits;  // 1 when forty ones rounded up
  kept >>= carry;
  exponent += static_cast<std::int32_t>(carry);
  return WideReal{negative, exponent, kept};
}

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
