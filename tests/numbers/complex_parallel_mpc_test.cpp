// PAR against GNU MPC (the exact product and sum divided by mpc_div, tests/numbers/mpc_oracle.h): a
// million seeded pairs in shards, each result compared byte for byte with the correctly rounded one
// and the fault flag with the oracle's. The kinds of pair are those where PAR has its own paths:
// real and imaginary pairs (a component exactly zero), small Gaussian integers and halves (exact
// results, midpoints and zero components among them), sums that cancel, zero operands and exact
// opposites (a fault), and ordinary, tiny and huge values where a component over- or underflows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "numbers/engineering.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpc_oracle.h"
#include "tests/numbers/oracle_arguments.h"
#include "tests/numbers/oracle_misses.h"

namespace {

// A million in the release build; the sanitizer build, many times slower, sets
// QX_ORACLE_ARGUMENTS to a tenth (tests/numbers/CMakeLists.txt).
#ifndef QX_ORACLE_ARGUMENTS
#define QX_ORACLE_ARGUMENTS 1000000
#endif
constexpr int kPairs = QX_ORACLE_ARGUMENTS;
constexpr int kShards = 10;

struct Pair {
  Complex a, b;
};

Complex Moderate(ArgumentSource& s) { return {s.Signed(-6, 6), s.Signed(-6, 6)}; }
Complex WholeRange(ArgumentSource& s) { return {s.Signed(-128, 126), s.Signed(-128, 126)}; }

Pair ModeratePair(ArgumentSource& s) { return {Moderate(s), Moderate(s)}; }
Pair WholeRangePair(ArgumentSource& s) { return {WholeRange(s), WholeRange(s)}; }
// Resistors, with either sign, some far apart in size.
Pair RealPair(ArgumentSource& s) {
  const int high = s.Coin() ? 6 : 126;
  return {{s.Signed(-128, high), kRealZero}, {s.Signed(-6, 6), kRealZero}};
}
// Reactances: i x || i y = i xy / (x + y).
Pair ImaginaryPair(ArgumentSource& s) {
  return {{kRealZero, s.Signed(-20, 20)}, {kRealZero, s.Signed(-20, 20)}};
}
// Gaussian integers and halves: 6 || 3 = 2, results on midpoints and exact zero components.
Pair SmallWholeNumbers(ArgumentSource& s) {
  const auto small = [&s] {
    const int n = s.Uniform(-40, 40);
    return s.Uniform(0, 3) == 0 ? RealDiv(RealFromInteger(n), kRealTwo) : RealFromInteger(n);
  };
  Pair p{{small(), small()}, {small(), s.Coin() ? kRealZero : small()}};
  if (s.Coin()) p.a.im = kRealZero;
  return p;
}
// b next to -a: the sum cancels in one component or both, down to a few units of the last bit.
Pair CancellingSums(ArgumentSource& s) {
  const Complex a = s.Coin() ? Moderate(s) : WholeRange(s);
  const auto near = [&s](Real48 x) {
    if (s.Coin()) return RealNeg(x);
    return RealNeg(RealMul(x, s.NearOne()));
  };
  Complex b{near(a.re), near(a.im)};
  if (s.Uniform(0, 3) == 0) b.im = s.Signed(-6, 6);
  return {a, b};
}
// A zero operand (a short circuit), with stray bytes after a zero exponent now and then, and
// exact opposites (the fault).
Pair ZerosAndOpposites(ArgumentSource& s) {
  const Complex a = Moderate(s);
  switch (s.Uniform(0, 3)) {
    case 0: return {kComplexZero, a};
    case 1: return {a, {FromParts(s.Coin(), 0, 12345), kRealZero}};
    case 2: return {a, {RealNeg(a.re), RealNeg(a.im)}};
    default: return {{a.re, kRealZero}, {RealNeg(a.re), kRealZero}};
  }
}
// Tiny and huge parts together, and parts next to the ends of the range.
Pair TinyAndHuge(ArgumentSource& s) {
  const Complex a{s.Coin() ? s.Signed(-128, -60) : s.Signed(60, 126), s.Signed(-128, 126)};
  const Complex b{s.Signed(-128, 126), s.Coin() ? s.Signed(120, 126) : s.Signed(-128, -120)};
  return s.Coin() ? Pair{a, b} : Pair{b, a};
}

struct PairKind {
  const char* name;
  Pair (*make)(ArgumentSource&);
};

const PairKind kKinds[] = {
    {"moderate", ModeratePair},
    {"whole range", WholeRangePair},
    {"real", RealPair},
    {"imaginary", ImaginaryPair},
    {"small whole numbers", SmallWholeNumbers},
    {"small whole numbers", SmallWholeNumbers},
    {"cancelling sums", CancellingSums},
    {"cancelling sums", CancellingSums},
    {"zeros and opposites", ZerosAndOpposites},
    {"tiny and huge", TinyAndHuge},
};

std::string Shown(Complex z) {
  return std::string(FormatReal(z.re).view()) + std::string(FormatReal(z.im).view()) + "i [" +
         Hex(z) + "]";
}

class ParallelAgainstMpc : public testing::TestWithParam<int> {};

TEST_P(ParallelAgainstMpc, EveryResultCorrectlyRounded) {
  const int shard = GetParam();
  ArgumentSource source(0x9A2A1100u + shard);
  MpcOracle oracle;
  MissTally tally;
  const int count = kPairs / kShards;
  constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
  for (int i = 0; i < count; ++i) {
    const PairKind& kind = kKinds[i % kKindCount];
    const Pair p = kind.make(source);
    const ExpectedComplex expected = oracle.ParallelOf(p.a, p.b);
    ClearArithmeticFault();
    const Complex ours = ComplexParallel(p.a, p.b);
    const bool fault = ArithmeticFaultRaised();
    if (fault == expected.fault && (fault || BitsEqual(ours, expected.value))) continue;
    tally.Miss(kind.name, [&] {
      return "  PAR(" + Shown(p.a) + ", " + Shown(p.b) + ") [" + kind.name + "]\n    gives " +
             (fault ? "a fault" : Shown(ours)) + "\n    correct " +
             (expected.fault ? "a fault" : Shown(expected.value)) + "\n";
    });
  }
  std::printf("PAR, shard %d: %d pairs, %d misrounded\n", shard, count, tally.misses());
  EXPECT_EQ(tally.misses(), 0) << tally.Report("PAR", count);
}

INSTANTIATE_TEST_SUITE_P(Shards, ParallelAgainstMpc, testing::Range(0, kShards));

}  // namespace
