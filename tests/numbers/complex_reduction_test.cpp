// The reduction loops of the complex cosine and sine: the binade-by-binade steps against the loop
// taken one step at a time, over every binade the loop ends from, and the exact remainder where it
// would never end.
#include <gtest/gtest.h>

#include <mpfr.h>

#include "numbers/complex.h"
#include "numbers/complex_reduction.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

Real48 LoopStepByStep(Real48 y, Real48 limit) {
  while (y > limit) y = y - RealTwoPi;
  return y;
}

Real48 BothLoops(Real48 x, Real48 limit) {
  while (x > limit) x = x - RealTwoPi;
  while (x < kRealZero) x = x + RealTwoPi;
  return x;
}

void ExpectByBinadeAsStepByStep(Real48 y, Real48 limit) {
  const Real48 expected = LoopStepByStep(y, limit);
  const Real48 result = SubtractTurnsByBinade(y, limit);
  ASSERT_TRUE(RealBitsEqual(result, expected))
      << Hex(y) << " down to " << Hex(limit) << ": " << Hex(result) << " instead of "
      << Hex(expected);
}

Real48 InBinade(OperandSource& source, int exponent) {
  for (;;) {
    const Real48 y = RealAbs(source.Component(exponent, exponent));
    if (y.bytes[0] == 129 + exponent) return y;  // not one of its zeros or small numbers
  }
}

// Every binade from 2^3 to 2^20, with the limits of both loops and of the second loop (zero).
TEST(ReductionLoops, ByBinadeMatchesStepByStepUpToAMillionTurns) {
  OperandSource source(2718);
  const Real48 limits[] = {RealTwoPi, RealPi, kRealZero};
  for (int exponent = 3; exponent <= 20; ++exponent) {
    for (int i = 0; i < 12; ++i) {
      const Real48 y = InBinade(source, exponent);
      if (exponent > 17 && i > 2) continue;  // few of the longest loops
      for (const Real48 limit : limits) ExpectByBinadeAsStepByStep(y, limit);
    }
  }
}

// In the binades far up, the loop down to a limit a few thousand steps below y: every rounding of
// the step (its decrement, the ties of the lowest binades) and the stop at the limit.
TEST(ReductionLoops, ByBinadeMatchesStepByStepInEveryBinade) {
  OperandSource source(3141);
  for (int exponent = 3; exponent <= 42; ++exponent) {
    for (int i = 0; i < 40; ++i) {
      const Real48 y = InBinade(source, exponent);
      const long double drop = source.Uniform(1, 3000) * 6.3L;
      ExpectByBinadeAsStepByStep(y, RealFromLongDouble(std::max(0.0L, RealToLongDouble(y) - drop)));
    }
  }
}

// Real parts just above where the step-by-step loop hands over, through the public reductions.
TEST(ReductionLoops, ReductionsMatchBothLoopsAcrossTheHandOver) {
  OperandSource source(1618);
  for (int i = 0; i < 12; ++i) {
    const Real48 x = source.Between(-2.2e6L, 2.2e6L);
    ASSERT_TRUE(RealBitsEqual(ReduceCosineArgument(x), BothLoops(x, RealTwoPi))) << Hex(x);
    ASSERT_TRUE(RealBitsEqual(ReduceSineArgument(x), BothLoops(x, RealPi))) << Hex(x);
  }
}

// The exact remainder of x modulo RealTwoPi, by MPFR, as a Real48 (exact: it has 40 bits).
Real48 ExactRemainder(Real48 x) {
  mpfr_t a, t, r;
  mpfr_inits2(400, a, t, r, static_cast<mpfr_ptr>(nullptr));
  Real48ToMpfr(RealAbs(x), a);
  Real48ToMpfr(RealTwoPi, t);
  mpfr_fmod(r, a, t, MPFR_RNDN);
  const Real48 remainder = MpfrToReal48(r, nullptr);
  mpfr_clears(a, t, r, static_cast<mpfr_ptr>(nullptr));
  return remainder;
}

// Where subtracting RealTwoPi no longer changes x, the loops go on from the exact remainder of x.
TEST(ReductionLoops, NeverEndingLoopsGoOnFromTheExactRemainder) {
  OperandSource source(577);
  Real48 arguments[200];
  int count = 0;
  arguments[count++] = kRealLargest;
  arguments[count++] = RealFromLongDouble(1e15L);
  arguments[count++] = RealFromLongDouble(8.9e12L);
  while (count < 200) {
    const Real48 x = RealAbs(source.Component(44, 126));
    if (x.bytes[0] >= 129 + 44) arguments[count++] = x;  // not one of its zeros or small numbers
  }
  for (const Real48 x : arguments) {
    ASSERT_TRUE(RealBitsEqual(x - RealTwoPi, x));  // the step changes nothing
    const Real48 remainder = ExactRemainder(x);
    ClearArithmeticFault();
    EXPECT_TRUE(RealBitsEqual(ReduceCosineArgument(x), BothLoops(remainder, RealTwoPi))) << Hex(x);
    EXPECT_TRUE(RealBitsEqual(ReduceSineArgument(x), BothLoops(remainder, RealPi))) << Hex(x);
    const Real48 negativeRemainder = RealNeg(remainder);
    EXPECT_TRUE(RealBitsEqual(ReduceCosineArgument(RealNeg(x)),
                              BothLoops(negativeRemainder, RealTwoPi)))
        << Hex(x);
    EXPECT_TRUE(RealBitsEqual(ReduceSineArgument(RealNeg(x)), BothLoops(negativeRemainder, RealPi)))
        << Hex(x);
    EXPECT_FALSE(ArithmeticFaultRaised());
  }
}

// Loops that end only after up to 2^39 steps (from 2^40 to 2^43, where a step subtracts 4 or 8)
// end here at once, inside [0, RealTwoPi]; so does every complex cosine and sine.
TEST(ReductionLoops, EveryRealPartEndsInsideOneTurn) {
  const Real48 arguments[] = {
      MakeReal48(129 + 43, 0, 0, 0, 0, 0),  // 2^43: its first step goes down one binade
      MakeReal48(129 + 42, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F), RealFromLongDouble(4e12L),
      RealFromLongDouble(1e12L), RealFromLongDouble(-3.3e12L), RealNeg(kRealLargest)};
  for (const Real48 x : arguments) {
    for (const Real48 r : {ReduceCosineArgument(x), ReduceSineArgument(x)}) {
      EXPECT_GE(r, kRealZero) << Hex(x);
      EXPECT_LE(r, RealTwoPi) << Hex(x);
    }
    ClearArithmeticFault();
    const Complex c = ComplexCos(Complex{x, kRealOne});
    const Complex s = ComplexSin(Complex{x, kRealOne});
    EXPECT_FALSE(ArithmeticFaultRaised()) << Hex(x);
    EXPECT_LE(RealAbs(c.re), R(1.6)) << Hex(x);
    EXPECT_LE(RealAbs(s.re), R(1.6)) << Hex(x);
  }
}

}  // namespace
