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

#include "numbers/internal/words.h"

namespace numbers::internal {

class PortableUint128 {
 public:
  constexpr PortableUint128() = default;
  template <std::integral T>
  constexpr PortableUint128(T v)  // NOLINT: converts implicitly, as an integer does
      : words_{IsNegative(v) ? ~std::uint64_t{0} : 0, static_cast<std::uint64_t>(v)} {}

  template <std::integral T>
  requires(!std::same_as<T, bool>) explicit constexpr operator T() const {
    return static_cast<T>(low());
  }
  explicit constexpr operator bool() const { return !AreAllZero(words_); }

  friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b) {
    AddWords(a.words_, b.words_);
    return a;
  }
  friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b) {
    SubtractWords(a.words_, b.words_);
    return a;
  }
  friend constexpr PortableUint128 operator*(PortableUint128 a, PortableUint128 b) {
    const Words2 low = MulWordsByHalves(a.low(), b.low());
    return Make(low.high + a.low() * b.high() + a.high() * b.low(), low.low);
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
    return Make(a.high() & b.high(), a.low() & b.low());
  }
  friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b) {
    return Make(a.high() | b.high(), a.low() | b.low());
  }
  friend constexpr PortableUint128 operator^(PortableUint128 a, PortableUint128 b) {
    return Make(a.high() ^ b.high(), a.low() ^ b.low());
  }
  constexpr PortableUint128 operator~() const { return Make(~high(), ~low()); }

  friend constexpr PortableUint128 operator<<(PortableUint128 a, int count) {
    ShiftLeftWords(a.words_, a.words_, count);
    return a;
  }
  friend constexpr PortableUint128 operator>>(PortableUint128 a, int count) {
    ShiftRightWords(a.words_, a.words_, count);
    return a;
  }

  friend constexpr bool operator==(PortableUint128 a, PortableUint128 b) {
    return CompareWords(a.words_, b.words_) == 0;
  }
  friend constexpr bool operator<(PortableUint128 a, PortableUint128 b) {
    return CompareWords(a.words_, b.words_) < 0;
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
    v.words_[0] = high;
    v.words_[1] = low;
    return v;
  }
  constexpr std::uint64_t high() const { return words_[0]; }
  constexpr std::uint64_t low() const { return words_[1]; }
  // Shift and subtract, one quotient bit per step. A zero divisor is undefined, as for the
  // built-in type.
  static constexpr PortableUint128 Divide(PortableUint128 a, PortableUint128 b,
                                          PortableUint128& remainder) {
    if (b.high() == 0 && a.high() == 0) {
      remainder = Make(0, a.low() % b.low());
      return Make(0, a.low() / b.low());
    }
    PortableUint128 quotient;
    remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
      // The remainder never exceeds the bits of a taken so far: the shift cannot overflow.
      remainder = remainder << 1 | ((a >> bit).low() & 1);
      if (remainder >= b) {
        remainder -= b;
        quotient |= PortableUint128(1) << bit;
      }
    }
    return quotient;
  }

  std::uint64_t words_[2] = {0, 0};  // the high word first
};

#if defined(__SIZEOF_INT128__) && !defined(QX_PORTABLE_ARITHMETIC)
__extension__ typedef unsigned __int128 Uint128;
#else
using Uint128 = PortableUint128;
#endif

}  // namespace numbers::internal
