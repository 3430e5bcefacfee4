// POW against GNU MPC (mpc_pow, tests/numbers/mpc_oracle.h): a million seeded pairs of base and
// exponent in shards, each result compared byte for byte with the correctly rounded one and the
// fault flag with the oracle's. The kinds of pair are those where POW has its own paths: exact
// integer powers and their midpoints, exact roots, the units as bases, bases on the axes and the
// diagonals with real exponents (a component exactly zero), zero bases, and ordinary, tiny and huge
// values where the result over- or underflows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "numbers/complex.h"
#include "numbers/internal/settle.h"
#include "numbers/text_forms.h"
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
constexpr int kPairs = QX_ORACLE_ARGUMENTS;
constexpr int kShards = 10;

struct Pair {
  Complex base, exponent;
};

Real48 Whole(ArgumentSource& s, int low, int high) { return RealFromInteger(s.Uniform(low, high)); }
Real48 Halves(ArgumentSource& s, int low, int high) {
  return RealDiv(RealFromInteger(s.Uniform(low, high)), kRealTwo);
}
Complex Moderate(ArgumentSource& s) { return {s.Signed(-4, 4), s.Signed(-4, 4)}; }
Complex RealOrMoment(ArgumentSource& s) {
  return {s.Signed(-4, 4), s.Coin() ? kRealZero : s.Signed(-4, 4)};
}

Pair ModerateComplex(ArgumentSource& s) { return {Moderate(s), Moderate(s)}; }
Pair ModerateRealExponent(ArgumentSource& s) { return {Moderate(s), {s.Signed(-4, 4), kRealZero}}; }
Pair WholeRangeBase(ArgumentSource& s) {
  return {{s.Signed(-128, 126), s.Coin() ? kRealZero : s.Signed(-128, 126)}, RealOrMoment(s)};
}
// Gaussian integers and halves to small whole powers: exact results, midpoints among them.
Pair IntegerPowers(ArgumentSource& s) {
  const Complex base{s.Coin() ? Whole(s, -40, 40) : Halves(s, -40, 40),
                     s.Coin() ? kRealZero : Whole(s, -40, 40)};
  return {base, {Whole(s, -30, 30), kRealZero}};
}
// (2^k + odd)^2 and ^3 for k near 20 and 13: 41-bit results, halfway between two Real48 values.
Pair MidpointPowers(ArgumentSource& s) {
  const bool square = s.Coin();
  const int bits = square ? 20 : 13;
  const Real48 base = RealFromInteger((std::int64_t{1} << bits) + 2 * s.Uniform(0, 1000) + 1);
  const Real48 scale = RealFromInteger(std::int64_t{1} << s.Uniform(0, 20));
  return {{RealDiv(base, scale), kRealZero}, {RealFromInteger(square ? 2 : 3), kRealZero}};
}
// Powers m / 2^k of exact squares and fourth powers: exact roots.
Pair ExactRoots(ArgumentSource& s) {
  const Complex root{Whole(s, -30, 30), s.Coin() ? kRealZero : Whole(s, -30, 30)};
  const Complex square = ComplexMul(root, root);
  const bool fourth = s.Uniform(0, 3) == 0;
  const Complex base = fourth ? ComplexMul(square, square) : square;
  const Real48 m = RealFromInteger(2 * s.Uniform(-4, 4) + 1);
  return {base, {RealDiv(m, RealFromInteger(fourth ? 4 : 2)), kRealZero}};
}
// 1, -1, i and -i to any power, whole and half quarter turns among them.
Pair UnitBases(ArgumentSource& s) {
  const Complex units[] = {
      ComplexOne, {RealNeg(kRealOne), kRealZero}, ComplexI, {kRealZero, RealNeg(kRealOne)}};
  const Complex base = units[s.Uniform(0, 3)];
  const Real48 re = s.Coin() ? Halves(s, -20, 20) : s.Signed(-20, 20);
  return {base, {re, s.Coin() ? kRealZero : s.Signed(-6, 3)}};
}
// Bases on the axes and the diagonals with real exponents, whole, halves and quarters.
Pair AxesAndDiagonals(ArgumentSource& s) {
  const Real48 a = s.Coin() ? Whole(s, 1, 20) : s.Positive(-10, 10);
  const Real48 b = s.Coin() ? a : kRealZero;
  const Complex bases[] = {{a, b}, {RealNeg(a), b}, {b, a}, {RealNeg(b), RealNeg(a)}};
  const Real48 exponent = RealDiv(Whole(s, -24, 24), RealFromInteger(1 << s.Uniform(0, 2)));
  return {bases[s.Uniform(0, 3)], {exponent, kRealZero}};
}
// Results beyond the range either way.
Pair NearOverflow(ArgumentSource& s) {
  return {Moderate(s), {s.Signed(5, 9), s.Coin() ? kRealZero : s.Signed(-4, 4)}};
}
Pair ZeroBase(ArgumentSource& s) {
  const Real48 re = s.Uniform(0, 2) == 0 ? kRealZero : s.Signed(-4, 4);
  return {kComplexZero, {re, s.Coin() ? kRealZero : s.Signed(-4, 4)}};
}
Pair TinyAndHuge(ArgumentSource& s) {
  const Complex base{s.Coin() ? s.Signed(-128, -60) : s.Signed(60, 126), s.Signed(-128, 126)};
  return {base, {s.Signed(-8, 0), s.Coin() ? kRealZero : s.Signed(-8, 0)}};
}

