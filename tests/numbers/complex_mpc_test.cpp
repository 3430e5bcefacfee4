// The complex functions against GNU MPC (tests/numbers/mpc_oracle.h): a million seeded arguments
// per function over the whole range, in shards that run side by side, each result compared byte
// for byte with the correctly rounded one and the fault flag with the oracle's; not one may
// differ. The arguments come from a table of kinds per function: ordinary moderate values, tiny
// and huge ones, real and purely imaginary ones, the neighbourhood of the axes, of the branch cut
// and of the unit circle, and the edges where a component overflows or vanishes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "numbers/complex.h"
#include "numbers/engineering.h"
#include "numbers/internal/settle.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_adapters.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpc_oracle.h"
#include "tests/numbers/oracle_arguments.h"
#include "tests/numbers/oracle_misses.h"

namespace {

// A million per function in the release build; the sanitizer build, many times slower, sets
// QX_ORACLE_ARGUMENTS to a tenth (tests/numbers/CMakeLists.txt).
#ifndef QX_ORACLE_ARGUMENTS
#define QX_ORACLE_ARGUMENTS 1000000
#endif
constexpr int kArgumentsPerFunction = QX_ORACLE_ARGUMENTS;
constexpr int kShards = 10;

struct ArgumentKind {
  const char* name;
  Complex (*make)(ArgumentSource&);
};

// ---- Kinds of argument, shared ------------------------------------------------------------------

Complex Moderate(ArgumentSource& s) { return {s.Signed(-6, 6), s.Signed(-6, 6)}; }
Complex WholeRange(ArgumentSource& s) { return {s.Signed(-128, 126), s.Signed(-128, 126)}; }
Complex Tiny(ArgumentSource& s) { return {s.Signed(-128, -20), s.Signed(-128, -20)}; }
Complex Huge(ArgumentSource& s) { return {s.Signed(20, 126), s.Signed(20, 126)}; }
Complex TinyAndHuge(ArgumentSource& s) {
  const Real48 tiny = s.Signed(-128, -20);
  const Real48 huge = s.Signed(20, 126);
  return s.Coin() ? Complex{tiny, huge} : Complex{huge, tiny};
}
Complex Real(ArgumentSource& s) {
  return {s.Coin() ? s.Signed(-128, 126) : s.Signed(-6, 6), kRealZero};
}
Complex Imaginary(ArgumentSource& s) {
  return {kRealZero, s.Coin() ? s.Signed(-128, 126) : s.Signed(-6, 6)};
}
// One component 2^-20 to 2^-100 of the other.
Complex NearAnAxis(ArgumentSource& s) {
  const int exponent = s.Uniform(-40, 40);
  const Real48 large = s.Signed(exponent, exponent);
  const int below = exponent - s.Uniform(20, 100);
  const Real48 small = below < -128 ? kRealZero : s.Signed(below, below);
  return s.Coin() ? Complex{large, small} : Complex{small, large};
}
// Negative real parts with imaginary parts next to zero on either side of the cut.
Complex NearTheBranchCut(ArgumentSource& s) {
  const Real48 re = RealNeg(s.Coin() ? s.Positive(-6, 6) : s.Positive(-128, 126));
  switch (s.Uniform(0, 3)) {
    case 0: return {re, kRealZero};
    default: return {re, s.Signed(-128, -10)};
  }
}
// Gaussian integers and halves: exact cancellations, exact roots and exact zeros.
Complex SmallWholeNumbers(ArgumentSource& s) {
  const auto small = [&s] {
    const int n = s.Uniform(-12, 12);
    return s.Uniform(0, 3) == 0 ? RealDiv(RealFromInteger(n), kRealTwo) : RealFromInteger(n);
  };
  return {small(), small()};
}
// Zero components, some with stray bytes after the zero exponent, which count as zero all the same.
Complex Zeros(ArgumentSource& s) {
  const auto component = [&s] {
    switch (s.Uniform(0, 2)) {
      case 0: return kRealZero;
      case 1: return FromParts(s.Coin(), 0, static_cast<std::uint64_t>(s.Uniform(1, 1 << 30)));
      default: return s.Signed(-128, 126);
    }
  };
  return {component(), component()};
}
// A component next to the largest Real48, or next to the smallest.
Complex EdgesOfTheRange(ArgumentSource& s) {
  const Real48 edge = s.Coin() ? s.Signed(124, 126) : s.Signed(-128, -126);
  const Real48 other = s.Coin() ? s.Signed(-128, 126) : s.Signed(124, 126);
  return s.Coin() ? Complex{edge, other} : Complex{other, edge};
}

// ---- Kinds of argument, for some functions ------------------------------------------------------

// |z| next to 1, where the real part of LN cancels.
Complex NearTheUnitCircle(ArgumentSource& s) { return s.NearUnitCircle(); }
Complex NearOne(ArgumentSource& s) {
  return {s.NearOne(), s.Coin() ? kRealZero : s.Signed(-128, -20)};
}
// The exponential's real part where e^x leaves the range (overflow above about 88.03, a result
// under the range below about -88.72), or the argument of the circular functions' hyperbolic part.
Real48 NearOverflowDriver(ArgumentSource& s) {
  return s.Coin() ? s.UniformReal(80, 95) : s.UniformReal(-95, -80);
}
Complex ExpNearOverflow(ArgumentSource& s) { return {NearOverflowDriver(s), s.UniformReal(-7, 7)}; }
Complex HyperbolicNearOverflow(ArgumentSource& s) {
  return {NearOverflowDriver(s), s.Coin() ? s.UniformReal(-7, 7) : kRealZero};
}
Complex CircularNearOverflow(ArgumentSource& s) {
  return {s.Coin() ? s.UniformReal(-7, 7) : kRealZero, NearOverflowDriver(s)};
}
// A turn component next to a multiple of pi/2, where sin or cos is smallest.
Complex HalfPiInTheRealPart(ArgumentSource& s) {
  const Real48 im = s.Coin() ? kRealZero : s.Coin() ? s.Signed(-128, -10) : s.UniformReal(-5, 5);
  return {s.NearMultipleOfHalfPi(s.Coin() ? 6 : 40), im};
}
Complex HalfPiInTheImaginaryPart(ArgumentSource& s) {
  const Complex z = HalfPiInTheRealPart(s);
  return {z.im, z.re};
}
// Real parts where the circular functions must reduce the argument by many turns.
Complex LargeTurns(ArgumentSource& s) {
  return {s.Signed(20, 126), s.Coin() ? kRealZero : s.UniformReal(-3, 3)};
}
Complex LargeImaginaryTurns(ArgumentSource& s) {
  const Complex z = LargeTurns(s);
  return {z.im, z.re};
}

// Phases in degrees next to and on the multiples of 15 degrees, small and large.
Complex DegreesNearMultiplesOf15(ArgumentSource& s) {
  const Real48 amplitude = s.Coin() ? s.Signed(-6, 6) : s.Signed(-128, 126);
  return {amplitude, s.NearMultipleOf(15, s.Coin() ? 5 : 50)};
}
// |re| = |im|, and points next to the diagonals.
Complex Diagonals(ArgumentSource& s) {
  const Real48 re = s.Coin() ? s.Signed(-6, 6) : s.Signed(-128, 126);
  const Real48 im = s.Coin() ? re : RealMul(re, s.Coin() ? s.NearOne() : s.Nearest(1));
  return {re, s.Coin() ? im : RealNeg(im)};
}

// Next to the poles and branch points +-i of ATAN (and ASIN's and ACOS's +-1 turned).
Complex NearPlusOrMinusI(ArgumentSource& s) {
  const Real48 im = s.Coin() ? s.NearOne() : kRealOne;
  const Real48 re = s.Coin() ? kRealZero : s.Signed(-128, -10);
  return {re, s.Coin() ? im : RealNeg(im)};
}
// The imaginary axis on and off the cuts beyond +-i, and next to it.
Complex ImaginaryAxisCuts(ArgumentSource& s) {
  const Real48 im = s.Coin() ? s.Signed(-6, 6) : s.Signed(-128, 126);
  return {s.Coin() ? kRealZero : s.Signed(-128, -20), im};
}

Complex NearPlusOrMinusOne(ArgumentSource& s) {
  const Complex z = NearPlusOrMinusI(s);
  return {z.im, z.re};
}
Complex RealAxisCuts(ArgumentSource& s) {
  const Complex z = ImaginaryAxisCuts(s);
  return {z.im, z.re};
}

// Powers of ten and their neighbours, on the axes and off them, and x^2 + y^2 a power of ten.
Complex NearPowersOfTen(ArgumentSource& s) {
  const int k = s.Uniform(-38, 38);
  const Real48 power = s.Nearest(std::pow(10.0, k));
  const Real48 near = s.Coin() ? power : RealMul(power, s.Coin() ? s.NearOne() : s.Nearest(1));
  switch (s.Uniform(0, 3)) {
    case 0: return {near, kRealZero};
    case 1: return {RealNeg(near), kRealZero};
    case 2: return {kRealZero, s.Coin() ? near : RealNeg(near)};
    default: {  // 6 + 8i scaled by powers of ten: |z| = 10^(k + 1)
      const Real48 scale = k >= 0 && k <= 15 ? power : kRealOne;
      return {RealMul(RealFromInteger(6), scale), RealMul(RealFromInteger(8), scale)};
    }
  }
}
// Decibels: whole multiples of 10 and 20 (exact powers of ten among the results), moderate and
// large values, and real parts where 10^(x/d) leaves the range (about 770 and 385).
Complex DecibelWholes(ArgumentSource& s) {
  const Real48 re = RealFromInteger(10 * s.Uniform(-80, 80));
  return {re, s.Coin() ? kRealZero : s.Signed(-6, 6)};
}
Complex DecibelsNearOverflow(ArgumentSource& s) {
  const Real48 re = s.Coin() ? s.UniformReal(370, 400) : s.UniformReal(750, 790);
  return {s.Coin() ? re : RealNeg(re), s.Coin() ? kRealZero : s.UniformReal(-50, 50)};
}

// ---- The functions ------------------------------------------------------------------------------

struct FunctionUnderTest {
  const char* name;
  ComplexFunctionId id;
  Complex (*ours)(Complex);
  std::vector<ArgumentKind> kinds;
};

const std::vector<ArgumentKind> kCommonKinds = {
    {"moderate", Moderate},
    {"whole range", WholeRange},
    {"tiny", Tiny},
    {"huge", Huge},
    {"tiny and huge", TinyAndHuge},
    {"real", Real},
    {"imaginary", Imaginary},
    {"near an axis", NearAnAxis},
    {"near the branch cut", NearTheBranchCut},
    {"small whole numbers", SmallWholeNumbers},
    {"zeros", Zeros},
    {"edges of the range", EdgesOfTheRange},
};

std::vector<ArgumentKind> CommonKindsAnd(std::vector<ArgumentKind> more) {
  std::vector<ArgumentKind> kinds = kCommonKinds;
  kinds.insert(kinds.end(), more.begin(), more.end());
  return kinds;
}

const std::vector<FunctionUnderTest>& Functions() {
  static const std::vector<FunctionUnderTest> functions = {
      {"EXP", ComplexFunctionId::kExp, ComplexExp,
       CommonKindsAnd({{"near overflow", ExpNearOverflow},
                       {"near overflow", ExpNearOverflow},
                       {"im near k pi/2", HalfPiInTheImaginaryPart},
                       {"large im", LargeImaginaryTurns}})},
      {"LN", ComplexFunctionId::kLn, ComplexLn,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near the unit circle", NearTheUnitCircle},
                       {"near 1", NearOne},
                       {"near the branch cut", NearTheBranchCut}})},
      {"SQRT", ComplexFunctionId::kSqrt, ComplexSqrt,
       CommonKindsAnd({{"near the branch cut", NearTheBranchCut},
                       {"near the unit circle", NearTheUnitCircle},
                       {"near 1", NearOne}})},
      {"SIN", ComplexFunctionId::kSin, ComplexSin,
       CommonKindsAnd({{"near overflow", CircularNearOverflow},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"large re", LargeTurns}})},
      {"COS", ComplexFunctionId::kCos, ComplexCos,
       CommonKindsAnd({{"near overflow", CircularNearOverflow},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"large re", LargeTurns}})},
      {"SINH", ComplexFunctionId::kSinh, ComplexSinh,
       CommonKindsAnd({{"near overflow", HyperbolicNearOverflow},
                       {"near overflow", HyperbolicNearOverflow},
                       {"im near k pi/2", HalfPiInTheImaginaryPart},
                       {"large im", LargeImaginaryTurns}})},
      {"COSH", ComplexFunctionId::kCosh, ComplexCosh,
       CommonKindsAnd({{"near overflow", HyperbolicNearOverflow},
                       {"near overflow", HyperbolicNearOverflow},
                       {"im near k pi/2", HalfPiInTheImaginaryPart},
                       {"large im", LargeImaginaryTurns}})},
      {"POLAR", ComplexFunctionId::kPolar, PolarAsComplex,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near the branch cut", NearTheBranchCut}})},
      {"TAN", ComplexFunctionId::kTan, ComplexTan,
       CommonKindsAnd({{"near overflow", CircularNearOverflow},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"re near k pi/2", HalfPiInTheRealPart},
                       {"large re", LargeTurns}})},
      {"TANH", ComplexFunctionId::kTanh, ComplexTanh,
       CommonKindsAnd({{"near overflow", HyperbolicNearOverflow},
                       {"im near k pi/2", HalfPiInTheImaginaryPart},
                       {"im near k pi/2", HalfPiInTheImaginaryPart},
                       {"large im", LargeImaginaryTurns}})},
      {"ATAN", ComplexFunctionId::kAtan, ComplexAtan,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near the unit circle", NearTheUnitCircle},
                       {"near +-i", NearPlusOrMinusI},
                       {"the imaginary axis", ImaginaryAxisCuts}})},
      {"ASIN", ComplexFunctionId::kAsin, ComplexAsin,
       CommonKindsAnd({{"near +-1", NearPlusOrMinusOne},
                       {"near +-1", NearPlusOrMinusOne},
                       {"the real axis", RealAxisCuts},
                       {"the real axis", RealAxisCuts}})},
      {"ACOS", ComplexFunctionId::kAcos, ComplexAcos,
       CommonKindsAnd({{"near +-1", NearPlusOrMinusOne},
                       {"near +-1", NearPlusOrMinusOne},
                       {"the real axis", RealAxisCuts},
                       {"the real axis", RealAxisCuts}})},
      {"POLARD", ComplexFunctionId::kPolarDegrees, PolarDegreesAsComplex,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"diagonals", Diagonals},
                       {"diagonals", Diagonals}})},
      {"FROMPOLAR", ComplexFunctionId::kFromPolar, FromPolarOfParts,
       CommonKindsAnd({{"phase near k pi/2", HalfPiInTheImaginaryPart},
                       {"phase near k pi/2", HalfPiInTheImaginaryPart},
                       {"large phase", LargeImaginaryTurns}})},
      {"FROMPOLARD", ComplexFunctionId::kFromPolarDegrees, FromPolarDegreesOfParts,
       CommonKindsAnd({{"degrees near k 15", DegreesNearMultiplesOf15},
                       {"degrees near k 15", DegreesNearMultiplesOf15},
                       {"degrees near k 15", DegreesNearMultiplesOf15}})},
      {"LOG10", ComplexFunctionId::kLog10, ComplexLog10,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near 1", NearOne},
                       {"near the branch cut", NearTheBranchCut},
                       {"near powers of ten", NearPowersOfTen},
                       {"near powers of ten", NearPowersOfTen}})},
      {"DB", ComplexFunctionId::kFieldDecibels, FieldDecibelsAsComplex,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near 1", NearOne},
                       {"near powers of ten", NearPowersOfTen},
                       {"near powers of ten", NearPowersOfTen}})},
      {"DBP", ComplexFunctionId::kPowerDecibels, PowerDecibelsAsComplex,
       CommonKindsAnd({{"near the unit circle", NearTheUnitCircle},
                       {"near 1", NearOne},
                       {"near powers of ten", NearPowersOfTen},
                       {"near powers of ten", NearPowersOfTen}})},
      {"UNDB", ComplexFunctionId::kFromFieldDecibels, FromFieldDecibels,
       CommonKindsAnd({{"whole decibels", DecibelWholes},
                       {"whole decibels", DecibelWholes},
                       {"near overflow", DecibelsNearOverflow},
                       {"large im", LargeImaginaryTurns}})},
      {"UNDBP", ComplexFunctionId::kFromPowerDecibels, FromPowerDecibels,
       CommonKindsAnd({{"whole decibels", DecibelWholes},
                       {"whole decibels", DecibelWholes},
                       {"near overflow", DecibelsNearOverflow},
                       {"large im", LargeImaginaryTurns}})},
  };
  return functions;
}

