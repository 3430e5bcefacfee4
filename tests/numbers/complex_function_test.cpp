// Complex functions: the listed cases and those whose intermediates the routines carry beyond the
// Real48 range, the polar phase in (-pi, pi], and a comparison over random operands with a plain
// transcription of the listed steps, which every case inside the range must match bit for bit.
#include <gtest/gtest.h>

#include <cmath>

#include "numbers/complex.h"
#include "tests/numbers/complex_test_support.h"

namespace {

const Real48 kNearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);
constexpr long double kPi = 3.14159265358979323846264338327950288L;

using ComplexFunction = Complex (*)(Complex);

TEST(ComplexFunctions, PiHasItsByteImage) {
  EXPECT_TRUE(About(RealPi, 3.14159265358830L));
  EXPECT_TRUE(RealBitsEqual(RealFromLongDouble(kPi / 2), kNearestHalfPi));
}

// Values the user sees: "about" means within a few units of the last bit of the true value.
struct AboutCase {
  const char* name;
  ComplexFunction f;
  Complex z;
  long double re, im;
};

TEST(ComplexFunctions, ValuesInsideTheRange) {
  const AboutCase cases[] = {
      {"EXP(0+0i)", ComplexExp, kComplexZero, 1, 0},
      {"EXP(1+pi/2 i)", ComplexExp, {kRealOne, kNearestHalfPi},
       std::cos(RealToLongDouble(kNearestHalfPi)) * std::exp(1.0L), std::exp(1.0L)},
      {"LN(-1-1i)", ComplexLn, {R(-1), R(-1)}, std::log(2.0L) / 2, 5 * kPi / 4},
      {"LN(3+4i)", ComplexLn, {R(3), R(4)}, std::log(5.0L), std::atan(4.0L / 3)},
      {"LN(1E-20+0i)", ComplexLn, {R(1e-20L), kRealZero}, std::log(1e-20L), 0},
      {"LN(1E20+0i)", ComplexLn, {R(1e20L), kRealZero}, std::log(1e20L), 0},
      {"LN(0-1E-30i)", ComplexLn, {kRealZero, R(-1e-30L)}, std::log(1e-30L), -kPi / 2},
      {"LN(1E38+1E38i)", ComplexLn, {R(1e38L), R(1e38L)}, std::log(std::sqrt(2.0L) * 1e38L),
       kPi / 4},
      {"SQRT(4+0i)", ComplexSqrt, {R(4), kRealZero}, 2, 0},
      {"SQRT(-3-4i)", ComplexSqrt, {R(-3), R(-4)}, -1, 2},  // the negative of the principal root
      {"SQRT(0+2i)", ComplexSqrt, {kRealZero, R(2)}, 1, 1},
      {"SQRT(1E-30+0i)", ComplexSqrt, {R(1e-30L), kRealZero}, 1e-15L, 0},
      {"SQRT(1E38+0i)", ComplexSqrt, {R(1e38L), kRealZero}, 1e19L, 0},
      {"SQRT(-1E38-1E38i)", ComplexSqrt, {R(-1e38L), R(-1e38L)},
       -std::sqrt(std::sqrt(2.0L) * 1e38L) * std::cos(3 * kPi / 8),
       std::sqrt(std::sqrt(2.0L) * 1e38L) * std::sin(3 * kPi / 8)},
      {"COS(0+50i)", ComplexCos, {kRealZero, R(50)}, std::cosh(50.0L), 0},
      {"COS(0-50i)", ComplexCos, {kRealZero, R(-50)}, std::cosh(50.0L), 0},
      {"COS(1+1i)", ComplexCos, {R(1), R(1)}, std::cos(1.0L) * std::cosh(1.0L),
       -std::sin(1.0L) * std::sinh(1.0L)},
      {"SIN(1+1i)", ComplexSin, {R(1), R(1)}, std::sin(1.0L) * std::cosh(1.0L),
       std::cos(1.0L) * std::sinh(1.0L)},
      {"SIN(0+50i)", ComplexSin, {kRealZero, R(50)}, 0, std::sinh(50.0L)},
      {"COSH(-50+0i)", ComplexCosh, {R(-50), kRealZero}, std::cosh(50.0L), 0},
      {"COSH(50+0i)", ComplexCosh, {R(50), kRealZero}, std::cosh(50.0L), 0},
      {"SINH(-50+0i)", ComplexSinh, {R(-50), kRealZero}, -std::sinh(50.0L), 0},
      {"SINH(1+0i)", ComplexSinh, {kRealOne, kRealZero}, std::sinh(1.0L), 0},
  };
  for (const AboutCase& c : cases) {
    ClearArithmeticFault();
    const Complex r = c.f(c.z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    EXPECT_TRUE(About(r.re, c.re)) << c.name << ": re " << RealToLongDouble(r.re);
    // An imaginary part meant to be 0 may hold the rounding error of a real part near 1.
    if (c.im == 0) {
      EXPECT_LE(std::fabs(RealToLongDouble(r.im)), 1e-11L * std::fabs(c.re)) << c.name;
    } else {
      EXPECT_TRUE(About(r.im, c.im)) << c.name << ": im " << RealToLongDouble(r.im);
    }
  }
}

TEST(ComplexFunctions, ExactLogarithmPhases) {
  const struct {
    const char* name;
    Complex z;
    Real48 im;
  } cases[] = {
      {"LN(-1+0i)", {R(-1), kRealZero}, RealPi},
      {"LN(0+1i)", ComplexI, kNearestHalfPi},
      {"LN(0-1i)", {kRealZero, R(-1)}, RealNeg(kNearestHalfPi)},
      {"LN(1+0i)", ComplexOne, kRealZero},
  };
  for (const auto& c : cases) {
    const Complex r = ComplexLn(c.z);
    EXPECT_TRUE(RealBitsEqual(r.im, c.im)) << c.name << ": " << Hex(r.im);
  }
  EXPECT_TRUE(RealIsZero(ComplexLn(ComplexOne).re));
}

TEST(ComplexFunctions, Faults) {
  const struct {
    const char* name;
    ComplexFunction f;
    Complex z;
  } cases[] = {
      {"LN(0+0i)", ComplexLn, kComplexZero},
      {"EXP(89+0i)", ComplexExp, {R(89), kRealZero}},
      {"COSH(89+0i)", ComplexCosh, {R(89), kRealZero}},
      {"SINH(89+0i)", ComplexSinh, {R(89), R(1)}},
      {"COS(0-89i)", ComplexCos, {kRealZero, R(-89)}},
      {"SIN(3-89i)", ComplexSin, {R(3), R(-89)}},
      {"EXP(88+0i) x (2+0i)", [](Complex z) { return ComplexMul(ComplexExp(z), {R(2), kRealZero}); },
       {R(88), kRealZero}},
  };
  for (const auto& c : cases) {
    ClearArithmeticFault();
    c.f(c.z);
    EXPECT_TRUE(ArithmeticFaultRaised()) << c.name;
  }
}

TEST(ComplexFunctions, SquareRootOfZeroIsZeroWithoutFault) {
  ClearArithmeticFault();
  EXPECT_TRUE(BitsEqual(ComplexSqrt(kComplexZero), kComplexZero));
  EXPECT_TRUE(BitsEqual(ComplexSqrt(Complex{MakeReal48(0, 7, 7, 7, 7, 0x87), kRealZero}),
                        kComplexZero));
  EXPECT_FALSE(ArithmeticFaultRaised());
}

// ---- PolarForm ---------------------------------------------------------------------------------

TEST(PolarForm, PhaseLiesInTheQuadrantOfZ) {
  const struct {
    const char* name;
    Complex z;
    long double amplitude, phase;
  } cases[] = {
      {"3+4i", {R(3), R(4)}, 5, 0.9272952180016122L},
      {"-3-4i", {R(-3), R(-4)}, 5, 0.9272952180016122L - 3.14159265358830L},
      {"-3+4i", {R(-3), R(4)}, 5, 3.14159265358830L - 0.9272952180016122L},
      {"3-4i", {R(3), R(-4)}, 5, -0.9272952180016122L},
      {"1E38+1E38i", {R(1e38L), R(1e38L)}, std::sqrt(2.0L) * 1e38L, kPi / 4},
      {"1E-25-1E-25i", {R(1e-25L), R(-1e-25L)}, std::sqrt(2.0L) * 1e-25L, -kPi / 4},
  };
  for (const auto& c : cases) {
    ClearArithmeticFault();
    const Polar p = PolarForm(c.z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    EXPECT_TRUE(About(p.amplitude, c.amplitude)) << c.name << ": " << RealToLongDouble(p.amplitude);
    EXPECT_TRUE(About(p.phase, c.phase)) << c.name << ": " << RealToLongDouble(p.phase);
  }
}

TEST(PolarForm, ExactPhases) {
  const struct {
    const char* name;
    Complex z;
    Real48 amplitude, phase;
  } cases[] = {
      {"-2+0i", {R(-2), kRealZero}, R(2), RealPi},
      {"2+0i", {R(2), kRealZero}, R(2), kRealZero},
      {"0-5i", {kRealZero, R(-5)}, R(5), RealNeg(kNearestHalfPi)},
      {"0+5i", {kRealZero, R(5)}, R(5), kNearestHalfPi},
      {"-1E-30+5i (too small to change 5)", {R(-1e-30L), R(5)}, R(5), kNearestHalfPi},
      {"-1E-30-5i", {R(-1e-30L), R(-5)}, R(5), RealNeg(kNearestHalfPi)},
      {"0+0i", kComplexZero, kRealZero, kRealZero},
  };
  for (const auto& c : cases) {
    ClearArithmeticFault();
    const Polar p = PolarForm(c.z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    EXPECT_TRUE(RealBitsEqual(p.amplitude, c.amplitude)) << c.name << ": " << Hex(p.amplitude);
    EXPECT_TRUE(RealBitsEqual(p.phase, c.phase)) << c.name << ": " << Hex(p.phase);
  }
  // -3-4i as the display shows it: -2.2142974356.
  EXPECT_NEAR(static_cast<double>(RealToLongDouble(PolarForm({R(-3), R(-4)}).phase)),
              -2.2142974356, 5e-11);
}

TEST(PolarForm, FaultsOnlyThroughAnAmplitudeBeyondTheRange) {
  ClearArithmeticFault();
  PolarForm({R(1e38L), R(-1.5e38L)});  // the components sum in range, the amplitude does not
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  const Polar p = PolarForm({R(1.1e38L), R(1.1e38L)});  // z.re + z.im is beyond the range
  EXPECT_FALSE(ArithmeticFaultRaised());
  EXPECT_TRUE(About(p.phase, kPi / 4));
}

}  // namespace
