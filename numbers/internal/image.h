// The byte image of a Real48 as one integer, its fields, and the double of an image (internal to
// numbers/): the one place that knows where the exponent, the fraction and the sign lie, on a host
// of either byte order. See numbers/real48.h for the layout.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/internal/real48_type.h"

namespace numbers::internal {

constexpr int kSignificandBits = 40;
constexpr std::int32_t kExponentBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;

// ---- The image ---------------------------------------------------------------------------------

// The six bytes as one integer, byte 0 in the lowest bits: bits 0 to 7 the biased exponent, bits 8
// to 46 the fraction, bit 47 the sign. Image and FromImage are exact inverses.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "images are read on hosts of one byte order");
constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

inline std::uint64_t Image(Real48 x) {
  if constexpr (kLittleEndianHost) {
    std::uint32_t low;   // bytes 0 to 3
    std::uint16_t high;  // bytes 4 and 5
    std::memcpy(&low, x.bytes, sizeof low);
    std::memcpy(&high, x.bytes + sizeof low, sizeof high);
    return low | (static_cast<std::uint64_t>(high) << 32);
  } else {
    std::uint64_t image = 0;
    for (int i = 5; i >= 0; --i) image = image << 8 | x.bytes[i];
    return image;
  }
}
inline Real48 FromImage(std::uint64_t image) {
  Real48 x;
  if constexpr (kLittleEndianHost) {
    const auto low = static_cast<std::uint32_t>(image);
    const auto high = static_cast<std::uint16_t>(image >> 32);
    std::memcpy(x.bytes, &low, sizeof low);
    std::memcpy(x.bytes + sizeof low, &high, sizeof high);
  } else {
    for (std::uint8_t& byte : x.bytes) {
      byte = static_cast<std::uint8_t>(image);
      image >>= 8;
    }
  }
  return x;
}

inline std::uint32_t BiasedExponent(std::uint64_t image) {
  return static_cast<std::uint32_t>(image & 0xFF);
}
inline std::uint64_t Negated(std::uint64_t image) {
  return BiasedExponent(image) == 0 ? 0 : image ^ kSignBit;
}

inline std::uint64_t SignBit(std::uint64_t image) { return image & kSignBit; }
// The 40-bit significand of a non-zero image, the leading 1 restored.
inline std::uint64_t Significand(std::uint64_t image) {
  return ((image >> 8) & kFractionMask) | kHiddenBit;
}
// The same at the top of a 64-bit word: the exponent and the sign shifted off, the leading 1 in
// the sign's place.
inline std::uint64_t TopSignificand(std::uint64_t image) {
  return ((image >> 8) << (64 - kSignificandBits)) | (std::uint64_t{1} << 63);
}

// ---- The double of an image --------------------------------------------------------------------

// Between an image and the bits of its double: the biased exponent moved to the double's exponent
// field and rebiased from 129, the fraction and the sign to their places. A double holds every
// Real48 exactly. A zero image becomes a double below 2^-128 that keeps the other bytes, so every
// image comes back unchanged.
constexpr std::uint64_t kDoubleRebias = 1023 - kExponentBias;
constexpr int kDoubleFractionBits = 52;
// Of the double's 52 fraction bits, those beyond the 39 a Real48 keeps.
constexpr int kDroppedBits = kDoubleFractionBits - (kSignificandBits - 1);
constexpr std::uint64_t kImageFraction = kFractionMask << 8;
constexpr std::uint64_t kImageSignBit = kSignBit;

// Bits is std::uint64_t, or a vector of them: the same formula widens two operands at once.
template <typename Bits>
inline Bits DoubleBitsOf(Bits image) {
  return (((image & 0xFF) + kDoubleRebias) << kDoubleFractionBits) |
         ((image & kImageFraction) << (kDroppedBits - 8)) | ((image & kImageSignBit) << 16);
}
// The biased exponent of a Real48 held in the exponent field of the bits of a double, where that
// lies from 0 to 255; wrapped modulo 2^64 elsewhere.
inline std::uint64_t BiasedExponentOfDoubleBits(std::uint64_t bits) {
  return ((bits >> kDoubleFractionBits) & 0x7FF) - kDoubleRebias;
}
// The image of the bits of a double with the biased exponent given (from 0 to 255); the lowest
// kDroppedBits fraction bits are ignored.
inline std::uint64_t ImageOfDoubleBits(std::uint64_t bits, std::uint64_t biased) {
  return biased | ((bits >> (kDroppedBits - 8)) & kImageFraction) | ((bits >> 16) & kImageSignBit);
}
// The same for a positive double whose biased exponent lies from 0 to 255.
inline std::uint64_t ImageOfPositiveDoubleBits(std::uint64_t bits) {
  return ((bits >> kDoubleFractionBits) - kDoubleRebias) |
         ((bits >> (kDroppedBits - 8)) & kImageFraction);
}
// The image of a double that holds a Real48 exactly (or the double of a zero image).
inline std::uint64_t ImageOfDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return ImageOfDoubleBits(bits, BiasedExponentOfDoubleBits(bits));
}

// Two images side by side in the two lanes of one vector register.
typedef std::uint64_t ImageLanes __attribute__((vector_size(16)));
typedef double DoubleLanes __attribute__((vector_size(16)));
inline ImageLanes LoadLanes(Real48 a, Real48 b) { return ImageLanes{Image(a), Image(b)}; }

struct DoublePair {
  double x, y;
  bool eitherIsZero;  // either double below 2^-128, which only the double of a zero is
};
// The doubles of two images, widened side by side.
inline DoublePair WidenLanes(ImageLanes lanes) {
  const auto doubles = std::bit_cast<DoubleLanes>(DoubleBitsOf(lanes));
  const bool eitherIsZero = std::fabs(doubles[0]) < 0x1p-128 || std::fabs(doubles[1]) < 0x1p-128;
  return DoublePair{doubles[0], doubles[1], eitherIsZero};
}
inline DoublePair Widen(Real48 a, Real48 b) { return WidenLanes(LoadLanes(a, b)); }
inline double Widen(Real48 a) { return std::bit_cast<double>(DoubleBitsOf(Image(a))); }
// The exact double of a Real48, 0 for a zero.
inline double DoubleOf(Real48 x) { return BiasedExponent(Image(x)) == 0 ? 0.0 : Widen(x); }

static_assert(kDroppedBits == 13);

}  // namespace numbers::internal
