// Small helpers shared by the tests of the Real48 arithmetic.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "numbers/internal/image.h"
#include "numbers/real48.h"

// The six bytes in hexadecimal, byte 0 first, as failures show them.
inline std::string Hex(Real48 x) {
  char text[3 * 6 + 1];  // six "XX " groups and the final NUL
  for (int i = 0; i < 6; ++i) std::snprintf(text + 3 * i, 4, "%02X ", x.bytes[i]);
  return std::string(text, 17);
}

// A Real48 from its sign, biased exponent byte and 39-bit fraction.
inline Real48 FromParts(bool negative, int biasedExponent, std::uint64_t fraction) {
  Real48 x;
  x.bytes[0] = static_cast<std::uint8_t>(biasedExponent);
  for (int i = 1; i <= 5; ++i) {
    x.bytes[i] = static_cast<std::uint8_t>(fraction);
    fraction >>= 8;
  }
  x.bytes[5] = static_cast<std::uint8_t>((x.bytes[5] & 0x7F) | (negative ? 0x80 : 0));
  return x;
}

// The correctly rounded operations, by name (the root takes a alone).
enum class Op { kAdd, kSub, kMul, kDiv, kSqrt };

inline Real48 Apply(Op op, Real48 a, Real48 b) {
  switch (op) {
    case Op::kAdd: return RealAdd(a, b);
    case Op::kSub: return RealSub(a, b);
    case Op::kMul: return RealMul(a, b);
    case Op::kDiv: return RealDiv(a, b);
    case Op::kSqrt: return RealSqrt(a);
  }
  return kRealZero;
}

// The same operations through the exact integer routines alone, which decide the cases the
// hardware path leaves.
inline Real48 ApplyExactly(Op op, Real48 a, Real48 b) {
  using namespace numbers::internal;
  const std::uint64_t x = Image(a);
  const std::uint64_t y = Image(b);
  switch (op) {
    case Op::kAdd: return FromImage(AddOnImages(x, y));
    case Op::kSub: return FromImage(AddOnImages(x, Negated(y)));
    case Op::kMul: return FromImage(MultiplyOnImages(x, y));
    case Op::kDiv: return FromImage(DivideOnImages(x, y));
    case Op::kSqrt: return FromImage(RootOnImage(x));
  }
  return kRealZero;
}
