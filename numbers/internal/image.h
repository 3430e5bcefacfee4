// The fields of the byte image of a Real48 (internal to numbers/): the one place that knows where
// the exponent, the fraction and the sign lie, beside the image itself (Image, FromImage) and the
// double of an image, which the inline basic operations of numbers/real48.h need. See
// numbers/real48.h for the layout.
#pragma once

#include <cstdint>

#include "numbers/real48.h"

namespace numbers::internal {

constexpr int kSignificandBits = 40;
constexpr std::int32_t kExponentBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;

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

// The inline basic operations of numbers/real48.h carry the layout in their own terms.
static_assert(kDoubleRebias == 1023 - kExponentBias);
static_assert(kImageFraction == kFractionMask << 8 && kImageSignBit == kSignBit);
static_assert(kDroppedBits == 52 - (kSignificandBits - 1));

}  // namespace numbers::internal
