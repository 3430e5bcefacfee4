// The inline fast path of the basic operations of numbers/real48.h (included at its end).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The vector path, unless the build asks for the portable one (QX_PORTABLE_ARITHMETIC).
#if defined(__SSE2__) && !defined(QX_PORTABLE_ARITHMETIC)
#define QX_VECTOR_ARITHMETIC 1
#include <emmintrin.h>
#endif

#include "numbers/real48_image.h"

// ---- The basic operations, inline -----------------------------------------------------------
// The hardware computes each of them in double precision, and that result is rounded again to 40
// bits. A double holds every Real48 exactly, and its range every exact sum, product, quotient and
// root of them, so the double result is the exact result rounded once to 53 bits. Rounding it
// again to 40 bits gives what rounding the exact result once would give, except where the double
// lies exactly halfway between two Real48 values: every such halfway point is a double itself, so
// none can lie strictly between the exact result and its nearest double. Halfway doubles, results
// near or beyond the ends of the range and zero operands are left to the exact integer routines
// (real48.cpp), out of line. The same holds where the hardware rounds to a wider format first
// (x87 code): each rounding to nearest on a finer grid that holds the halfway points can land on
// one but never step over one. (The programs never leave the default rounding mode, to nearest.)
namespace real48_detail {

// The exact routines, out of line, from images to the image of the result; they treat zeros and
// raise the faults. (An image comes back in one register, where a Real48 would be taken apart.)
std::uint64_t AddOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t MultiplyOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t DivideOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t RootOnImage(std::uint64_t x);

static_assert(std::numeric_limits<double>::is_iec559, "the basic operations use IEEE doubles");

// Between an image and the bits of its double: the biased exponent moved to the double's exponent
// field and rebiased, the fraction and the sign to their places. A zero image becomes a double
// below 2^-128 that keeps the other bytes, so every image comes back unchanged.
constexpr std::uint64_t kRebias = 1023 - kExponentBias;
constexpr int kDoubleFractionBits = 52;
constexpr int kDroppedBits = kDoubleFractionBits - (kSignificandBits - 1);  // 13
constexpr std::uint64_t kImageFraction = kFractionMask << 8;

// Bits is std::uint64_t, or a vector of them: the same formula widens two operands at once.
template <typename Bits>
inline Bits DoubleBitsOf(Bits image) {
  return (((image & 0xFF) + kRebias) << kDoubleFractionBits) |
         ((image & kImageFraction) << (kDroppedBits - 8)) | ((image & kSignBit) << 16);
}
// Back from the bits of a double whose exponent field, rebiased, holds a biased exponent from 0 to
// 255; the lowest 13 fraction bits are ignored.
inline std::uint64_t BiasedExponentOfDoubleBits(std::uint64_t bits) {
  return ((bits >> kDoubleFractionBits) & 0x7FF) - kRebias;
}
inline std::uint64_t ImageOfDoubleBits(std::uint64_t bits, std::uint64_t biased) {
  return biased | ((bits >> (kDroppedBits - 8)) & kImageFraction) | ((bits >> 16) & kSignBit);
}
inline std::uint64_t ImageOfDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return ImageOfDoubleBits(bits, BiasedExponentOfDoubleBits(bits));
}

// Two images side by side in the two lanes of one vector register. With SSE2 the 4-byte and the
// 2-byte word of each are loaded straight into its lane, without a detour through an integer
// register.
typedef std::uint64_t ImageLanes __attribute__((vector_size(16)));
#if defined(QX_VECTOR_ARITHMETIC)
inline ImageLanes LoadLanes(Real48 a, Real48 b) {
  std::uint16_t highA, highB;  // bytes 4 and 5
  std::memcpy(&highA, a.bytes + 4, sizeof highA);
  std::memcpy(&highB, b.bytes + 4, sizeof highB);
  const __m128i laneA = _mm_insert_epi16(_mm_loadu_si32(a.bytes), highA, 2);
  const __m128i laneB = _mm_insert_epi16(_mm_loadu_si32(b.bytes), highB, 2);
  return reinterpret_cast<ImageLanes>(_mm_unpacklo_epi64(laneA, laneB));
}
#else
inline ImageLanes LoadLanes(Real48 a, Real48 b) { return ImageLanes{Image(a), Image(b)}; }
#endif

