// The exact cases of the magnitude, phase, polar forms, powers, tangents and inverse functions:
// results that are exactly representable, lie on a rounding midpoint, or have a component exactly
// zero. A bracket around an approximation never settles on them, so each is decided before any
// evaluation; every case here is checked byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "numbers/complex.h"
#include "tests/numbers/complex_test_support.h"

namespace {

struct ExactCase {
  const char* name;
  Complex result;
  Complex expected;
};

void ExpectExact(const ExactCase& c) { EXPECT_EQ(Hex(c.result), Hex(c.expected)) << c.name; }

Complex Of(Polar p) { return Complex{p.amplitude, p.phase}; }
Complex C(long double re, long double im) { return Complex{R(re), R(im)}; }
Complex Re(Real48 x) { return Complex{x, kRealZero}; }
Complex Im(Real48 y) { return Complex{kRealZero, y}; }

const Real48 kNearestPi = MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49);

TEST(ExactCases, MagnitudeAndPhase) {
  const ExactCase cases[] = {
      {"ABS(3+4i)", Re(ComplexAbs(C(3, 4))), C(5, 0)},
      {"ABS(-5-12i)", Re(ComplexAbs(C(-5, -12))), C(13, 0)},
      {"ABS(20-21i)", Re(ComplexAbs(C(20, -21))), C(29, 0)},
      {"ABS(0.375+0.5i)", Re(ComplexAbs(C(0.375L, 0.5L))), C(0.625L, 0)},
      {"ABS(-7+0i)", Re(ComplexAbs(C(-7, 0))), C(7, 0)},
      {"ABS(0-2E-30i)", Re(ComplexAbs(C(0, -2e-30L))), C(2e-30L, 0)},
      {"ARG(0)", Re(ComplexArg(kComplexZero)), C(0, 0)},
      {"ARG(5+0i)", Re(ComplexArg(C(5, 0))), C(0, 0)},
      {"ARG(-5+0i)", Re(ComplexArg(C(-5, 0))), Re(kNearestPi)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

TEST(ExactCases, Degrees) {
  const ExactCase cases[] = {
      {"5 at 90", FromPolarDegrees(R(5), R(90)), C(0, 5)},
      {"5 at -90", FromPolarDegrees(R(5), R(-90)), C(0, -5)},
      {"2 at 180", FromPolarDegrees(R(2), R(180)), C(-2, 0)},
      {"2 at -540", FromPolarDegrees(R(2), R(-540)), C(-2, 0)},
      {"3 at 0", FromPolarDegrees(R(3), kRealZero), C(3, 0)},
      {"3 at 360E9", FromPolarDegrees(R(3), R(360e9L)), C(3, 0)},
      {"3 at 360 2^93", FromPolarDegrees(R(3), R(45 * 0x1p96L)), C(3, 0)},
      {"-4 at 270", FromPolarDegrees(R(-4), R(270)), C(0, 4)},
      {"0 at 37", FromPolarDegrees(kRealZero, R(37)), C(0, 0)},
      {"1 at 30: im", Im(FromPolarDegrees(R(1), R(30)).im), C(0, 0.5L)},
      {"1 at 150: im", Im(FromPolarDegrees(R(1), R(150)).im), C(0, 0.5L)},
      {"1 at -30: im", Im(FromPolarDegrees(R(1), R(-30)).im), C(0, -0.5L)},
      {"6 at 60: re", Re(FromPolarDegrees(R(6), R(60)).re), C(3, 0)},
      {"6 at 120: re", Re(FromPolarDegrees(R(6), R(120)).re), C(-3, 0)},
      {"6 at 240: re", Re(FromPolarDegrees(R(6), R(240)).re), C(-3, 0)},
      {"6 at 390: im", Im(FromPolarDegrees(R(6), R(390)).im), C(0, 3)},
      {"1 at 0 rad", FromPolar(R(1), kRealZero), C(1, 0)},
      {"0 at 1 rad", FromPolar(kRealZero, R(1)), C(0, 0)},
      {"phase of 1+1i", Of(PolarFormDegrees(C(1, 1))), Complex{ComplexAbs(C(1, 1)), R(45)}},
      {"phase of -2+2i", Of(PolarFormDegrees(C(-2, 2))), Complex{ComplexAbs(C(2, 2)), R(135)}},
      {"phase of -2-2i", Of(PolarFormDegrees(C(-2, -2))), Complex{ComplexAbs(C(2, 2)), R(-135)}},
      {"phase of 0-3i", Of(PolarFormDegrees(C(0, -3))), C(3, -90)},
      {"phase of -3+0i", Of(PolarFormDegrees(C(-3, 0))), C(3, 180)},
      // Just below the cut the true phase, above -180, rounds to -180 itself.
      {"phase of -1-7.9E-31i", Of(PolarFormDegrees(C(-1, -7.9e-31L))), C(1, -180)},
      {"phase of 0", Of(PolarFormDegrees(kComplexZero)), C(0, 0)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

const Real48 kNearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);

// The axes, where one component is exactly zero, and the cuts of ATAN on the imaginary axis, whose
// real part is pi/2 on both sides (a zero real part counts as +0).
TEST(ExactCases, Tangents) {
  const ExactCase cases[] = {
      {"TAN(0)", ComplexTan(kComplexZero), C(0, 0)},
      {"TAN(1+0i): im", Im(ComplexTan(C(1, 0)).im), C(0, 0)},
      {"TAN(0+1i): re", Re(ComplexTan(C(0, 1)).re), C(0, 0)},
      {"TAN(0+1E30i)", ComplexTan(C(0, 1e30L)), C(0, 1)},
      {"TAN(2-1E30i)", ComplexTan(C(2, -1e30L)), C(0, -1)},
      {"TANH(0+1i): re", Re(ComplexTanh(C(0, 1)).re), C(0, 0)},
      {"TANH(-1E30+3i)", ComplexTanh(C(-1e30L, 3)), C(-1, 0)},
      {"ATAN(0)", ComplexAtan(kComplexZero), C(0, 0)},
      {"ATAN(5+0i): im", Im(ComplexAtan(C(5, 0)).im), C(0, 0)},
      {"ATAN(0+0.5i): re", Re(ComplexAtan(C(0, 0.5L)).re), C(0, 0)},
      {"ATAN(0+2i): re", Re(ComplexAtan(C(0, 2)).re), Re(kNearestHalfPi)},
      {"ATAN(0-2i): re", Re(ComplexAtan(C(0, -2)).re), Re(kNearestHalfPi)},
      {"ATAN(0-1E30i): re", Re(ComplexAtan(C(0, -1e30L)).re), Re(kNearestHalfPi)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

// Zero components, and the signs on the cuts of the real axis (a zero imaginary part is +0).
TEST(ExactCases, InverseSinesAndCosines) {
  const ExactCase cases[] = {
      {"ASIN(0)", ComplexAsin(kComplexZero), C(0, 0)},
      {"ASIN(0.5+0i): im", Im(ComplexAsin(C(0.5L, 0)).im), C(0, 0)},
      {"ASIN(1+0i)", ComplexAsin(C(1, 0)), Re(kNearestHalfPi)},
      {"ASIN(-1+0i)", ComplexAsin(C(-1, 0)), Re(RealNeg(kNearestHalfPi))},
      {"ASIN(0+3i): re", Re(ComplexAsin(C(0, 3)).re), C(0, 0)},
      {"ASIN(2+0i): re", Re(ComplexAsin(C(2, 0)).re), Re(kNearestHalfPi)},
      {"ACOS(1+0i)", ComplexAcos(C(1, 0)), C(0, 0)},
      {"ACOS(-1+0i)", ComplexAcos(C(-1, 0)), Re(kNearestPi)},
      {"ACOS(0)", ComplexAcos(kComplexZero), Re(kNearestHalfPi)},
      {"ACOS(0.5+0i): im", Im(ComplexAcos(C(0.5L, 0)).im), C(0, 0)},
      {"ACOS(2+0i): re", Re(ComplexAcos(C(2, 0)).re), C(0, 0)},
      {"ACOS(0-3i): re", Re(ComplexAcos(C(0, -3)).re), Re(kNearestHalfPi)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
  EXPECT_FALSE(RealIsNegative(ComplexAsin(C(2, 0)).im));
  EXPECT_FALSE(RealIsNegative(ComplexAsin(C(-2, 0)).im));
  EXPECT_TRUE(RealIsNegative(ComplexAcos(C(2, 0)).im));
  EXPECT_TRUE(RealIsNegative(ComplexAcos(C(-2, 0)).im));
}

Complex Pow(Complex b, long double w) { return ComplexPow(b, C(w, 0)); }

// Powers whose results are exact or halfway between two Real48 values, and those with a component
// exactly zero; 0 to a power.
TEST(ExactCases, Powers) {
  const Real48 midpoint = R(1048577);  // 2^20 + 1: its square has 41 bits, ...1 halfway
  const ExactCase cases[] = {
      {"(2^20+1)^2, ties to even", Pow(Re(midpoint), 2), C(1099513724928.0L, 0)},
      {"(2^20+3)^2, ties to even", Pow(C(1048579, 0), 2), C(1099517919240.0L, 0)},
      {"3^5", Pow(C(3, 0), 5), C(243, 0)},
      {"(-2)^-3", Pow(C(-2, 0), -3), C(-0.125L, 0)},
      {"(1+i)^4", Pow(C(1, 1), 4), C(-4, 0)},
      {"(1+i)^-2", Pow(C(1, 1), -2), C(0, -0.5L)},
      {"(2+i)^3", Pow(C(2, 1), 3), C(2, 11)},
      {"(3+4i)^0.5", Pow(C(3, 4), 0.5L), C(2, 1)},
      {"(-4)^0.5", Pow(C(-4, 0), 0.5L), C(0, 2)},
      {"16^0.25", Pow(C(16, 0), 0.25L), C(2, 0)},
      {"(-8i)^1.5 = (2 - 2i)^3", Pow(C(0, -8), 1.5L), C(-16, -16)},
      {"2^-20", Pow(C(2, 0), -20), C(1.0L / 1048576, 0)},
      {"i^2", Pow(C(0, 1), 2), C(-1, 0)},
      {"i^1E12", Pow(C(0, 1), 1e12L), C(1, 0)},
      {"(-1)^0.5", Pow(C(-1, 0), 0.5L), C(0, 1)},
      {"1^(3+4i)", ComplexPow(C(1, 0), C(3, 4)), C(1, 0)},
      {"i^i: im", Im(ComplexPow(C(0, 1), C(0, 1)).im), C(0, 0)},
      {"(-2)^0.5: re", Re(Pow(C(-2, 0), 0.5L).re), C(0, 0)},
      {"(-3)^-1: im", Im(Pow(C(-3, 0), -1).im), C(0, 0)},
      {"(5+5i)^6: re", Re(Pow(C(5, 5), 6).re), C(0, 0)},
      {"7.5^(-0.5+0i) on the real axis: im", Im(Pow(C(7.5L, 0), -0.5L).im), C(0, 0)},
      {"0^0", ComplexPow(kComplexZero, kComplexZero), C(1, 0)},
      {"0^(2+3i)", ComplexPow(kComplexZero, C(2, 3)), C(0, 0)},
      {"5^0", Pow(C(5, 0), 0), C(1, 0)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

// Whole exponents beyond 2^61, where no exact power is formed: the results leave the range.
TEST(ExactCases, HugeWholePowers) {
  ClearArithmeticFault();
  ComplexPow(C(3, 0), C(0x1p68L, 0));
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  EXPECT_EQ(Hex(ComplexPow(C(0.5L, 0), C(0x1p68L, 0))), Hex(kComplexZero));
  EXPECT_EQ(Hex(ComplexPow(C(-1, 0), C(0x1p68L, 0))), Hex(C(1, 0)));
  EXPECT_FALSE(ArithmeticFaultRaised());
}

TEST(ExactCases, PowersOfZeroThatFault) {
  for (const Complex w : {C(-1, 0), C(0, 1), C(-2, 5)}) {
    ClearArithmeticFault();
    ComplexPow(kComplexZero, w);
    EXPECT_TRUE(ArithmeticFaultRaised()) << Hex(w);
  }
}

TEST(ExactCases, PolesFault) {
  for (const Complex z : {C(0, 1), C(0, -1)}) {
    ClearArithmeticFault();
    ComplexAtan(z);
    EXPECT_TRUE(ArithmeticFaultRaised()) << Hex(z);
  }
}

// A half of the smallest Real48 is below the range: zero, without a fault.
TEST(ExactCases, DegreesBelowTheRange) {
  ClearArithmeticFault();
  const Complex z = FromPolarDegrees(kRealSmallest, R(30));
  EXPECT_EQ(Hex(z.im), Hex(kRealZero));
  EXPECT_FALSE(ArithmeticFaultRaised());
}

}  // namespace
