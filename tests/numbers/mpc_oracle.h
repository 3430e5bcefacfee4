// GNU MPC as the oracle of the complex functions: the exact function of the exact operand,
// computed at a precision far above 40 bits and then rounded once per component to the Real48 it
// must become (nearest, ties to even; below 2^-128 zero; above the largest Real48 a fault), on the
// branches the calculator uses:
//   LN    imaginary part in [-pi/2, 3pi/2): MPC's principal value plus 2pi where re < 0 and im < 0;
//         LN(0+0i) is a fault.
//   SQRT  exp(LN(z)/2) on that branch: the principal root, negated where re < 0 and im < 0.
//   POLAR amplitude |z|, phase atan2(im, re) in (-pi, pi]; 0+0i gives 0 and 0.
//   TAN TANH ATAN ASIN ACOS  MPC's principal values, a zero component taken as +0.
//   POLARD       POLAR with the phase in degrees, in (-180, 180] before its rounding.
//   FROMPOLAR    re cos(im) + i re sin(im); FROMPOLARD the same with im in degrees.
//   LOG10        MPC's principal decimal logarithm; LOG10(0+0i) is a fault.
//   DB DBP       20 log10 |z| and 10 log10 |z| + 0i, from MPFR's modulus; 0+0i is a fault.
//   UNDB UNDBP   exp(z ln 10 / 20) and exp(z ln 10 / 10), z ln 10 / d formed 64 bits beyond the
//                precision of the exponential, its real part clamped at 2^15 (beyond 2^10 every
//                result is out of the range or zero).
//   PAR          a b / (a + b) from the exact product and sum by mpc_div; a zero operand gives 0,
//                a zero sum of non-zero operands is a fault.
// The one rounding to 40 bits can only go wrong where the high-precision value lies exactly
// halfway between two Real48 values although the true value does not: that case is recomputed at
// twice the precision until it is decided.
#pragma once

#include <mpc.h>
#include <mpfr.h>

#include "numbers/complex.h"
#include "numbers/real48.h"
#include "tests/numbers/mpfr_oracle.h"

enum class ComplexFunctionId {
  kExp,
  kLn,
  kSqrt,
  kSin,
  kCos,
  kSinh,
  kCosh,
  kPolar,
  kTan,
  kTanh,
  kAtan,
  kAsin,
  kAcos,
  kPolarDegrees,      // amplitude, phase atan2(im, re) in degrees
  kFromPolar,         // re cos im + i re sin im
  kFromPolarDegrees,  // the same with im in degrees
  kLog10,
  kFieldDecibels,      // 20 log10 |z|
  kPowerDecibels,      // 10 log10 |z|
  kFromFieldDecibels,  // 10^(z/20)
  kFromPowerDecibels,  // 10^(z/10)
};

enum class ComplexOperationId { kMul, kDiv, kRecip };

struct ExpectedComplex {
  Complex value;  // re and im; for POLAR the amplitude and the phase
  bool fault;     // a component beyond the range (or LN(0+0i)); value is then meaningless
};

