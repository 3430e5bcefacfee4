// The integer arithmetic on 40-bit significands behind the exact routines of the basic operations
// (real48.cpp) and the routines of wide_real.h: exact significand products, quotients and roots,
// one rounding to nearest (ties to even), the range rules of numbers/real48.h. The exact routines
// decide every case the double paths of numbers/internal/real48_inline.h leave (halfway doubles,
// zero operands, results near or beyond the ends of the range), and give the same bytes as that
// path.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "numbers/internal/image.h"
#include "numbers/internal/uint128.h"
#include "numbers/real48.h"

namespace numbers::internal {

// Shifts a (below 2^63) right by count, jamming every bit shifted off into the lowest bit of the
// result, without a branch.
inline std::uint64_t ShiftRightJam(std::uint64_t a, std::uint32_t count) {
  const std::uint32_t bounded = count < 63 ? count : 63;
  const std::uint64_t lost = a & ((std::uint64_t{1} << bounded) - 1);
  return (a >> bounded) | (lost != 0 ? 1 : 0);
}

// Rounds sig * 2^(exponent - 63), sig any non-zero 64-bit value whose lowest bit is jammed (a 1
// there stands for any non-zero tail), to the nearest 40-bit significand, ties to even. Gives the
// significand, in [2^39, 2^40), and leaves in exponent the one of its leading bit. The one
// rounding of every operation.
inline std::uint64_t RoundSignificand(std::int32_t& exponent, std::uint64_t sig) {
  constexpr int kGuardBits = 64 - kSignificandBits;
  const int shift = std::countl_zero(sig);
  sig <<= shift;  // a left shift keeps the jammed bit meaningful: it only moves further down
  exponent -= shift;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kGuardBits - 1);
  constexpr std::uint64_t kGuardMask = (std::uint64_t{1} << kGuardBits) - 1;
  const std::uint64_t guard = sig & kGuardMask;
  std::uint64_t kept = sig >> kGuardBits;
  // Nearest, ties to even: half less one plus the last kept bit carries out of the guard bits
  // exactly when rounding up.
  kept += (guard + (kHalf - 1) + (kept & 1)) >> kGuardBits;
  const std::uint64_t carry = kept >> kSignificandBits;  // 1 when forty ones rounded up
  exponent += static_cast<std::int32_t>(carry);
  return kept >> carry;
}

// The image of a rounded result whose biased exponent is below 1 (zero) or above 255 (the
// overflow fault).
std::uint64_t OutOfRangeImage(std::uint64_t signBit, std::int32_t biased);

// The image of the fault of an overflow: the flag raised, the largest magnitude with the sign of
// the result.
std::uint64_t OverflowImage(bool negative);

// The image of a significand in [2^39, 2^40) with a biased exponent of any size.
inline std::uint64_t PackImage(std::uint64_t signBit, std::int32_t biased, std::uint64_t kept) {
  if (static_cast<std::uint32_t>(biased) - 1 >= 255) [[unlikely]] {
    return OutOfRangeImage(signBit, biased);
  }
  return static_cast<std::uint32_t>(biased) | ((kept & kFractionMask) << 8) | signBit;
}

// Conversions of values below 2^63 between integers and doubles: through the signed integer
// type, which the hardware converts in one instruction.
inline double ToDouble(std::uint64_t v) {
  return static_cast<double>(static_cast<std::int64_t>(v));
}
inline std::uint64_t ToInteger(double v) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
}

// The significand arithmetic of multiplication, division and square root, on 40-bit
// significands in [2^39, 2^40); each gives its result with the bits beyond 64 jammed into the
// lowest one, ready for RoundSignificand.

// The product of two significands each placed at the top of a 64-bit word (bit 63 the leading
// one): its top 64 bits, the rest jammed. One multiply instruction gives both halves.
inline std::uint64_t TopProductBits(std::uint64_t tx, std::uint64_t ty) {
  const Uint128 product = static_cast<Uint128>(tx) * ty;
  const bool sticky = static_cast<std::uint64_t>(product) != 0;
  return static_cast<std::uint64_t>(product >> 64) | (sticky ? 1 : 0);
}

// sx * sy / 2^16: the top 64 bits of the 80-bit product, in [2^62, 2^64).
inline std::uint64_t ProductBits(std::uint64_t sx, std::uint64_t sy) {
  constexpr int kToTop = 64 - kSignificandBits;
  return TopProductBits(sx << kToTop, sy << kToTop);
}

// Division and square root take the hardware result of the exactly converted significands as an
// estimate only: it is within one of the wanted integer quotient or root, and exact integer
// arithmetic on the significands then corrects it and finds the remainder. The result is the
// correctly rounded one whatever the hardware does in its last bit.

// sx * 2^48 / sy: the quotient q = floor(sx * 2^48 / sy) has 48 or 49 bits, and the estimate is
// off by less than 1/16.
inline std::uint64_t QuotientBits(std::uint64_t sx, std::uint64_t sy) {
  constexpr int kScale = 48;
  std::uint64_t q = ToInteger(ToDouble(sx) / ToDouble(sy) * 0x1p48);
  // The remainder sx * 2^48 - q * sy lies within +-2 sy, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((sx << kScale) - q * sy);
  const bool tooLarge = remainder < 0;
  q -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(sy) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(sy);
  q += tooSmall ? 1 : 0;
  remainder -= tooSmall ? static_cast<std::int64_t>(sy) : 0;
  return q | (remainder != 0 ? 1 : 0);
}

// sqrt(s * 2^44) for s in [2^39, 2^41): the radicand has 84 or 85 bits, its integer root 42 or 43.
inline std::uint64_t RootBits(std::uint64_t s) {
  constexpr int kWiden = 44;
  std::uint64_t root = ToInteger(std::sqrt(ToDouble(s) * 0x1p44));
  // radicand - root^2 lies within +-2^44, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((s << kWiden) - root * root);
  const bool tooLarge = remainder < 0;
  root -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(2 * root + 1) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(2 * root + 1);
  remainder -= tooSmall ? static_cast<std::int64_t>(2 * root + 1) : 0;
  root += tooSmall ? 1 : 0;
  return root | (remainder != 0 ? 1 : 0);
}

}  // namespace numbers::internal
