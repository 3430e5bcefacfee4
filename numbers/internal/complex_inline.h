// The inline bodies of the arithmetic of numbers/complex.h (internal to numbers/).
#pragma once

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
  const DoublePair x = WidenParts(a), y = WidenParts(b);
  std::uint64_t rr, ii, ri, ir, re, im, biased;
  if (!x.eitherIsZero && !y.eitherIsZero &&
      NarrowDoubleBits<1>(x.x * y.x, kRoundedDouble, rr, biased) &&
      NarrowDoubleBits<1>(x.y * y.y, kRoundedDouble, ii, biased) &&
      NarrowDoubleBits<1>(x.x * y.y, kRoundedDouble, ri, biased) &&
      NarrowDoubleBits<1>(x.y * y.x, kRoundedDouble, ir, biased) &&
      NarrowSum<kLowestSafeSum>(RoundedDouble(rr), -RoundedDouble(ii), re) &&
      NarrowSum<kLowestSafeSum>(RoundedDouble(ri), RoundedDouble(ir), im)) [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return Complex{(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}
