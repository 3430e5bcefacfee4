// Exp, Ln, Sin, Cos and ArcTan: the boundary cases of each, then GNU MPFR as the oracle over a
// million seeded arguments per function, in shards that run side by side: every result the
// correctly rounded one, byte for byte, and the fault flag as the oracle says.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "numbers/elementary.h"
#include "numbers/internal/settle.h"
#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpfr_oracle.h"
#include "tests/numbers/oracle_arguments.h"
#include "tests/numbers/oracle_misses.h"
#include "tests/numbers/real48_conversions.h"

namespace {

// The next Real48 away from zero (x positive, not the largest).
Real48 NextUp(Real48 x) {
  mpfr_t v;
  mpfr_init2(v, kReal48Precision);
  Real48ToMpfr(x, v);
  mpfr_nextabove(v);
  const Real48 r = MpfrToReal48(v, nullptr);
  mpfr_clear(v);
  return r;
}

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using RealFunction = Real48 (*)(Real48);

// The oracle's view of f(x): the correctly rounded Real48, computed by MPFR at 40 bits (one
// rounding, in MPFR's own wide exponent range) and brought into the Real48 range.
class Oracle {
 public:
  explicit Oracle(MpfrFunction f) : f_(f) {
    mpfr_init2(x_, kReal48Precision);
    mpfr_init2(rounded_, kReal48Precision);
  }
  ~Oracle() { mpfr_clears(x_, rounded_, static_cast<mpfr_ptr>(nullptr)); }
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;

  Real48 CorrectlyRounded(Real48 x, bool* fault) {
    Real48ToMpfr(x, x_);
    f_(rounded_, x_, MPFR_RNDN);
    return MpfrToReal48(rounded_, fault);
  }

 private:
  MpfrFunction f_;
  mpfr_t x_, rounded_;
};

// ---- Boundary cases ----------------------------------------------------------------------------

struct ExactCase {
  const char* name;
  RealFunction f;
  Real48 argument;
  Real48 expected;
};

TEST(ElementaryFunctions, ExactValues) {
  const Real48 nearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);
  const Real48 zeroWithStrayBytes = MakeReal48(0, 0x12, 0x34, 0x56, 0x78, 0x9A);
  const ExactCase cases[] = {
      {"Exp(0)", RealExp, kRealZero, kRealOne},
      {"Exp(stray zero)", RealExp, zeroWithStrayBytes, kRealOne},
      {"Ln(1)", RealLn, kRealOne, kRealZero},
      {"Sin(0)", RealSin, kRealZero, kRealZero},
      {"Cos(0)", RealCos, kRealZero, kRealOne},
      {"ArcTan(0)", RealArcTan, kRealZero, kRealZero},
      // The arctangent stays strictly inside (-pi/2, pi/2): its limit is the Real48 nearest
      // pi/2, which lies below pi/2.
      {"ArcTan(largest)", RealArcTan, kRealLargest, nearestHalfPi},
      {"ArcTan(-largest)", RealArcTan, RealNeg(kRealLargest), RealNeg(nearestHalfPi)},
      {"ArcTan(1E30)", RealArcTan, RealFromLongDouble(1e30L), nearestHalfPi},
      // Far below the range: zero, silently.
      {"Exp(-89)", RealExp, RealFromInteger(-89), kRealZero},
      {"Exp(-largest)", RealExp, RealNeg(kRealLargest), kRealZero},
      {"Sin(smallest)", RealSin, kRealSmallest, kRealSmallest},
      {"ArcTan(-smallest)", RealArcTan, RealNeg(kRealSmallest), RealNeg(kRealSmallest)},
  };
  for (const ExactCase& c : cases) {
    ClearArithmeticFault();
    const Real48 result = c.f(c.argument);
    EXPECT_TRUE(RealBitsEqual(result, c.expected))
        << c.name << ": " << Hex(result) << " instead of " << Hex(c.expected);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
  }
}

struct FaultCase {
  const char* name;
  RealFunction f;
  Real48 argument;
};

TEST(ElementaryFunctions, FaultsOfLnAndExp) {
  const FaultCase cases[] = {
      {"Ln(0)", RealLn, kRealZero},
      {"Ln(stray zero)", RealLn, MakeReal48(0, 1, 2, 3, 4, 0x85)},
      {"Ln(-1)", RealLn, RealNeg(kRealOne)},
      {"Ln(-smallest)", RealLn, RealNeg(kRealSmallest)},
      {"Exp(89)", RealExp, RealFromInteger(89)},
      {"Exp(largest)", RealExp, kRealLargest},
  };
  for (const FaultCase& c : cases) {
    ClearArithmeticFault();
    c.f(c.argument);
    EXPECT_TRUE(ArithmeticFaultRaised()) << c.name;
  }
}