// Bases next to 1 to huge powers: a phase of many turns, reduced with the words of the evaluation.
Pair ManyTurns(ArgumentSource& s) {
  const Complex base{s.NearOne(), s.Coin() ? kRealZero : s.Signed(-80, -40)};
  const Real48 large = s.Signed(20, 126);
  return {base, s.Coin() ? Complex{kRealZero, large} : Complex{large, s.Signed(-4, 4)}};
}

struct PairKind {
  const char* name;
  Pair (*make)(ArgumentSource&);
};

const PairKind kKinds[] = {
    {"moderate", ModerateComplex},
    {"real exponent", ModerateRealExponent},
    {"whole range base", WholeRangeBase},
    {"integer powers", IntegerPowers},
    {"midpoint powers", MidpointPowers},
    {"exact roots", ExactRoots},
    {"unit bases", UnitBases},
    {"axes and diagonals", AxesAndDiagonals},
    {"near overflow", NearOverflow},
    {"zero base", ZeroBase},
    {"tiny and huge", TinyAndHuge},
    {"many turns", ManyTurns},
};

std::string Shown(Complex z) {
  return std::string(FormatReal(z.re).view()) + std::string(FormatReal(z.im).view()) + "i [" +
         Hex(z) + "]";
}

class PowerAgainstMpc : public testing::TestWithParam<int> {};

TEST_P(PowerAgainstMpc, EveryResultCorrectlyRounded) {
  const int shard = GetParam();
  ArgumentSource source(0x90E0000u + shard);
  MpcOracle oracle;
  MissTally tally;
  const std::uint64_t forcedBefore = numbers::internal::ForcedRoundings();
  const int count = kPairs / kShards;
  constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
  for (int i = 0; i < count; ++i) {
    const PairKind& kind = kKinds[i % kKindCount];
    const Pair p = kind.make(source);
    const ExpectedComplex expected = oracle.PowerOf(p.base, p.exponent);
    ClearArithmeticFault();
    const Complex ours = ComplexPow(p.base, p.exponent);
    const bool fault = ArithmeticFaultRaised();
    if (fault == expected.fault && (fault || BitsEqual(ours, expected.value))) continue;
    tally.Miss(kind.name, [&] {
      return "  POW(" + Shown(p.base) + ", " + Shown(p.exponent) + ") [" + kind.name +
             "]\n    gives " + (fault ? "a fault" : Shown(ours)) + "\n    correct " +
             (expected.fault ? "a fault" : Shown(expected.value)) + "\n";
    });
  }
  std::printf("POW, shard %d: %d pairs, %d misrounded\n", shard, count, tally.misses());
  EXPECT_EQ(tally.misses(), 0) << tally.Report("POW", count);
  EXPECT_EQ(numbers::internal::ForcedRoundings() - forcedBefore, 0u)
      << "POW: brackets that 8 words left open, rounded as they stood";
}

INSTANTIATE_TEST_SUITE_P(Shards, PowerAgainstMpc, testing::Range(0, kShards));

}  // namespace
