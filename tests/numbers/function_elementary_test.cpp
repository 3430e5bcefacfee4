// Exp, Ln, Sin, Cos and ArcTan: the boundary cases of each, then GNU MPFR as the oracle over
// seeded random arguments: every result within one unit of the last bit, and the share of
// correctly rounded results reported and held to at least 99.9%.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "numbers/real48.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpfr_oracle.h"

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

// The oracle's view of f(x): the correctly rounded Real48, and the error of a candidate in units
// of the last bit of the exact value's binade.
class Oracle {
 public:
  explicit Oracle(MpfrFunction f) : f_(f) {
    mpfr_inits2(100, x_, exact_, diff_, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(rounded_, kReal48Precision);
  }
  ~Oracle() { mpfr_clears(x_, exact_, diff_, rounded_, static_cast<mpfr_ptr>(nullptr)); }
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;

  Real48 CorrectlyRounded(Real48 x, bool* fault) {
    Real48ToMpfr(x, x_);
    f_(rounded_, x_, MPFR_RNDN);
    return MpfrToReal48(rounded_, fault);
  }

  double UlpError(Real48 x, Real48 candidate) {
    Real48ToMpfr(x, x_);
    f_(exact_, x_, MPFR_RNDN);
    if (mpfr_zero_p(exact_)) return RealIsZero(candidate) ? 0.0 : 1e9;
    Real48ToMpfr(candidate, diff_);
    mpfr_sub(diff_, diff_, exact_, MPFR_RNDN);
    mpfr_abs(diff_, diff_, MPFR_RNDN);
    // exact = m 2^e with m in [0.5, 1): its Real48 binade has the unit 2^(e - 40).
    mpfr_mul_2si(diff_, diff_, 40 - mpfr_get_exp(exact_), MPFR_RNDN);
    return mpfr_get_d(diff_, MPFR_RNDN);
  }

 private:
  MpfrFunction f_;
  mpfr_t x_, exact_, diff_, rounded_;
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

// At and below -127 ln 2 the result is the nearest Real48 as long as that is 2^-128 or more, and
// zero below: compared with the oracle over a fine sweep of that stretch, without any fault.
TEST(ElementaryFunctions, ExpAtTheFootOfTheRange) {
  Oracle oracle(mpfr_exp);
  const long double from = -88.0296919311L;
  const long double to = -88.7228391117L - 0.01L;
  int zeros = 0;
  int nonZeros = 0;
  for (int i = 0; i <= 20000; ++i) {
    const Real48 x = RealFromLongDouble(from + (to - from) * i / 20000);
    ClearArithmeticFault();
    const Real48 result = RealExp(x);
    ASSERT_FALSE(ArithmeticFaultRaised()) << Hex(x);
    const Real48 expected = oracle.CorrectlyRounded(x, nullptr);
    if (!RealBitsEqual(result, expected)) {
      ASSERT_LE(oracle.UlpError(x, result), 1.0) << Hex(x);
    }
    (RealIsZero(result) ? zeros : nonZeros)++;
  }
  EXPECT_GT(zeros, 0);
  EXPECT_GT(nonZeros, 0);
}

TEST(ElementaryFunctions, SineAndCosineAcceptEveryArgument) {
  const Real48 arguments[] = {kRealLargest, RealNeg(kRealLargest), RealFromLongDouble(1e30L),
                              RealFromLongDouble(8.8e12L), RealFromLongDouble(-1e20L),
                              FromParts(false, 129 + 100, 0x123456789AULL), kRealSmallest};
  Oracle sine(mpfr_sin);
  Oracle cosine(mpfr_cos);
  for (const Real48 x : arguments) {
    ClearArithmeticFault();
    const Real48 s = RealSin(x);
    const Real48 c = RealCos(x);
    EXPECT_FALSE(ArithmeticFaultRaised()) << Hex(x);
    EXPECT_LE(sine.UlpError(x, s), 1.0) << Hex(x);
    EXPECT_LE(cosine.UlpError(x, c), 1.0) << Hex(x);
  }
}

// The Real48 values nearest to k pi/2 for |k pi/2| up to 2^20, where the sine or the cosine is
// smallest and the reduction loses the most bits (the closest, k = 413303, gives 1.9E-13): a
// sample of every 61st k, and the closest one.
TEST(ElementaryFunctions, SineAndCosineNextToMultiplesOfHalfPi) {
  Oracle sine(mpfr_sin);
  Oracle cosine(mpfr_cos);
  int cases = 0;
  int correctlyRounded = 0;
  const auto check = [&](long k) {
    const Real48 x = RealFromLongDouble(k * 1.57079632679489661923132169163975144L);
    for (const auto& [f, oracle] : {std::pair{&RealSin, &sine}, std::pair{&RealCos, &cosine}}) {
      const Real48 ours = f(x);
      ++cases;
      if (RealBitsEqual(ours, oracle->CorrectlyRounded(x, nullptr))) ++correctlyRounded;
      EXPECT_LT(oracle->UlpError(x, ours), 1.0) << Hex(x);
    }
  };
  check(413303);
  for (long k = 1; k < 667000; k += 61) {
    check(k);
    check(-k);
  }
  std::printf("Sin and Cos next to multiples of pi/2: %d arguments, %d correctly rounded\n", cases,
              correctlyRounded);
  EXPECT_GE(correctlyRounded, cases * 999 / 1000);
}

// ---- MPFR differential -------------------------------------------------------------------------

constexpr int kRandomArguments = 100000;

// Arguments with a plain random significand, without the zeros and small numbers of the
// OperandSource of the complex tests.
class ArgumentSource {
 public:
  explicit ArgumentSource(std::uint64_t seed) : rng_(seed) {}
  bool Coin() { return (rng_() & 1) != 0; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  long double Between(long double low, long double high) {
    return low + (high - low) * std::uniform_real_distribution<long double>(0, 1)(rng_);
  }
  // A random significand with a binary exponent in [low, high] (Real48 exponents, 2^E).
  Real48 WithExponent(int low, int high, bool negative) {
    return FromParts(negative, 129 + Uniform(low, high), rng_() & ((std::uint64_t{1} << 39) - 1));
  }

 private:
  std::mt19937_64 rng_;
};

struct DifferentialResult {
  int correctlyRounded = 0;
  double maxUlp = 0;
};

template <typename Generate>
DifferentialResult CompareWithOracle(const char* name, RealFunction f, MpfrFunction oracleFunction,
                                     Generate generate) {
  Oracle oracle(oracleFunction);
  ArgumentSource source(0x5EED0000 + static_cast<std::uint64_t>(name[0]) * 131 + name[1]);
  DifferentialResult result;
  for (int i = 0; i < kRandomArguments; ++i) {
    const Real48 x = generate(source);
    ClearArithmeticFault();
    const Real48 ours = f(x);
    bool oracleFault = false;
    const Real48 expected = oracle.CorrectlyRounded(x, &oracleFault);
    EXPECT_EQ(ArithmeticFaultRaised(), oracleFault) << name << "(" << Hex(x) << ")";
    if (RealBitsEqual(ours, expected)) ++result.correctlyRounded;
    // A result flushed to zero, as the correctly rounded one, lies under the range: no unit there.
    const double ulp = RealIsZero(ours) && RealIsZero(expected) ? 0 : oracle.UlpError(x, ours);
    if (ulp > result.maxUlp) result.maxUlp = ulp;
    EXPECT_LT(ulp, 1.0) << name << "(" << Hex(x) << ") = " << Hex(ours) << ", correctly rounded "
                        << Hex(expected);
  }
  const double share = 100.0 * result.correctlyRounded / kRandomArguments;
  std::printf("%s: %d random arguments, %.4f%% correctly rounded, largest error %.3f ulp\n", name,
              kRandomArguments, share, result.maxUlp);
  EXPECT_GE(result.correctlyRounded, kRandomArguments * 999 / 1000) << name;
  return result;
}

TEST(ElementaryFunctionsAgainstMpfr, Exp) {
  const Real48 faultFrom = MakeReal48(0x87, 0xE3, 0xC7, 0x33, 0x0F, 0x30);
  CompareWithOracle("Exp", RealExp, mpfr_exp, [&](ArgumentSource& s) {
    for (;;) {
      const Real48 x = s.Coin() ? RealFromLongDouble(s.Between(-88.72L, 88.03L))
                                : s.WithExponent(-45, 6, s.Coin());
      if (x < faultFrom) return x;
    }
  });
}

TEST(ElementaryFunctionsAgainstMpfr, Ln) {
  CompareWithOracle("Ln", RealLn, mpfr_log, [](ArgumentSource& s) {
    return s.Coin() ? s.WithExponent(-128, 126, false) : RealFromLongDouble(s.Between(0.5L, 2.0L));
  });
}

// Half of them within a few turns, the rest over every exponent and over the exponents where the
// last bits of the argument still matter.
Real48 AngleArgument(ArgumentSource& s) {
  switch (s.Uniform(0, 3)) {
    case 0: return s.WithExponent(-128, 126, s.Coin());
    case 1: return s.WithExponent(-20, 45, s.Coin());
    default: return RealFromLongDouble(s.Between(-10.0L, 10.0L));
  }
}

TEST(ElementaryFunctionsAgainstMpfr, Sin) { CompareWithOracle("Sin", RealSin, mpfr_sin, AngleArgument); }

TEST(ElementaryFunctionsAgainstMpfr, Cos) { CompareWithOracle("Cos", RealCos, mpfr_cos, AngleArgument); }

TEST(ElementaryFunctionsAgainstMpfr, ArcTan) {
  CompareWithOracle("ArcTan", RealArcTan, mpfr_atan, [](ArgumentSource& s) {
    return s.Coin() ? s.WithExponent(-128, 126, s.Coin()) : RealFromLongDouble(s.Between(-4, 4));
  });
}

}  // namespace
