// Uint128: unsigned 128-bit arithmetic modulo 2^128 for the routines of numbers/.
//
// Where the compiler has a 128-bit integer type (64-bit targets) Uint128 is that type, unless the
// build says QX_PORTABLE_ARITHMETIC. Elsewhere (32-bit targets such as armhf) it is
// PortableUint128, a class with the same results for every operation numbers/ uses: + - * / %, the
// bitwise operators, shifts by 0..127, comparisons, conversion from any integer (sign-extended, as
// for the built-in type) and explicit conversion to a narrower integer (its low bits). The class is
// slower; it is exact and constexpr, and is compiled everywhere so that its tests run on every
// build.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace numbers::internal {

class PortableUint128 {
 public:
  constexpr PortableUint128() = default;
  template <std::integral T>
  constexpr PortableUint128(T v)  // NOLINT: converts implicitly, as an integer does
      : low_(static_cast<std::uint64_t>(v)), high_(IsNegative(v) ? ~std::uint64_t{0} : 0) {}

  template <std::integral T>
  requires(!std::same_as<T, bool>) explicit constexpr operator T() const {
    return static_cast<T>(low_);
  }
  explicit constexpr operator bool() const { return (low_ | high_) != 0; }

  friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return Make(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b) {
    return Make(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  friend constexpr PortableUint128 operator*(PortableUint128 a, PortableUint128 b) {
    PortableUint128 product = WideProduct(a.low_, b.low_);
    product.high_ += a.low_ * b.high_ + a.high_ * b.low_;
    return product;
  }
  friend constexpr PortableUint128 operator/(PortableUint128 a, PortableUint128 b) {
    PortableUint128 remainder;
    return Divide(a, b, remainder);
  }
  friend constexpr PortableUint128 operator%(PortableUint128 a, PortableUint128 b) {
    PortableUint128 remainder;
    Divide(a, b, remainder);
    return remainder;
  }

  friend constexpr PortableUint128 operator&(PortableUint128 a, PortableUint128 b) {
    return Make(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b) {
    return Make(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableUint128 operator^(PortableUint128 a, PortableUint128 b) {
    return Make(a.high_ ^ b.high_, a.low_ ^ b.low_);
  }
  constexpr PortableUint128 operator~() const { return Make(~high_, ~low_); }

  friend constexpr PortableUint128 operator<<(PortableUint128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return Make(a.low_ << (count - 64), 0);
    return Make(a.high_ << count | a.low_ >> (64 - count), a.low_ << count);
  }
  friend constexpr PortableUint128 operator>>(PortableUint128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return Make(0, a.high_ >> (count - 64));
    return Make(a.high_ >> count, a.low_ >> count | a.high_ << (64 - count));
  }

  friend constexpr bool operator==(PortableUint128 a, PortableUint128 b) = default;
  friend constexpr bool operator<(PortableUint128 a, PortableUint128 b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }
  friend constexpr bool operator>(PortableUint128 a, PortableUint128 b) { return b < a; }
  friend constexpr bool operator<=(PortableUint128 a, PortableUint128 b) { return !(b < a); }
  friend constexpr bool operator>=(PortableUint128 a, PortableUint128 b) { return !(a < b); }

  constexpr PortableUint128& operator+=(PortableUint128 b) { return *this = *this + b; }
  constexpr PortableUint128& operator-=(PortableUint128 b) { return *this = *this - b; }
  constexpr PortableUint128& operator*=(PortableUint128 b) { return *this = *this * b; }
  constexpr PortableUint128& operator/=(PortableUint128 b) { return *this = *this / b; }
  constexpr PortableUint128& operator%=(PortableUint128 b) { return *this = *this % b; }
  constexpr PortableUint128& operator&=(PortableUint128 b) { return *this = *this & b; }
  constexpr PortableUint128& operator|=(PortableUint128 b) { return *this = *this | b; }
  constexpr PortableUint128& operator<<=(int count) { return *this = *this << count; }
  constexpr PortableUint128& operator>>=(int count) { return *this = *this >> count; }

 private:
  template <std::integral T>
  static constexpr bool IsNegative(T v) {
    if constexpr (std::is_signed_v<T>) return v < 0;
    return false;
  }
  static constexpr PortableUint128 Make(std::uint64_t high, std::uint64_t low) {
    PortableUint128 v;
    v.high_ = high;
    v.low_ = low;
    return v;
  }
  // The full product of two 64-bit words, from four products of 32-bit halves.
  static constexpr PortableUint128 WideProduct(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return Make(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                (middle << 32) | (p00 & 0xFFFFFFFF));
  }
  // Shift and subtract, one quotient bit per step. A zero divisor is undefined, as for the
  // built-in type.
  static constexpr PortableUint128 Divide(PortableUint128 a, PortableUint128 b,
                                          PortableUint128& remainder) {
    if (b.high_ == 0 && a.high_ == 0) {
      remainder = Make(0, a.low_ % b.low_);
      return Make(0, a.low_ / b.low_);
    }
    PortableUint128 quotient;
    remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
      // The remainder never exceeds the bits of a taken so far: the shift cannot overflow.
      remainder = remainder << 1 | ((a >> bit).low_ & 1);
      if (remainder >= b) {
        remainder -= b;
        quotient.SetBit(bit);
      }
    }
    return quotient;
  }
  constexpr void SetBit(int bit) {
    if (bit >= 64) {
      high_ |= std::uint64_t{1} << (bit - 64);
    } else {
      low_ |= std::uint64_t{1} << bit;
    }
  }

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(QX_PORTABLE_ARITHMETIC)
__extension__ typedef unsigned __int128 Uint128;
#else
using Uint128 = PortableUint128;
#endif

}  // namespace numbers::internal
