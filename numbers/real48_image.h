// The byte image of a Real48 as one integer, and its fields (internal to numbers/): the one
// place that knows where the exponent, the fraction and the sign lie. See numbers/real48.h for
// the layout.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "numbers/real48.h"

namespace real48_detail {

// The six bytes as one integer, byte 0 in the lowest bits, on a host of either byte order. On a
// little-endian host they are copied as a 4-byte and a 2-byte word, and the image stays in a
// register: other ways of writing it (one 6-byte copy, a packed struct, byte by byte) make GCC
// build it through memory, which costs more than the operation itself. A big-endian host
// assembles it from the bytes.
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

}  // namespace real48_detail