// ---- The comparison -----------------------------------------------------------------------------

std::string Shown(Complex z) {
  return std::string(FormatReal(z.re).view()) + std::string(FormatReal(z.im).view()) + "i [" +
         Hex(z) + "]";
}

class ComplexFunctionsAgainstMpc : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ComplexFunctionsAgainstMpc, EveryResultCorrectlyRounded) {
  const auto [which, shard] = GetParam();
  const FunctionUnderTest& f = Functions()[which];
  ArgumentSource source(0xC0FFEE00u + 1000u * which + shard);
  MpcOracle oracle;
  MissTally tally;
  const std::uint64_t forcedBefore = numbers::internal::ForcedRoundings();
  const int count = kArgumentsPerFunction / kShards;
  for (int i = 0; i < count; ++i) {
    const ArgumentKind& kind = f.kinds[i % f.kinds.size()];
    const Complex z = kind.make(source);
    const ExpectedComplex expected = oracle.Of(f.id, z);
    ClearArithmeticFault();
    const Complex ours = f.ours(z);
    const bool fault = ArithmeticFaultRaised();
    if (fault == expected.fault && (fault || BitsEqual(ours, expected.value))) continue;
    tally.Miss(kind.name, [&] {
      return std::string("  ") + f.name + "(" + Shown(z) + ") [" + kind.name + "]\n    gives " +
             (fault ? "a fault" : Shown(ours)) + "\n    correct " +
             (expected.fault ? "a fault" : Shown(expected.value)) + "\n";
    });
  }
  std::printf("%s, shard %d: %d arguments, %d misrounded\n", f.name, shard, count, tally.misses());
  EXPECT_EQ(tally.misses(), 0) << tally.Report(f.name, count);
  EXPECT_EQ(numbers::internal::ForcedRoundings() - forcedBefore, 0u)
      << f.name << ": brackets that 8 words left open, rounded as they stood";
}

INSTANTIATE_TEST_SUITE_P(Shards, ComplexFunctionsAgainstMpc,
                         testing::Combine(testing::Range(0, static_cast<int>(Functions().size())),
                                          testing::Range(0, kShards)),
                         ShardName<Functions>);

}  // namespace
