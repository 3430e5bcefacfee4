// The exponential and the four functions built on it (Exp, Cos, Sin, Cosh, Sinh) where e^x or
// 1/t leaves the Real48 range although the final components need not, and the square root whose
// halved phase lies below the range: against the true values, computed by GNU MPFR at 200 bits,
// and the fault raised exactly when a true component lies beyond the range.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "numbers/complex.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

using ComplexFunction = Complex (*)(Complex);
// re and im of f(x + yi); t is scratch.
using ExactFunction = void (*)(mpfr_ptr re, mpfr_ptr im, mpfr_srcptr x, mpfr_srcptr y, mpfr_ptr t);

void ExactExp(mpfr_ptr re, mpfr_ptr im, mpfr_srcptr x, mpfr_srcptr y, mpfr_ptr t) {
  mpfr_exp(t, x, MPFR_RNDN);
  mpfr_cos(re, y, MPFR_RNDN);
  mpfr_mul(re, re, t, MPFR_RNDN);
  mpfr_sin(im, y, MPFR_RNDN);
  mpfr_mul(im, im, t, MPFR_RNDN);
}

// f(x) g(y) + i h(x) k(y), the form of each of cosh, sinh, cos and sin of x + yi.
template <auto f, auto g, auto h, auto k, bool negateIm = false>
void ExactProducts(mpfr_ptr re, mpfr_ptr im, mpfr_srcptr x, mpfr_srcptr y, mpfr_ptr t) {
  f(t, x, MPFR_RNDN);
  g(re, y, MPFR_RNDN);
  mpfr_mul(re, re, t, MPFR_RNDN);
  h(t, x, MPFR_RNDN);
  k(im, y, MPFR_RNDN);
  mpfr_mul(im, im, t, MPFR_RNDN);
  if (negateIm) mpfr_neg(im, im, MPFR_RNDN);
}

constexpr ExactFunction ExactCosh = ExactProducts<mpfr_cosh, mpfr_cos, mpfr_sinh, mpfr_sin>;
constexpr ExactFunction ExactSinh = ExactProducts<mpfr_sinh, mpfr_cos, mpfr_cosh, mpfr_sin>;
constexpr ExactFunction ExactCos = ExactProducts<mpfr_cos, mpfr_cosh, mpfr_sin, mpfr_sinh, true>;
constexpr ExactFunction ExactSin = ExactProducts<mpfr_sin, mpfr_cosh, mpfr_cos, mpfr_sinh>;

// The principal root, which the square root gives for x > 0: re = sqrt((|z| + x) / 2),
// im = y / (2 re).
void ExactSqrtOfRightHalf(mpfr_ptr re, mpfr_ptr im, mpfr_srcptr x, mpfr_srcptr y, mpfr_ptr t) {
  mpfr_hypot(t, x, y, MPFR_RNDN);
  mpfr_add(t, t, x, MPFR_RNDN);
  mpfr_div_2ui(t, t, 1, MPFR_RNDN);
  mpfr_sqrt(re, t, MPFR_RNDN);
  mpfr_div(im, y, re, MPFR_RNDN);
  mpfr_div_2ui(im, im, 1, MPFR_RNDN);
}

// Where a true component lies, and how far a result is from it.
class TrueValue {
 public:
  TrueValue() { mpfr_inits2(200, x_, y_, t_, re_, im_, diff_, static_cast<mpfr_ptr>(nullptr)); }
  ~TrueValue() { mpfr_clears(x_, y_, t_, re_, im_, diff_, static_cast<mpfr_ptr>(nullptr)); }
  TrueValue(const TrueValue&) = delete;
  TrueValue& operator=(const TrueValue&) = delete;

  void Of(ExactFunction f, Complex z) {
    Real48ToMpfr(z.re, x_);
    Real48ToMpfr(z.im, y_);
    f(re_, im_, x_, y_, t_);
  }
  mpfr_srcptr Re() const { return re_; }
  mpfr_srcptr Im() const { return im_; }

  // Whether the true component rounds beyond the largest Real48.
  static bool Beyond(mpfr_srcptr v) {
    bool fault = false;
    MpfrToReal48(v, &fault);
    return fault;
  }
  // The distance of got from v in units of the last bit of v's binade (of the lowest binade for a
  // v below the range); 0 when v is under the range and got is the zero it flushes to.
  double UlpError(Real48 got, mpfr_srcptr v) {
    if (RealIsZero(got) && RealIsZero(MpfrToReal48(v, nullptr))) return 0;  // both flushed
    Real48ToMpfr(got, diff_);
    mpfr_sub(diff_, diff_, v, MPFR_RNDN);
    const long binade = mpfr_zero_p(v) ? -128 : std::max<long>(mpfr_get_exp(v) - 1, -128);
    mpfr_mul_2si(diff_, diff_, 39 - binade, MPFR_RNDN);
    return std::fabs(mpfr_get_d(diff_, MPFR_RNDN));
  }