// The exponential faults exactly from the first Real48 at or above 127 ln 2 on; its lower
// neighbour gives a result just below 2^127, in range.
TEST(ElementaryFunctions, ExpFaultThresholdIsDecidedByTheArgument) {
  mpfr_t t;
  mpfr_init2(t, 300);
  mpfr_const_log2(t, MPFR_RNDN);
  mpfr_mul_ui(t, t, 127, MPFR_RNDN);
  mpfr_t r;
  mpfr_init2(r, kReal48Precision);
  mpfr_set(r, t, MPFR_RNDD);
  const Real48 below = MpfrToReal48(r, nullptr);
  mpfr_set(r, t, MPFR_RNDU);
  const Real48 above = MpfrToReal48(r, nullptr);
  mpfr_clears(t, r, static_cast<mpfr_ptr>(nullptr));
  ASSERT_TRUE(RealBitsEqual(NextUp(below), above));

  ClearArithmeticFault();
  const Real48 largestResult = RealExp(below);
  EXPECT_FALSE(ArithmeticFaultRaised());
  Oracle oracle(mpfr_exp);
  EXPECT_TRUE(RealBitsEqual(largestResult, oracle.CorrectlyRounded(below, nullptr)));
  EXPECT_EQ(largestResult.bytes[0], 0xFF);  // between 2^126 and 2^127

  RaiseArithmeticFault();  // the flag is sticky: a result in range leaves it raised
  RealExp(below);
  EXPECT_TRUE(ArithmeticFaultRaised());

  ClearArithmeticFault();
  RealExp(above);
  EXPECT_TRUE(ArithmeticFaultRaised());
}

// Arguments where an old reduction lost the most bits, and the far ends of the range.
TEST(ElementaryFunctions, SineAndCosineOfLargeAndCloseArguments) {
  const Real48 arguments[] = {kRealLargest, RealNeg(kRealLargest), RealFromLongDouble(1e30L),
                              RealFromLongDouble(8.8e12L), RealFromLongDouble(-1e20L),
                              FromParts(false, 129 + 100, 0x123456789AULL), kRealSmallest,
                              // the Real48 nearest 413303 pi/2, whose cosine is about 1.9E-13
                              RealFromLongDouble(413303 * 1.57079632679489661923132169163975144L)};
  Oracle sine(mpfr_sin);
  Oracle cosine(mpfr_cos);
  for (const Real48 x : arguments) {
    ClearArithmeticFault();
    const Real48 s = RealSin(x);
    const Real48 c = RealCos(x);
    EXPECT_FALSE(ArithmeticFaultRaised()) << Hex(x);
    EXPECT_EQ(Hex(s), Hex(sine.CorrectlyRounded(x, nullptr))) << "Sin " << Hex(x);
    EXPECT_EQ(Hex(c), Hex(cosine.CorrectlyRounded(x, nullptr))) << "Cos " << Hex(x);
  }
}

// ---- MPFR differential -------------------------------------------------------------------------

constexpr int kArgumentsPerFunction = 1000000;
constexpr int kShards = 5;

struct ArgumentKind {
  const char* name;
  Real48 (*make)(ArgumentSource&);
};

struct FunctionUnderTest {
  const char* name;
  RealFunction ours;
  MpfrFunction oracle;
  std::vector<ArgumentKind> kinds;
};

Real48 WholeRange(ArgumentSource& s) { return s.Signed(-128, 126); }
Real48 Tiny(ArgumentSource& s) { return s.Signed(-128, -20); }
Real48 Moderate(ArgumentSource& s) { return s.Signed(-6, 6); }
Real48 SmallWholeNumber(ArgumentSource& s) { return RealFromInteger(s.Uniform(-40, 40)); }