class MpcOracle {
 public:
  // The widest exponent range MPFR allows while the oracle lives, so that no intermediate of the
  // high-precision value overflows or underflows where the true value does not.
  MpcOracle() : oldEmin_(mpfr_get_emin()), oldEmax_(mpfr_get_emax()) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpc_init2(z_, kReal48Precision);
    mpc_init2(w_, kStartPrecision);
    mpc_init2(clamped_, kReal48Precision);
    mpc_init2(e_, kReal48Precision);
    mpfr_init2(t_, kStartPrecision);
    mpc_init2(product_, kExactPrecision);
    mpc_init2(sum_, kExactPrecision);
  }
  ~MpcOracle() {
    mpc_clear(z_);
    mpc_clear(w_);
    mpc_clear(clamped_);
    mpc_clear(e_);
    mpfr_clear(t_);
    mpc_clear(product_);
    mpc_clear(sum_);
    mpfr_set_emin(oldEmin_);
    mpfr_set_emax(oldEmax_);
  }
  MpcOracle(const MpcOracle&) = delete;
  MpcOracle& operator=(const MpcOracle&) = delete;

  // POW: base to the power exponent, exp(exponent log base) on the principal branch: mpc_pow,
  // which gives 0^0 = 1, 0 for 0 to a power of positive real part, an infinity or NaN (a fault)
  // for the other powers of 0.
  ExpectedComplex PowerOf(Complex base, Complex exponent) {
    Real48ToMpfr(base.re, mpc_realref(z_));
    Real48ToMpfr(base.im, mpc_imagref(z_));
    Real48ToMpfr(exponent.re, mpc_realref(e_));
    Real48ToMpfr(exponent.im, mpc_imagref(e_));
    for (mpfr_prec_t precision = kStartPrecision;; precision *= 2) {
      mpc_set_prec(w_, precision);
      const int inexact = mpc_pow(w_, z_, e_, MPC_RNDNN);
      if (Decided(mpc_realref(w_), MPC_INEX_RE(inexact) == 0) &&
          Decided(mpc_imagref(w_), MPC_INEX_IM(inexact) == 0))
        break;
    }
    return Rounded();
  }

  // PAR: a b / (a + b), the product and the sum formed exactly (at most 600 bits), then divided
  // correctly rounded.
  ExpectedComplex ParallelOf(Complex a, Complex b) {
    if (ComplexIsZero(a) || ComplexIsZero(b)) return ExpectedComplex{kComplexZero, false};
    Real48ToMpfr(a.re, mpc_realref(z_));
    Real48ToMpfr(a.im, mpc_imagref(z_));
    Real48ToMpfr(b.re, mpc_realref(e_));
    Real48ToMpfr(b.im, mpc_imagref(e_));
    mpc_mul(product_, z_, e_, MPC_RNDNN);  // exact
    mpc_add(sum_, z_, e_, MPC_RNDNN);      // exact
    if (mpfr_zero_p(mpc_realref(sum_)) && mpfr_zero_p(mpc_imagref(sum_))) {
      return ExpectedComplex{kComplexZero, true};
    }
    for (mpfr_prec_t precision = kStartPrecision;; precision *= 2) {
      mpc_set_prec(w_, precision);
      const int inexact = mpc_div(w_, product_, sum_, MPC_RNDNN);
      if (Decided(mpc_realref(w_), MPC_INEX_RE(inexact) == 0) &&
          Decided(mpc_imagref(w_), MPC_INEX_IM(inexact) == 0))
        break;
    }
    return Rounded();
  }

  // a * b, a / b (a / 0 is a fault) and 1 / b: mpc_mul and mpc_div at 40 bits, each component of
  // the exact result rounded once with the exponent unbounded, then the range.
  ExpectedComplex ArithmeticOf(ComplexOperationId op, Complex a, Complex b) {
    Real48ToMpfr(a.re, mpc_realref(z_));
    Real48ToMpfr(a.im, mpc_imagref(z_));
    Real48ToMpfr(b.re, mpc_realref(e_));
    Real48ToMpfr(b.im, mpc_imagref(e_));
    if (op != ComplexOperationId::kMul && mpc_cmp_si(e_, 0) == 0) {
      return ExpectedComplex{kComplexZero, true};
    }
    mpc_set_prec(w_, kReal48Precision);
    switch (op) {
      case ComplexOperationId::kMul: mpc_mul(w_, z_, e_, MPC_RNDNN); break;
      case ComplexOperationId::kDiv: mpc_div(w_, z_, e_, MPC_RNDNN); break;
      case ComplexOperationId::kRecip:
        mpc_set_ui(z_, 1, MPC_RNDNN);
        mpc_div(w_, z_, e_, MPC_RNDNN);
        break;
    }
    return Rounded();
  }

  ExpectedComplex Of(ComplexFunctionId f, Complex z) {
    Real48ToMpfr(z.re, mpc_realref(z_));
    Real48ToMpfr(z.im, mpc_imagref(z_));
    for (mpfr_prec_t precision = kStartPrecision;; precision *= 2) {
      const Exactness exact = Compute(f, z, precision);
      if (Decided(mpc_realref(w_), exact.re) && Decided(mpc_imagref(w_), exact.im)) break;
    }
    return Rounded();
  }

 private:
  // The high-precision result rounded to the Real48 values it must become.
  ExpectedComplex Rounded() {
    bool reFault = false;
    bool imFault = false;
    ExpectedComplex expected;
    expected.value.re = MpfrToReal48(mpc_realref(w_), &reFault);
    expected.value.im = MpfrToReal48(mpc_imagref(w_), &imFault);
    expected.fault = reFault || imFault;
    return expected;
  }

  static constexpr mpfr_prec_t kStartPrecision = 200;
  static constexpr mpfr_prec_t kExactPrecision = 1200;

  struct Exactness {
    bool re, im;
  };

  // A value that is exact, or not exactly halfway between two Real48 values, rounds as the true
  // value does.
  static bool Decided(mpfr_srcptr v, bool exact) {
    return exact || !mpfr_regular_p(v) || mpfr_min_prec(v) != kReal48Precision + 1;
  }

  Exactness Compute(ComplexFunctionId f, Complex z, mpfr_prec_t precision) {
    mpc_set_prec(w_, precision);
    int inexact = 0;
    switch (f) {
      case ComplexFunctionId::kExp: inexact = mpc_exp(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kSin: inexact = mpc_sin(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kCos: inexact = mpc_cos(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kSinh: inexact = mpc_sinh(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kCosh: inexact = mpc_cosh(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kLn:
        inexact = mpc_log(w_, z_, MPC_RNDNN);
        if (InThirdQuadrant(z)) return Exactness{MPC_INEX_RE(inexact) == 0, AddTwoPi(precision)};
        break;
      case ComplexFunctionId::kSqrt:
        inexact = mpc_sqrt(w_, z_, MPC_RNDNN);
        if (InThirdQuadrant(z)) mpc_neg(w_, w_, MPC_RNDNN);  // exact
        break;
      case ComplexFunctionId::kTan:
        inexact = mpc_tan(w_, ClampedHyperbolicPart(z_, false), MPC_RNDNN);
        break;
      case ComplexFunctionId::kTanh:
        inexact = mpc_tanh(w_, ClampedHyperbolicPart(z_, true), MPC_RNDNN);
        break;
      case ComplexFunctionId::kAtan: inexact = mpc_atan(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kAsin: inexact = mpc_asin(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kAcos: inexact = mpc_acos(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kPolarDegrees: {
        const int re = mpfr_hypot(mpc_realref(w_), mpc_realref(z_), mpc_imagref(z_), MPFR_RNDN);
        const int im =
            mpfr_atan2u(mpc_imagref(w_), mpc_imagref(z_), mpc_realref(z_), 360, MPFR_RNDN);
        return Exactness{re == 0, im == 0};
      }
      case ComplexFunctionId::kFromPolar:
      case ComplexFunctionId::kFromPolarDegrees: {
        const bool degrees = f == ComplexFunctionId::kFromPolarDegrees;
        mpfr_set_prec(t_, precision);
        const int c = degrees ? mpfr_cosu(t_, mpc_imagref(z_), 360, MPFR_RNDN)
                              : mpfr_cos(t_, mpc_imagref(z_), MPFR_RNDN);
        const int re = mpfr_mul(mpc_realref(w_), t_, mpc_realref(z_), MPFR_RNDN);
        const int s = degrees ? mpfr_sinu(t_, mpc_imagref(z_), 360, MPFR_RNDN)
                              : mpfr_sin(t_, mpc_imagref(z_), MPFR_RNDN);
        const int im = mpfr_mul(mpc_imagref(w_), t_, mpc_realref(z_), MPFR_RNDN);
        return Exactness{c == 0 && re == 0, s == 0 && im == 0};
      }
      case ComplexFunctionId::kLog10: inexact = mpc_log10(w_, z_, MPC_RNDNN); break;
      case ComplexFunctionId::kFieldDecibels:
      case ComplexFunctionId::kPowerDecibels: {
        mpfr_set_prec(t_, precision + 32);
        const int m = mpfr_hypot(t_, mpc_realref(z_), mpc_imagref(z_), MPFR_RNDN);
        const int l = mpfr_log10(mpc_realref(w_), t_, MPFR_RNDN);
        const int p = mpfr_mul_ui(mpc_realref(w_), mpc_realref(w_),
                                  f == ComplexFunctionId::kFieldDecibels ? 20 : 10, MPFR_RNDN);
        mpfr_set_zero(mpc_imagref(w_), 1);
        return Exactness{m == 0 && l == 0 && p == 0, true};
      }
      case ComplexFunctionId::kFromFieldDecibels:
      case ComplexFunctionId::kFromPowerDecibels: {
        mpfr_set_prec(t_, precision + 64);
        mpfr_set_ui(t_, 10, MPFR_RNDN);
        mpfr_log(t_, t_, MPFR_RNDN);
        mpfr_div_ui(t_, t_, f == ComplexFunctionId::kFromFieldDecibels ? 20 : 10, MPFR_RNDN);
        mpc_set_prec(clamped_, precision + 64);
        mpfr_mul(mpc_realref(clamped_), mpc_realref(z_), t_, MPFR_RNDN);
        mpfr_mul(mpc_imagref(clamped_), mpc_imagref(z_), t_, MPFR_RNDN);
        mpfr_ptr re = mpc_realref(clamped_);
        if (mpfr_cmpabs_ui(re, 1 << 15) > 0)
          mpfr_set_si(re, mpfr_sgn(re) < 0 ? -(1 << 15) : 1 << 15, MPFR_RNDN);
        inexact = mpc_exp(w_, clamped_, MPC_RNDNN);
        return Exactness{false, MPC_INEX_IM(inexact) == 0 && RealIsZero(z.im)};
      }
      case ComplexFunctionId::kPolar: {
        const int re = mpfr_hypot(mpc_realref(w_), mpc_realref(z_), mpc_imagref(z_), MPFR_RNDN);
        const int im = mpfr_atan2(mpc_imagref(w_), mpc_imagref(z_), mpc_realref(z_), MPFR_RNDN);
        return Exactness{re == 0, im == 0};
      }
    }
    return Exactness{MPC_INEX_RE(inexact) == 0, MPC_INEX_IM(inexact) == 0};
  }

  // The operand of TAN with its imaginary part (of TANH: its real part) clamped to 64 in
  // magnitude: from 64 on, the other component of the exact value lies below 2^-180 (or is 0) and
  // this one within 2^-180 of +-1, so both round as at 64; MPC takes hours for parts of 2^100.
  mpc_srcptr ClampedHyperbolicPart(mpc_srcptr z, bool realPart) {
    mpc_set_prec(clamped_, kReal48Precision);
    mpc_set(clamped_, z, MPC_RNDNN);
    mpfr_ptr part = realPart ? mpc_realref(clamped_) : mpc_imagref(clamped_);
    if (mpfr_cmpabs_ui(part, 64) > 0) mpfr_set_si(part, mpfr_sgn(part) < 0 ? -64 : 64, MPFR_RNDN);
    return clamped_;
  }

  static bool InThirdQuadrant(Complex z) { return RealIsNegative(z.re) && RealIsNegative(z.im); }

  // im += 2 pi, with pi carried beyond the precision of im; whether the sum is exact is not
  // known (it never is), so it counts as inexact.
  bool AddTwoPi(mpfr_prec_t precision) {
    mpfr_set_prec(t_, precision + 64);
    mpfr_const_pi(t_, MPFR_RNDN);
    mpfr_mul_2ui(t_, t_, 1, MPFR_RNDN);
    mpfr_add(mpc_imagref(w_), mpc_imagref(w_), t_, MPFR_RNDN);
    return false;
  }

  mpc_t z_;  // the operand, exactly
  mpc_t w_;  // the high-precision result
  mpc_t clamped_;
  mpc_t e_;              // the exponent of POW, the second operand of PAR, exactly
  mpc_t product_, sum_;  // of PAR, exactly
  mpfr_t t_;
  mpfr_exp_t oldEmin_, oldEmax_;
};
