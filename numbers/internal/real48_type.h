// The type Real48 alone, for the internal headers that the inline operations of
// numbers/real48.h include; its layout and its contract are those of numbers/real48.h.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

struct Real48 {
  std::uint8_t bytes[6];
};
static_assert(sizeof(Real48) == 6, "Real48 is exactly its 6-byte image");
static_assert(std::is_trivially_copyable_v<Real48>);
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the basic operations and the square roots use IEEE doubles");

constexpr Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                            std::uint8_t b4, std::uint8_t b5) {
  return Real48{{b0, b1, b2, b3, b4, b5}};
}