Real48 ExpArgument(ArgumentSource& s) { return s.UniformReal(-88.8, 88.1); }
// Where e^x leaves the range at the top (fault) and at the foot (zero below 2^-128).
Real48 ExpNearTheEnds(ArgumentSource& s) {
  return s.Coin() ? s.UniformReal(87.9, 88.2) : s.UniformReal(-88.9, -87.9);
}
Real48 LnArgument(ArgumentSource& s) { return s.Positive(-128, 126); }
Real48 NearOne(ArgumentSource& s) { return s.NearOne(); }
Real48 AroundOne(ArgumentSource& s) { return s.UniformReal(0.5, 2); }
// Zero and negative arguments: faults.
Real48 NotPositive(ArgumentSource& s) {
  return s.Uniform(0, 9) == 0 ? kRealZero : RealNeg(s.Positive(-128, 126));
}
Real48 FewTurns(ArgumentSource& s) { return s.UniformReal(-10, 10); }
// Exponents where the last bits of the argument still decide the result.
Real48 ManyTurns(ArgumentSource& s) { return s.Signed(-20, 45); }
Real48 NearHalfPi(ArgumentSource& s) { return s.NearMultipleOfHalfPi(6); }
Real48 NearFarMultipleOfHalfPi(ArgumentSource& s) {
  return s.NearMultipleOfHalfPi(s.Uniform(10, 60));
}
Real48 ArcTanArgument(ArgumentSource& s) { return s.UniformReal(-4, 4); }

const std::vector<ArgumentKind> kAngleKinds = {
    {"whole range", WholeRange},
    {"tiny", Tiny},
    {"few turns", FewTurns},
    {"few turns", FewTurns},
    {"many turns", ManyTurns},
    {"near pi/2", NearHalfPi},
    {"near k pi/2", NearFarMultipleOfHalfPi},
};

const std::vector<FunctionUnderTest>& Functions() {
  static const std::vector<FunctionUnderTest> functions = {
      {"Exp",
       RealExp,
       mpfr_exp,
       {{"ordinary", ExpArgument},
        {"ordinary", ExpArgument},
        {"near the ends", ExpNearTheEnds},
        {"whole range", WholeRange},
        {"tiny", Tiny},
        {"moderate", Moderate},
        {"whole numbers", SmallWholeNumber}}},
      {"Ln",
       RealLn,
       mpfr_log,
       {{"whole range", LnArgument},
        {"whole range", LnArgument},
        {"near 1", NearOne},
        {"around 1", AroundOne},
        {"zero or negative", NotPositive}}},
      {"Sin", RealSin, mpfr_sin, kAngleKinds},
      {"Cos", RealCos, mpfr_cos, kAngleKinds},
      {"ArcTan",
       RealArcTan,
       mpfr_atan,
       {{"whole range", WholeRange},
        {"ordinary", ArcTanArgument},
        {"tiny", Tiny},
        {"moderate", Moderate}}},
  };
  return functions;
}

std::string Shown(Real48 x) { return std::string(FormatReal(x).view()) + " [" + Hex(x) + "]"; }

class ElementaryFunctionsAgainstMpfr : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ElementaryFunctionsAgainstMpfr, EveryResultCorrectlyRounded) {
  const auto [which, shard] = GetParam();
  const FunctionUnderTest& f = Functions()[which];
  ArgumentSource source(0x5EED0000u + 1000u * which + shard);
  Oracle oracle(f.oracle);
  MissTally tally;
  const std::uint64_t forcedBefore = numbers::internal::ForcedRoundings();
  const int count = kArgumentsPerFunction / kShards;
  for (int i = 0; i < count; ++i) {
    const ArgumentKind& kind = f.kinds[i % f.kinds.size()];
    const Real48 x = kind.make(source);
    bool expectedFault = false;
    const Real48 expected = oracle.CorrectlyRounded(x, &expectedFault);
    ClearArithmeticFault();
    const Real48 ours = f.ours(x);
    const bool fault = ArithmeticFaultRaised();
    if (fault == expectedFault && (fault || RealBitsEqual(ours, expected))) continue;
    tally.Miss(kind.name, [&] {
      return std::string("  ") + f.name + "(" + Shown(x) + ") [" + kind.name + "]\n    gives " +
             (fault ? "a fault" : Shown(ours)) + "\n    correct " +
             (expectedFault ? "a fault" : Shown(expected)) + "\n";
    });
  }
  std::printf("%s, shard %d: %d arguments, %d misrounded\n", f.name, shard, count, tally.misses());
  EXPECT_EQ(tally.misses(), 0) << tally.Report(f.name, count);
  EXPECT_EQ(numbers::internal::ForcedRoundings() - forcedBefore, 0u)
      << f.name << ": brackets that 8 words left open, rounded as they stood";
}

INSTANTIATE_TEST_SUITE_P(Shards, ElementaryFunctionsAgainstMpfr,
                         testing::Combine(testing::Range(0, static_cast<int>(Functions().size())),
                                          testing::Range(0, kShards)),
                         ShardName<Functions>);

}  // namespace