struct DoublePair {
  double x, y;
  bool eitherIsZero;  // either double below 2^-128, which only the double of a zero is
};
// The doubles of two operands, widened side by side, and the test for zeros made on both at once.
inline DoublePair Widen(Real48 a, Real48 b) {
  typedef double DoubleLanes __attribute__((vector_size(16)));
  const auto doubles = std::bit_cast<DoubleLanes>(DoubleBitsOf(LoadLanes(a, b)));
#if defined(QX_VECTOR_ARITHMETIC)
  const __m128d magnitudes = _mm_andnot_pd(_mm_set1_pd(-0.0), doubles);
  const bool eitherIsZero = _mm_movemask_pd(_mm_cmplt_pd(magnitudes, _mm_set1_pd(0x1p-128))) != 0;
#else
  const bool eitherIsZero = std::fabs(doubles[0]) < 0x1p-128 || std::fabs(doubles[1]) < 0x1p-128;
#endif
  return DoublePair{doubles[0], doubles[1], eitherIsZero};
}
inline double Widen(Real48 a) { return std::bit_cast<double>(DoubleBitsOf(Image(a))); }

// Rounds a double result to the nearest Real48 and gives its image, or gives false where the exact
// routine must decide: the double lies halfway between two Real48 values, or the rounded result
// has a biased exponent below kLowest or above 255.
template <std::uint32_t kLowest>
inline bool NarrowDouble(double result, std::uint64_t& image) {
  constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  // Adding half a unit carries into the kept bits exactly when the dropped ones are above half;
  // it leaves them all zero exactly when they were one half, the case left to the exact routine.
  // A carry out of the fraction moves into the exponent field, as the format intends.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(result) + kHalf;
  const std::uint64_t biased = BiasedExponentOfDoubleBits(bits);
  if ((bits & kDroppedMask) == 0 || biased - kLowest > 255 - kLowest) [[unlikely]] return false;
  image = ImageOfDoubleBits(bits, biased);
  return true;
}

// A zero operand of a sum is not zero as a double (see above) but below 2^-128: rounded to 40 bits
// it vanishes beside any operand from 2^-86 up (biased exponent 43). Sums below 2^-81 (biased
// exponent 48) are left to the exact routine, so a sum needs no test for zero operands.
constexpr std::uint32_t kLowestSafeSum = 48;

}  // namespace real48_detail

inline Real48 RealAdd(Real48 a, Real48 b) {
  using namespace real48_detail;
  const DoublePair w = Widen(a, b);  // a sum needs no test for zeros (see kLowestSafeSum)
  std::uint64_t image;
  if (!NarrowDouble<kLowestSafeSum>(w.x + w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), ImageOfDouble(w.y));
  }
  return FromImage(image);
}

inline Real48 RealSub(Real48 a, Real48 b) {
  using namespace real48_detail;
  const DoublePair w = Widen(a, b);
  std::uint64_t image;
  if (!NarrowDouble<kLowestSafeSum>(w.x - w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), Negated(ImageOfDouble(w.y)));
  }
  return FromImage(image);
}

inline Real48 RealMul(Real48 a, Real48 b) {
  using namespace real48_detail;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x * y, image)) [[unlikely]] {
    image = MultiplyOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealDiv(Real48 a, Real48 b) {
  using namespace real48_detail;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x / y, image)) [[unlikely]] {
    image = DivideOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealSqrt(Real48 a) {
  using namespace real48_detail;
  const double x = Widen(a);
  std::uint64_t image;
  // x below 2^-128 is a zero or negative.
  if (!(x >= 0x1p-128) || !NarrowDouble<1>(std::sqrt(x), image)) [[unlikely]] {
    image = RootOnImage(ImageOfDouble(x));
  }
  return FromImage(image);
}

inline bool RealIsZero(Real48 x) { return x.bytes[0] == 0; }