 private:
  mpfr_t x_, y_, t_, re_, im_, diff_;
};

struct EdgeCase {
  const char* name;
  ComplexFunction ours;
  ExactFunction exact;
  Complex z;
  double ulps = 2;  // a few roundings of the result's own size
};

// The root is e to a rounded logarithm: for |z| near 1E30 to 1E38 the halved logarithm, about 35
// to 44, carries an error of up to 2^-35, which is 2^-35 relative in the root: up to 32 units.
constexpr double kRootOfLargeUlps = 64;

// Cases whose true value lies inside the range while e^x or 1/t does not: no fault, and each
// component within a few roundings of the true value.
TEST(ComplexExponentRange, TrueValuesInsideTheRangeAreReached) {
  const Real48 quarterPi = R(0.785398163397448309616L);
  const EdgeCase cases[] = {
      {"COSH(-88.5+0i)", ComplexCosh, ExactCosh, {R(-88.5L), kRealZero}},
      {"COSH(88.5+0i)", ComplexCosh, ExactCosh, {R(88.5L), kRealZero}},
      {"SINH(-88.5+0i)", ComplexSinh, ExactSinh, {R(-88.5L), kRealZero}},
      {"SINH(88.5+0i)", ComplexSinh, ExactSinh, {R(88.5L), kRealZero}},
      {"COSH(-88.6+1.5i)", ComplexCosh, ExactCosh, {R(-88.6L), R(1.5L)}},
      {"COS(0+88.5i)", ComplexCos, ExactCos, {kRealZero, R(88.5L)}},
      {"COS(0-88.5i)", ComplexCos, ExactCos, {kRealZero, R(-88.5L)}},
      {"SIN(1+88.5i)", ComplexSin, ExactSin, {kRealOne, R(88.5L)}},
      {"EXP(88.3+pi/4 i)", ComplexExp, ExactExp, {R(88.3L), quarterPi}},
      {"EXP(88.2-3pi/4 i)", ComplexExp, ExactExp, {R(88.2L), R(-2.35619449019234492885L)}},
      {"SQRT(1E30+1E-10i)", ComplexSqrt, ExactSqrtOfRightHalf, {R(1e30L), R(1e-10L)},
       kRootOfLargeUlps},
      {"SQRT(1E38-0.1i)", ComplexSqrt, ExactSqrtOfRightHalf, {R(1e38L), R(-0.1L)},
       kRootOfLargeUlps},
  };
  TrueValue exact;
  for (const EdgeCase& c : cases) {
    ClearArithmeticFault();
    const Complex r = c.ours(c.z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    exact.Of(c.exact, c.z);
    EXPECT_LE(exact.UlpError(r.re, exact.Re()), c.ulps) << c.name << ": re " << Hex(r.re);
    EXPECT_LE(exact.UlpError(r.im, exact.Im()), c.ulps) << c.name << ": im " << Hex(r.im);
  }
}

// e^x beyond the range in one direction and its reciprocal in the other: the true value is beyond
// the range, whatever the underflowing t would have made of it. Up to real parts so large that
// e^x is stood in for (8192 and more; MPFR calls e^1E30 infinite), and with sin(0) = 0 exactly
// for an imaginary part.
TEST(ComplexExponentRange, TrueValuesBeyondTheRangeFault) {
  const EdgeCase cases[] = {
      {"COSH(-100+0i)", ComplexCosh, ExactCosh, {R(-100), kRealZero}},
      {"SINH(-100+0i)", ComplexSinh, ExactSinh, {R(-100), kRealZero}},
      {"COSH(-88.8+0i)", ComplexCosh, ExactCosh, {R(-88.8L), kRealZero}},
      {"COS(0+100i)", ComplexCos, ExactCos, {kRealZero, R(100)}},
      {"SIN(2+100i)", ComplexSin, ExactSin, {R(2), R(100)}},
      {"EXP(88.5+pi/4 i)", ComplexExp, ExactExp, {R(88.5L), R(0.785398163397448309616L)}},
      {"COSH(-1E30+0i)", ComplexCosh, ExactCosh, {R(-1e30L), kRealZero}},
      {"SINH(1E30+3i)", ComplexSinh, ExactSinh, {R(1e30L), R(3)}},
      {"COS(1+1E30i)", ComplexCos, ExactCos, {kRealOne, R(1e30L)}},
      {"SIN(0-8192i)", ComplexSin, ExactSin, {kRealZero, R(-8192)}},
      {"EXP(1E30+0i)", ComplexExp, ExactExp, {R(1e30L), kRealZero}},
  };
  TrueValue exact;
  for (const EdgeCase& c : cases) {
    ClearArithmeticFault();
    c.ours(c.z);
    EXPECT_TRUE(ArithmeticFaultRaised()) << c.name;
    exact.Of(c.exact, c.z);
    EXPECT_TRUE(TrueValue::Beyond(exact.Re()) || TrueValue::Beyond(exact.Im())) << c.name;
  }
}

// The exponential of a real part far below the range is a result under the range, flushed to 0.
TEST(ComplexExponentRange, ExponentialUnderTheRangeIsZeroWithoutFault) {
  const Complex arguments[] = {{R(-100), kRealZero}, {R(-88.8L), R(1)}, {R(-1e30L), R(3)}};
  for (const Complex z : arguments) {
    ClearArithmeticFault();
    EXPECT_TRUE(BitsEqual(ComplexExp(z), kComplexZero)) << Hex(z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << Hex(z);
  }
}

// Random arguments across the edge of the range, real parts (imaginary parts for COS and SIN) of
// 80 to 95 in magnitude: a fault exactly when a true component lies beyond the range (but for results within
// a few units of the largest Real48), and otherwise each component within a few roundings of the
// true value (0 for a true value under the range). The real part of COS and SIN stays inside
// [0, pi], where the reduction loops take no step.
struct SweepCase {
  const char* name;
  ComplexFunction ours;
  ExactFunction exact;
  bool turned;  // the exponent comes from z.im
};

TEST(ComplexExponentRange, RandomArgumentsAcrossTheEdge) {
  const SweepCase functions[] = {
      {"EXP", ComplexExp, ExactExp, false},   {"COSH", ComplexCosh, ExactCosh, false},
      {"SINH", ComplexSinh, ExactSinh, false}, {"COS", ComplexCos, ExactCos, true},
      {"SIN", ComplexSin, ExactSin, true},
  };
  constexpr int kCases = 5000;
  // The steps' own error: a quotient of rounded squares of rounded products. The same steps show
  // up to about 5.3 units for real parts of 30 to 40, where every intermediate lies in range.
  constexpr double kTolerance = 8.0;
  TrueValue exact;
  for (const SweepCase& f : functions) {
    OperandSource source(0xED6E + f.name[0] + f.name[1]);
    double worst = 0;
    int faults = 0;
    for (int i = 0; i < kCases; ++i) {
      const Real48 driver = source.Coin() ? source.Between(80, 95) : source.Between(-95, -80);
      const Real48 other = f.turned ? source.Between(0, 3.1L) : source.Between(-3.1L, 3.1L);
      const Complex z = f.turned ? Complex{other, driver} : Complex{driver, other};
      ClearArithmeticFault();
      const Complex r = f.ours(z);
      const bool fault = ArithmeticFaultRaised();
      exact.Of(f.exact, z);
      const bool beyond = TrueValue::Beyond(exact.Re()) || TrueValue::Beyond(exact.Im());
      if (fault != beyond) {
        // Only a true component next to the largest Real48 may fall on either side.
        const double re = exact.UlpError(kRealLargest, exact.Re());
        const double im = exact.UlpError(kRealLargest, exact.Im());
        const double reNeg = exact.UlpError(RealNeg(kRealLargest), exact.Re());
        const double imNeg = exact.UlpError(RealNeg(kRealLargest), exact.Im());
        EXPECT_LE(std::min({re, im, reNeg, imNeg}), kTolerance)
            << f.name << "(" << Hex(z) << "): fault " << fault;
        continue;
      }
      if (fault) {
        ++faults;
        continue;
      }
      const double error =
          std::max(exact.UlpError(r.re, exact.Re()), exact.UlpError(r.im, exact.Im()));
      worst = std::max(worst, error);
      ASSERT_LE(error, kTolerance) << f.name << "(" << Hex(z) << ") gives " << Hex(r);
    }
    // Both sides of the edge are met.
    EXPECT_GT(faults, kCases / 10) << f.name;
    EXPECT_LT(faults, kCases * 9 / 10) << f.name;
    std::printf("%s: worst error %.3f units of the last bit, %d of %d faults\n", f.name, worst,
                faults, kCases);
  }
}

}  // namespace
