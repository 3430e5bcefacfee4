// The inline bodies of the arithmetic of numbers/complex.h (internal to numbers/).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/complex.h"
#include "numbers/internal/image.h"
#include "numbers/internal/narrow.h"
#include "numbers/real48.h"

namespace numbers::internal {

// The doubles of both parts, as Widen(z.re, z.im) gives them, read from the twelve bytes as a
// word of eight and a word of four.
inline DoublePair WidenParts(Complex z) {
  if constexpr (kLittleEndianHost) {
    std::uint64_t low;   // bytes 0 to 7
    std::uint32_t high;  // bytes 8 to 11
    std::memcpy(&low, &z, sizeof low);
    std::memcpy(&high, reinterpret_cast<const unsigned char*>(&z) + sizeof low, sizeof high);
    return WidenLanes(
        ImageLanes{low & 0xFFFF'FFFF'FFFF, (low >> 48) | (std::uint64_t{high} << 16)});
  } else {
    return Widen(z.re, z.im);
  }
}

// The general way of ComplexAbs, out of line, giving the image of the result: a zero part, a root
// near a midpoint, or one out of the range (the overflow fault).
std::uint64_t AbsOnParts(Complex z);

// The root of x^2 + y^2 in double precision lies within 2 units of its last bit of the exact
// modulus (three operations, each rounded once); this margin leaves no tie undecided.
constexpr std::uint64_t kModulusHalfUnits = 16;

// The exact routines of the product and the quotient (numbers/internal/exact_complex.cpp): each
// component of the exact result rounded once, then brought into the range. b is not zero.
Complex MultiplyExactly(Complex a, Complex b);
Complex DivideExactly(Complex a, Complex b);

// The exact doubles of both parts, a zero part as 0.
inline DoublePair ExactParts(Complex z) {
  DoublePair w = WidenParts(z);
  w.x = std::fabs(w.x) < 0x1p-128 ? 0.0 : w.x;
  w.y = std::fabs(w.y) < 0x1p-128 ? 0.0 : w.y;
  return w;
}

// The exponent field of a double.
inline std::int64_t ExponentField(double v) {
  return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(v) >> kDoubleFractionBits) &
                                   0x7FF);
}

// A bound on the error of the double sum p + q of two doubles p and q, each the exact product of
// two Real48 values rounded once, in halves of a unit of the sum's last bit, or false where the
// sum is zero or has lost more than 8 bits to cancellation: the three roundings err by at most
// half a unit each of p, q and the sum, and a unit of p or q is at most 2^k units of the sum, k the
// larger one's exponent above the sum's (k >= -1), which makes at most 2^(k+1) + 1 halves.
inline bool ErrorOfProductSum(double p, double q, double sum, std::uint64_t& halfUnits) {
  const std::int64_t larger =
      ExponentField(p) > ExponentField(q) ? ExponentField(p) : ExponentField(q);
  const std::int64_t k = larger - ExponentField(sum);
  if (k > 8 || sum == 0) return false;
  halfUnits = (std::uint64_t{1} << (k + 2)) + 1;  // at least twice the bound, for any k from -1
  return true;
}

// x y + z w narrowed to 40 bits where the bound of its double's error settles it. x, y, z and w are
// exact doubles of Real48 values (a zero as 0); both products zero give the image of zero.
inline bool NarrowProductSum(double x, double y, double z, double w, std::uint64_t& image) {
  const double p = x * y, q = z * w, sum = p + q;
  std::uint64_t halfUnits;
  if (ErrorOfProductSum(p, q, sum, halfUnits) && NarrowDouble<1>(sum, halfUnits, image)) [[likely]]
    return true;
  image = 0;
  return p == 0 && q == 0;
}

}  // namespace numbers::internal

inline Real48 ComplexAbs(Complex z) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = WidenParts(z);
  std::uint64_t bits, biased;
  if (!eitherIsZero &&
      NarrowDoubleBits<1>(std::sqrt(x * x + y * y), kModulusHalfUnits, bits, biased)) [[likely]] {
    return FromImage(ImageOfDoubleBits(bits, biased));
  }
  return FromImage(AbsOnParts(z));
}

inline Complex ComplexAdd(Complex a, Complex b) {
  using namespace numbers::internal;
  const DoublePair x = WidenParts(a), y = WidenParts(b);
  std::uint64_t re, im;
  if (NarrowSum<kLowestSafeSum>(x.x, y.x, re) && NarrowSum<kLowestSafeSum>(x.y, y.y, im))
      [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return Complex{a.re + b.re, a.im + b.im};
}

inline Complex ComplexSub(Complex a, Complex b) { return Complex{a.re - b.re, a.im - b.im}; }

inline Complex ComplexMul(Complex a, Complex b) {
  using namespace numbers::internal;
  const DoublePair x = ExactParts(a), y = ExactParts(b);
  std::uint64_t re, im;
  if (NarrowProductSum(x.x, y.x, -x.y, y.y, re) && NarrowProductSum(x.x, y.y, x.y, y.x, im))
      [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return MultiplyExactly(a, b);
}
