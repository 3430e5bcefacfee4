// Complex functions: exact results on the branches (LN's phase in [-pi/2, 3pi/2), the polar phase
// in (-pi, pi]), the faults, and the edges of the range checked against GNU MPC one by one.
// The million-argument comparison with MPC is complex_mpc_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "numbers/complex.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpc_oracle.h"

namespace {

// The Real48 values nearest pi and pi/2 (both lie below the true values).
const Real48 kNearestPi = MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49);
// The five bytes after the exponent byte are those of pi and the exponent is one lower, 0x81
// against 0x82, so this is exactly half of kNearestPi.
const Real48 kNearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);

using ComplexFunction = Complex (*)(Complex);

TEST(ComplexFunctions, ExactLogarithmPhases) {
  const struct {
    const char* name;
    Complex z;
    // The table fixes the phase alone; the real part, the logarithm of the modulus, is checked
    // once after the loop.
    Real48 im;
  } cases[] = {
      {"LN(-1+0i)", {R(-1), kRealZero}, kNearestPi},
      {"LN(-1E30+0i)", {R(-1e30L), kRealZero}, kNearestPi},
      {"LN(0+1i)", ComplexI, kNearestHalfPi},
      {"LN(0-1i)", {kRealZero, R(-1)}, RealNeg(kNearestHalfPi)},  // the lower end of the branch
      {"LN(0-1E-30i)", {kRealZero, R(-1e-30L)}, RealNeg(kNearestHalfPi)},
      {"LN(1+0i)", ComplexOne, kRealZero},
  };
  for (const auto& c : cases) {
    // Cleared before each call, so that the flag read below speaks for this case alone.
    ClearArithmeticFault();
    const Complex r = ComplexLn(c.z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    // Comparing the bytes as text leaves no tolerance: a phase one unit off in the last place
    // fails, and the message shows both values.
    EXPECT_EQ(Hex(r.im), Hex(c.im)) << c.name;
  }
  EXPECT_EQ(Hex(ComplexLn(ComplexOne).re), Hex(kRealZero));
}

TEST(ComplexFunctions, Faults) {
  const struct {
    const char* name;
    ComplexFunction f;
    // The largest Real48 is about 1.70E38. e^89 is 4.49E38 and even its half, the size of
    // COSH(89), is 2.24E38. One component out of range is enough: SINH(89+1i) has a real part near
    // 1.21E38, which fits, but an imaginary part near 1.89E38, which does not.
    Complex z;
  } cases[] = {
      {"LN(0+0i)", ComplexLn, kComplexZero},
      {"LN(stray zero)", ComplexLn, {MakeReal48(0, 7, 7, 7, 7, 0x87), kRealZero}},
      {"EXP(89+0i)", ComplexExp, {R(89), kRealZero}},
      {"COSH(89+0i)", ComplexCosh, {R(89), kRealZero}},
      {"SINH(89+1i)", ComplexSinh, {R(89), R(1)}},
      {"COS(0-89i)", ComplexCos, {kRealZero, R(-89)}},
      {"SIN(3-89i)", ComplexSin, {R(3), R(-89)}},
      {"EXP(88+0i) x (2+0i)",
       [](Complex z) {
         // e^88 is about 1.65E38 and still fits, so the fault has to come from the doubling to
         // 3.3E38.
         return ComplexMul(ComplexExp(z), {R(2), kRealZero});
       },
       {R(88), kRealZero}},
  };
  for (const auto& c : cases) {
    ClearArithmeticFault();
    // The result is dropped because these cases fix the flag and say nothing about the value left
    // after a fault.
    c.f(c.z);
    EXPECT_TRUE(ArithmeticFaultRaised()) << c.name;
  }
}

TEST(ComplexFunctions, SquareRootOfZeroIsZeroWithoutFault) {
  ClearArithmeticFault();
  EXPECT_TRUE(BitsEqual(ComplexSqrt(kComplexZero), kComplexZero));
  // A zero exponent byte makes the number zero whatever the other bytes hold. The root must come
  // back as the plain zero, without those stray bytes.
  EXPECT_TRUE(
      BitsEqual(ComplexSqrt(Complex{MakeReal48(0, 7, 7, 7, 7, 0x87), kRealZero}), kComplexZero));
  EXPECT_FALSE(ArithmeticFaultRaised());
}

// Arguments where e^x, 1/e^x or a sum of squares leaves the range although the result need not,
// and the other way round: each against the oracle, result and fault.
TEST(ComplexFunctions, EdgesOfTheRangeAsTheOracleSays) {
  // Sine and cosine are both about 0.7071 here, which moves the overflow limit of EXP: e^88.3 is
  // 2.23E38 but its components are 1.58E38 and fit, while those of e^88.5 are 1.93E38 and do not.
  const Real48 quarterPi = R(0.785398163397448309616L);
  const struct {
    const char* name;
    // The id picks the oracle's function and f ours. Both must name the same one, as nothing but
    // the comparison itself ties them together.
    ComplexFunctionId id;
    ComplexFunction f;
    Complex z;
  } cases[] = {
      {"COSH(-88.5+0i)", ComplexFunctionId::kCosh, ComplexCosh, {R(-88.5L), kRealZero}},
      {"SINH(88.5+0i)", ComplexFunctionId::kSinh, ComplexSinh, {R(88.5L), kRealZero}},
      {"COSH(-88.6+1.5i)", ComplexFunctionId::kCosh, ComplexCosh, {R(-88.6L), R(1.5L)}},
      {"COS(0-88.5i)", ComplexFunctionId::kCos, ComplexCos, {kRealZero, R(-88.5L)}},
      {"SIN(1+88.5i)", ComplexFunctionId::kSin, ComplexSin, {kRealOne, R(88.5L)}},
      {"EXP(88.3+pi/4 i)", ComplexFunctionId::kExp, ComplexExp, {R(88.3L), quarterPi}},
      {"EXP(88.5+pi/4 i)", ComplexFunctionId::kExp, ComplexExp, {R(88.5L), quarterPi}},
      {"EXP(-100+0i)", ComplexFunctionId::kExp, ComplexExp, {R(-100), kRealZero}},
      {"EXP(-1E30+3i)", ComplexFunctionId::kExp, ComplexExp, {R(-1e30L), R(3)}},
      {"COSH(-100+0i)", ComplexFunctionId::kCosh, ComplexCosh, {R(-100), kRealZero}},
      {"SINH(1E30+3i)", ComplexFunctionId::kSinh, ComplexSinh, {R(1e30L), R(3)}},
      {"SIN(0-8192i)", ComplexFunctionId::kSin, ComplexSin, {kRealZero, R(-8192)}},
      {"SQRT(1E38-0.1i)", ComplexFunctionId::kSqrt, ComplexSqrt, {R(1e38L), R(-0.1L)}},
      {"SQRT(largest+largest i)",
       ComplexFunctionId::kSqrt,
       ComplexSqrt,
       {kRealLargest, kRealLargest}},
      {"LN(largest-largest i)",
       ComplexFunctionId::kLn,
       ComplexLn,
       {kRealLargest, RealNeg(kRealLargest)}},
      {"LN(smallest+smallest i)",
       ComplexFunctionId::kLn,
       ComplexLn,
       {kRealSmallest, kRealSmallest}},
      {"POLAR(1.1E38+1.1E38i)",
       ComplexFunctionId::kPolar,
       [](Complex z) {
         // The oracle returns the polar form as a Complex with the amplitude in re and the phase
         // in im, so ours is packed the same way. The amplitude here is 1.56E38, in range although
         // the squares are not.
         const Polar p = PolarForm(z);
         return Complex{p.amplitude, p.phase};
       },
       {R(1.1e38L), R(1.1e38L)}},
      {"POLAR(1E38-1.5E38i)",
       ComplexFunctionId::kPolar,
       [](Complex z) {
         // Here both components fit but the amplitude, about 1.80E38, is beyond the largest
         // Real48.
         const Polar p = PolarForm(z);
         return Complex{p.amplitude, p.phase};
       },
       {R(1e38L), R(-1.5e38L)}},
  };
  MpcOracle oracle;
  for (const auto& c : cases) {
    const ExpectedComplex expected = oracle.Of(c.id, c.z);
    // Cleared after the oracle has run, so that the flag reflects our call and not the oracle's
    // work.
    ClearArithmeticFault();
    const Complex r = c.f(c.z);
    // A mismatch ends the whole test, since values cannot be compared once the two sides disagree
    // about the fault.
    ASSERT_EQ(ArithmeticFaultRaised(), expected.fault) << c.name;
    if (!expected.fault) {
      EXPECT_EQ(Hex(r), Hex(expected.value)) << c.name;
    }
  }
}

// ---- PolarForm ---------------------------------------------------------------------------------

TEST(PolarForm, ExactAmplitudesAndPhases) {
  const struct {
    const char* name;
    Complex z;
    // With a real part of -1E-30 the true phase passes pi/2 by only 2E-31, far less than the
    // spacing of Real48 values there, about 1.8E-12, so it rounds to the same bytes as on the
    // axis.
    Real48 amplitude, phase;
  } cases[] = {
      {"-2+0i", {R(-2), kRealZero}, R(2), kNearestPi},
      {"2+0i", {R(2), kRealZero}, R(2), kRealZero},
      {"0-5i", {kRealZero, R(-5)}, R(5), RealNeg(kNearestHalfPi)},
      {"0+5i", {kRealZero, R(5)}, R(5), kNearestHalfPi},
      {"-1E-30+5i", {R(-1e-30L), R(5)}, R(5), kNearestHalfPi},
      {"-1E-30-5i", {R(-1e-30L), R(-5)}, R(5), RealNeg(kNearestHalfPi)},
      {"3+4i", {R(3), R(4)}, R(5), MakeReal48(0x80, 0x0E, 0x2B, 0x38, 0x63, 0x6D)},
      {"0+0i", kComplexZero, kRealZero, kRealZero},
  };
  MpcOracle oracle;
  for (const auto& c : cases) {
    ClearArithmeticFault();
    const Polar p = PolarForm(c.z);
    // This covers 0+0i too: unlike LN, the polar form accepts zero and gives it amplitude and
    // phase zero.
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    EXPECT_EQ(Hex(p.amplitude), Hex(c.amplitude)) << c.name;
    EXPECT_EQ(Hex(p.phase), Hex(c.phase)) << c.name;
    // The table itself agrees with the oracle.
    EXPECT_EQ(Hex(oracle.Of(ComplexFunctionId::kPolar, c.z).value),
              Hex(Complex{c.amplitude, c.phase}))
        << c.name;
  }
}

}  // namespace
