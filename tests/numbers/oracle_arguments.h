// Seeded arguments for the comparisons with the MPFR and MPC oracles: Real48 values by binary
// exponent, values next to chosen points (multiples of pi/2, the unit circle, the edges of the
// range), each made from its exact value by MPFR so that no conversion of numbers/ takes part.
#pragma once

#include <mpfr.h>

#include <cstdint>
#include <random>

#include "numbers/complex.h"
#include "numbers/real48.h"
#include "tests/numbers/arith_test_support.h"  // FromParts
#include "tests/numbers/mpfr_oracle.h"

class ArgumentSource {
 public:
  explicit ArgumentSource(std::uint64_t seed) : rng_(seed) {
    mpfr_inits2(128, v_, t_, static_cast<mpfr_ptr>(nullptr));
  }
  ~ArgumentSource() { mpfr_clears(v_, t_, static_cast<mpfr_ptr>(nullptr)); }
  ArgumentSource(const ArgumentSource&) = delete;
  ArgumentSource& operator=(const ArgumentSource&) = delete;

  bool Coin() { return (rng_() & 1) != 0; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng_);
  }

  // A random 40-bit significand with a binary exponent in [low, high]: a value from 2^low up to
  // below 2^(high+1).
  Real48 Positive(int low, int high) {
    return FromParts(false, 129 + Uniform(low, high), rng_() & ((std::uint64_t{1} << 39) - 1));
  }
  Real48 Signed(int low, int high) { return WithSign(Positive(low, high), Coin()); }
  static Real48 WithSign(Real48 x, bool negative) { return negative ? RealNeg(x) : x; }

  // The Real48 nearest to a double (the range rules apply: below 2^-128 it is zero).
  Real48 Nearest(double value) {
    mpfr_set_d(v_, value, MPFR_RNDN);
    return MpfrToReal48(v_, nullptr);
  }
  Real48 UniformReal(double low, double high) { return Nearest(Between(low, high)); }

  // The Real48 nearest to k pi/2 for a random whole k with |k| below 2^bits, moved by up to a few
  // units. (k goes through a double, which keeps it whole, so that a 32-bit long cannot cut it.)
  Real48 NearMultipleOfHalfPi(int bits) {
    const double k = static_cast<double>(rng_() >> (64 - bits)) * (Coin() ? 1 : -1);
    mpfr_set_prec(t_, 128 + bits);
    mpfr_const_pi(t_, MPFR_RNDN);
    mpfr_mul_d(t_, t_, k, MPFR_RNDN);
    mpfr_div_2ui(t_, t_, 1, MPFR_RNDN);
    return Nudged(t_, Uniform(-3, 3));
  }

  // The Real48 nearest to k step for a random whole k with |k| below 2^bits (k step exact in
  // a double), half the time exactly that, else moved by up to two units.
  Real48 NearMultipleOf(double step, int bits) {
    const double k = static_cast<double>(rng_() >> (64 - bits)) * (Coin() ? 1 : -1);
    mpfr_set_prec(t_, 128);
    mpfr_set_d(t_, k * step, MPFR_RNDN);
    return Nudged(t_, Coin() ? 0 : Uniform(-2, 2));
  }

  // 1 plus or minus k units of the last bit, k of 1 to 32 bits: where Ln cancels.
  Real48 NearOne() {
    const int bits = Uniform(1, 32);
    const std::uint64_t k = (rng_() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
    const bool below = Coin();
    mpfr_set_prec(t_, 128);
    mpfr_set_d(t_, static_cast<double>(k), MPFR_RNDN);   // exact: k has at most 32 bits
    mpfr_mul_2si(t_, t_, below ? -40 : -39, MPFR_RNDN);  // the unit below 1 is 2^-40
    if (below) {
      mpfr_ui_sub(t_, 1, t_, MPFR_RNDN);
    } else {
      mpfr_add_ui(t_, t_, 1, MPFR_RNDN);
    }
    return MpfrToReal48(t_, nullptr);
  }

  // A point next to the unit circle: angle anywhere in (-pi, pi], radius 1 +- 2^-k.
  Complex NearUnitCircle() {
    const double angle = Between(-3.141592653589793, 3.141592653589793);
    const int k = Uniform(8, 60);
    const double radius = Coin() ? 1 + std::ldexp(1.0, -k) : 1 - std::ldexp(1.0, -k);
    mpfr_set_prec(t_, 128);
    mpfr_set_d(t_, angle, MPFR_RNDN);
    mpfr_cos(v_, t_, MPFR_RNDN);
    mpfr_mul_d(v_, v_, radius, MPFR_RNDN);
    const Real48 re = MpfrToReal48(v_, nullptr);
    mpfr_sin(v_, t_, MPFR_RNDN);
    mpfr_mul_d(v_, v_, radius, MPFR_RNDN);
    return Complex{re, MpfrToReal48(v_, nullptr)};
  }

 private:
  // The Real48 nearest to v, then `units` steps of the last bit away from it.
  Real48 Nudged(mpfr_srcptr v, int units) {
    mpfr_set_prec(v_, kReal48Precision);
    mpfr_set(v_, v, MPFR_RNDN);
    for (; units > 0; --units) mpfr_nextabove(v_);
    for (; units < 0; ++units) mpfr_nextbelow(v_);
    const Real48 result = MpfrToReal48(v_, nullptr);
    mpfr_set_prec(v_, 128);
    return result;
  }

  std::mt19937_64 rng_;
  mpfr_t v_, t_;
};
