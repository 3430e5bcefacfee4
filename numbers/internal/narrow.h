// The one narrowing of a double to 40 bits (internal to numbers/): every path of numbers/ that
// computes a result in double precision rounds it to a Real48 here, with the margin of error the
// path knows for its double.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/internal/image.h"

namespace numbers::internal {

// Whether the lowest kDropped bits of v lie within margin units of one half of the unit above
// them: where they do, a value known to within margin cannot be rounded by dropping those bits,
// since the midpoint between two candidates may lie on either side. The distance is within margin
// exactly when dropped - half + margin lies in [0, 2 margin]; below 0 it wraps to 2^64 - (half -
// dropped - margin), above every 2 margin for a margin below 2^62.
template <int kDropped>
constexpr bool NearMidpoint(std::uint64_t v, std::uint64_t margin) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  const std::uint64_t dropped = v & ((kHalf << 1) - 1);
  return dropped - kHalf + margin <= 2 * margin;
}

// How far a double v may lie from the value x it stands for, counted in halves of a unit of v's
// last bit (below 2^62):
constexpr std::uint64_t kExactDouble = 0;    // v is x: a v on a midpoint is a tie, to even
constexpr std::uint64_t kRoundedDouble = 1;  // v is x rounded to nearest, once, to 53 bits
// and 2m for a v within m units of x. A v on a midpoint between two Real48 values is undecided
// from kRoundedDouble on, and so is every v within m units of one; every other v rounds as x
// does, since every such midpoint is a double and a rounding to nearest can land on one but not
// step over one.

// The bits of the double v (normal, non-zero) rounded to 40 significant bits, nearest, ties to
// even, where halfUnits (above) settles it; false where it does not. The lowest kDroppedBits bits
// of the result mean nothing; a carry out of the fraction has moved into the exponent field.
inline bool RoundDoubleBits(double v, std::uint64_t halfUnits, std::uint64_t& bits) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  const std::uint64_t exact = std::bit_cast<std::uint64_t>(v);
  // Half less one plus the last kept bit carries into the kept bits exactly when rounding up, ties
  // to even; where a tie is undecided anyway, half alone does.
  const std::uint64_t increment =
      halfUnits == kExactDouble ? kHalf - 1 + ((exact >> kDroppedBits) & 1) : kHalf;
  bits = exact + increment;
  if (halfUnits == kExactDouble) return true;
  const std::uint64_t dropped = exact & ((kHalf << 1) - 1);
  if (halfUnits == kRoundedDouble) return dropped != kHalf;
  // The distance to the midpoint, in halves, at most halfUnits: 2 dropped - 2 half + halfUnits in
  // [0, 2 halfUnits] (see NearMidpoint).
  return 2 * dropped - 2 * kHalf + halfUnits > 2 * halfUnits;
}

// RoundDoubleBits, and the biased exponent of the rounded result, which must lie from kLowest to
// 255 (false otherwise: zero, an underflow and an overflow are left to the caller).
template <std::uint32_t kLowest>
inline bool NarrowDoubleBits(double v, std::uint64_t halfUnits, std::uint64_t& bits,
                             std::uint64_t& biased) {
  const bool settled = RoundDoubleBits(v, halfUnits, bits);
  biased = BiasedExponentOfDoubleBits(bits);
  return settled && biased - kLowest <= 255 - kLowest;
}
// The same, giving the image of the rounded result.
template <std::uint32_t kLowest>
inline bool NarrowDouble(double v, std::uint64_t halfUnits, std::uint64_t& image) {
  std::uint64_t bits, biased;
  if (!NarrowDoubleBits<kLowest>(v, halfUnits, bits, biased)) [[unlikely]]
    return false;
  image = ImageOfDoubleBits(bits, biased);
  return true;
}

// The double of the Real48 that NarrowDoubleBits rounded to, for the next step of a chain.
inline double RoundedDouble(std::uint64_t bits) {
  return std::bit_cast<double>(bits & ~((std::uint64_t{1} << kDroppedBits) - 1));
}

// The sum of the doubles x and y of two Real48 values, narrowed: where the exponents of x and y
// lie at most 12 apart, the sum spans at most 53 bits from the last bit of the smaller one to the
// carry out of the larger (40 + 12 + 1), so the double sum is exact; elsewhere it is rounded once.
template <std::uint32_t kLowest>
inline bool NarrowSumBits(double x, double y, std::uint64_t& bits, std::uint64_t& biased) {
  constexpr std::int64_t kExactApart = 12;
  const auto exponentOf = [](double v) {
    return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(v) >> kDoubleFractionBits) &
                                     0x7FF);
  };
  const std::int64_t apart = exponentOf(x) - exponentOf(y);
  if (apart > kExactApart || apart < -kExactApart) {
    return NarrowDoubleBits<kLowest>(x + y, kRoundedDouble, bits, biased);
  }
  return NarrowDoubleBits<kLowest>(x + y, kExactDouble, bits, biased);  // a zero sum fails here
}
template <std::uint32_t kLowest>
inline bool NarrowSum(double x, double y, std::uint64_t& image) {
  std::uint64_t bits, biased;
  if (!NarrowSumBits<kLowest>(x, y, bits, biased)) [[unlikely]]
    return false;
  image = ImageOfDoubleBits(bits, biased);
  return true;
}

// A zero operand of a sum is not zero as a double (see numbers/internal/image.h) but below
// 2^-128: rounded to 40 bits it vanishes beside any operand from 2^-86 up (biased exponent 43).
// Sums below 2^-81 (biased exponent 48) are left to the exact routine, so a sum needs no test for
// zero operands.
constexpr std::uint32_t kLowestSafeSum = 48;

}  // namespace numbers::internal
