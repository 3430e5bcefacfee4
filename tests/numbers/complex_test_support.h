// Shared helpers of the complex and function tests: readable byte images, comparison of values that
// the routines give "about", and seeded random operands.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "numbers/complex.h"
#include "numbers/real48.h"
#include "tests/numbers/arith_test_support.h"  // Hex and FromParts of a Real48
#include "tests/numbers/real48_conversions.h"

inline std::string Hex(Complex z) { return Hex(z.re) + " | " + Hex(z.im); }

inline bool BitsEqual(Complex a, Complex b) {
  return RealBitsEqual(a.re, b.re) && RealBitsEqual(a.im, b.im);
}

inline Real48 R(long double v) { return RealFromLongDouble(v); }

// |x - expected| within a relative 1E-10 (about 2^-33: a few units of the last bit), or both 0.
inline bool About(Real48 x, long double expected) {
  const long double v = RealToLongDouble(x);
  if (expected == 0) return v == 0;
  return std::fabs(v - expected) <= 1e-10L * std::fabs(expected);
}

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Coin() { return (rng_() & 1) != 0; }

  // A random Real48 with binary exponent in [low, high] and either sign; now and then a zero
  // (sometimes with stray bytes) or a small whole number, which make exact cancellations.
  Real48 Component(int low, int high) {
    switch (Uniform(0, 19)) {
      case 0: return kRealZero;
      case 1: return MakeReal48(0, 0x55, 0x44, 0x33, 0x22, 0x91);
      case 2: return RealFromInteger(Uniform(-9, 9));
      default: break;
    }
    return FromParts(Coin(), 129 + Uniform(low, high), rng_() & ((std::uint64_t{1} << 39) - 1));
  }
  Complex Operand(int low, int high) { return Complex{Component(low, high), Component(low, high)}; }
  Real48 Between(long double low, long double high) {
    return RealFromLongDouble(low + (high - low) *
                                        std::uniform_real_distribution<long double>(0, 1)(rng_));
  }

 private:
  std::mt19937_64 rng_;
};
