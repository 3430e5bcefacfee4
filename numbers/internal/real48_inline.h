// The inline bodies of the basic operations of numbers/real48.h (internal to numbers/).
//
// Each operation is computed in double precision, where a double holds every Real48 exactly and
// its range every exact sum, product, quotient and root of them, so the double result is the
// exact result rounded once to nearest (kRoundedDouble), and it is narrowed to 40 bits by
// numbers/internal/narrow.h. What the narrowing leaves (a double on a midpoint, a result near or
// beyond the ends of the range, a zero operand) is decided by the exact integer routines of
// numbers/real48.cpp, out of line: the same bits either way.
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/internal/image.h"
#include "numbers/internal/narrow.h"
#include "numbers/real48.h"

namespace numbers::internal {

// The exact routines, from images to the image of the result; they treat zeros and raise the
// faults.
std::uint64_t AddOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t MultiplyOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t DivideOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t RootOnImage(std::uint64_t x);

}  // namespace numbers::internal

inline Real48 RealAdd(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const DoublePair w = Widen(a, b);  // a sum needs no test for zeros (see kLowestSafeSum)
  std::uint64_t image;
  if (!NarrowSum<kLowestSafeSum>(w.x, w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), ImageOfDouble(w.y));
  }
  return FromImage(image);
}

inline Real48 RealSub(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const DoublePair w = Widen(a, b);
  std::uint64_t image;
  if (!NarrowSum<kLowestSafeSum>(w.x, -w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), ImageOfDouble(-w.y));  // a zero stays a zero
  }
  return FromImage(image);
}

inline Real48 RealMul(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x * y, kRoundedDouble, image)) [[unlikely]] {
    image = MultiplyOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealDiv(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x / y, kRoundedDouble, image)) [[unlikely]] {
    image = DivideOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealSqrt(Real48 a) {
  using namespace numbers::internal;
  const double x = Widen(a);
  std::uint64_t image;
  // x below 2^-128 is a zero or negative.
  if (!(x >= 0x1p-128) || !NarrowDouble<1>(std::sqrt(x), kRoundedDouble, image)) [[unlikely]] {
    image = RootOnImage(ImageOfDouble(x));
  }
  return FromImage(image);
}
