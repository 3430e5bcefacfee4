// The product, the quotient and the reciprocal against GNU MPC (mpc_mul and mpc_div at 40 bits,
// the exponent unbounded, then the range): a million seeded operand pairs per operation over the
// whole range, in shards that run side by side, each result compared byte for byte and the fault
// flag with the oracle's. The pairs come from a table of kinds: moderate and whole-range
// operands, products and numerators built to cancel, real by real, exact ties, zero components
// and the edges of the range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "numbers/complex.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_test_support.h"
#include "tests/numbers/mpc_oracle.h"
#include "tests/numbers/oracle_arguments.h"
#include "tests/numbers/oracle_misses.h"

namespace {

#ifndef QX_ORACLE_ARGUMENTS
#define QX_ORACLE_ARGUMENTS 1000000
#endif
constexpr int kPairsPerOperation = QX_ORACLE_ARGUMENTS;
constexpr int kShards = 10;

struct Pair {
  Complex a, b;
};

struct PairKind {
  const char* name;
  Pair (*make)(ArgumentSource&);
};

Complex Moderate(ArgumentSource& s) { return {s.Signed(-6, 6), s.Signed(-6, 6)}; }
Complex WholeRange(ArgumentSource& s) { return {s.Signed(-128, 126), s.Signed(-128, 126)}; }

// A value next to v: v itself, v moved by a few units of its last bit or by up to 2^-32 of it.
Real48 Near(ArgumentSource& s, Real48 v) {
  switch (s.Uniform(0, 2)) {
    case 0: return v;
    case 1: return RealMul(v, s.Nearest(1 + s.Uniform(-3, 3) * 0x1p-39));
    default: return RealMul(v, s.NearOne());
  }
}
// v times a factor within 2^-1 to 2^-10 of 1: a difference with v cancels only a few bits, which
// the double paths must bound.
Real48 PartlyNear(ArgumentSource& s, Real48 v) {
  return RealMul(v, s.Nearest(1 + s.Between(-1, 1) * std::ldexp(1.0, -s.Uniform(1, 10))));
}

Pair ModeratePair(ArgumentSource& s) { return {Moderate(s), Moderate(s)}; }
Pair WholeRangePair(ArgumentSource& s) { return {WholeRange(s), WholeRange(s)}; }
Pair TinyAndHuge(ArgumentSource& s) {
  const auto part = [&s] { return s.Coin() ? s.Signed(-128, -30) : s.Signed(30, 126); };
  return {{part(), part()}, {part(), part()}};
}
// a.re b.re next to a.im b.im, or a.re b.im next to -a.im b.re: a component of the product
// cancels all but a few of its bits, or (partly) a few of them.
template <Real48 (*kNear)(ArgumentSource&, Real48)>
Pair CancellingProduct(ArgumentSource& s) {
  const Complex a = s.Coin() ? Moderate(s) : WholeRange(s);
  const Real48 other = s.Coin() ? s.Signed(-6, 6) : s.Signed(-60, 60);
  if (RealIsZero(a.re) || RealIsZero(a.im)) return {a, {other, other}};
  if (s.Coin()) return {a, {other, kNear(s, RealDiv(RealMul(a.re, other), a.im))}};
  return {a, {RealNeg(kNear(s, RealDiv(RealMul(a.re, other), a.im))), other}};
}
// The numerator of a quotient's real part, a.re b.re + a.im b.im, or of its imaginary part,
// a.im b.re - a.re b.im, next to zero, or partly cancelling.
template <Real48 (*kNear)(ArgumentSource&, Real48)>
Pair CancellingNumerator(ArgumentSource& s) {
  const Complex b = s.Coin() ? Moderate(s) : WholeRange(s);
  const Real48 re = s.Coin() ? s.Signed(-6, 6) : s.Signed(-60, 60);
  if (RealIsZero(b.re) || RealIsZero(b.im)) return {{re, re}, b};
  const Real48 im =
      s.Coin() ? RealNeg(RealDiv(RealMul(re, b.re), b.im)) : RealDiv(RealMul(re, b.im), b.re);
  return {{re, kNear(s, im)}, b};
}
Pair RealByReal(ArgumentSource& s) {
  const auto real = [&s] { return s.Coin() ? s.Signed(-128, 126) : s.Signed(-6, 6); };
  return {{real(), kRealZero}, {real(), kRealZero}};
}
Pair RealByImaginary(ArgumentSource& s) {
  return {{s.Signed(-128, 126), kRealZero}, {kRealZero, s.Signed(-128, 126)}};
}
// Whole numbers times powers of two: a product of Gaussian integers of about 21 bits has
// components of 41 or 42 bits, often odd: exact ties at 40 bits. A quotient by (+-1 +-i) 2^k has
// components (a.re +- a.im) / 2^(k+1): exact ties where that sum has 41 bits and is odd.
Real48 WholeTimesPowerOfTwo(ArgumentSource& s, int bits, int shift) {
  const int n = s.Uniform(1 << (bits - 1), (1 << bits) - 1) | 1;
  return RealMul(s.Coin() ? RealNeg(RealFromInteger(n)) : RealFromInteger(n),
                 s.Nearest(std::ldexp(1.0, shift)));
}
Pair ProductTies(ArgumentSource& s) {
  const auto part = [&s](int shift) { return WholeTimesPowerOfTwo(s, 21, shift); };
  const int k = s.Uniform(-40, 40), j = s.Uniform(-40, 40);
  return {{part(k), part(k + s.Uniform(-2, 2))}, {part(j), part(j + s.Uniform(-2, 2))}};
}
Pair QuotientTies(ArgumentSource& s) {
  const int k = s.Uniform(-60, 60);
  const Real48 unit = s.Nearest(std::ldexp(1.0, k));
  const Real48 re = RealAdd(s.Positive(39, 39), kRealZero);  // a whole number of 40 bits
  const Real48 im = s.Positive(39 - s.Uniform(0, 3), 39);
  const Real48 scale = s.Nearest(std::ldexp(1.0, s.Uniform(-60, 60)));
  return {{RealMul(ArgumentSource::WithSign(re, s.Coin()), scale),
           RealMul(ArgumentSource::WithSign(im, s.Coin()), scale)},
          {ArgumentSource::WithSign(unit, s.Coin()), ArgumentSource::WithSign(unit, s.Coin())}};
}
// Zero components, some with stray bytes after the zero exponent.
Complex WithZeros(ArgumentSource& s) {
  const auto component = [&s] {
    switch (s.Uniform(0, 2)) {
      case 0: return kRealZero;
      case 1: return FromParts(s.Coin(), 0, static_cast<std::uint64_t>(s.Uniform(1, 1 << 30)));
      default: return s.Coin() ? s.Signed(-128, 126) : s.Signed(-6, 6);
    }
  };
  return {component(), component()};
}
Pair Zeros(ArgumentSource& s) { return {WithZeros(s), WithZeros(s)}; }
// Components next to the largest Real48 or the smallest, where a result leaves the range.
Pair EdgesOfTheRange(ArgumentSource& s) {
  const auto part = [&s] {
    switch (s.Uniform(0, 3)) {
      case 0: return s.Signed(60, 126);
      case 1: return s.Signed(-128, -60);
      case 2: return s.Signed(-1, 1);
      default: return kRealZero;
    }
  };
  return {{part(), part()}, {part(), part()}};
}

struct OperationUnderTest {
  const char* name;
  ComplexOperationId id;
  Complex (*ours)(Complex, Complex);
  std::vector<PairKind> kinds;
};

const std::vector<OperationUnderTest>& Operations() {
  static const std::vector<OperationUnderTest> operations = {
      {"MUL",
       ComplexOperationId::kMul,
       ComplexMul,
       {{"moderate", ModeratePair},
        {"whole range", WholeRangePair},
        {"tiny and huge", TinyAndHuge},
        {"cancelling product", CancellingProduct<Near>},
        {"cancelling product", CancellingProduct<Near>},
        {"partly cancelling product", CancellingProduct<PartlyNear>},
        {"real by real", RealByReal},
        {"real by imaginary", RealByImaginary},
        {"exact ties", ProductTies},
        {"zeros", Zeros},
        {"edges of the range", EdgesOfTheRange}}},
      {"DIV",
       ComplexOperationId::kDiv,
       ComplexDiv,
       {{"moderate", ModeratePair},
        {"whole range", WholeRangePair},
        {"tiny and huge", TinyAndHuge},
        {"cancelling numerator", CancellingNumerator<Near>},
        {"cancelling numerator", CancellingNumerator<Near>},
        {"partly cancelling numerator", CancellingNumerator<PartlyNear>},
        {"real by real", RealByReal},
        {"real by imaginary", RealByImaginary},
        {"exact ties", QuotientTies},
        {"zeros", Zeros},
        {"edges of the range", EdgesOfTheRange}}},
      {"RECIP",
       ComplexOperationId::kRecip,
       [](Complex, Complex b) { return ComplexRecip(b); },
       {{"moderate", ModeratePair},
        {"whole range", WholeRangePair},
        {"tiny and huge", TinyAndHuge},
        {"real by real", RealByReal},
        {"real by imaginary", RealByImaginary},
        {"zeros", Zeros},
        {"edges of the range", EdgesOfTheRange}}},
  };
  return operations;
}

std::string Shown(Complex z) {
  return std::string(FormatReal(z.re).view()) + std::string(FormatReal(z.im).view()) + "i [" +
         Hex(z) + "]";
}

class ComplexArithmeticAgainstMpc : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ComplexArithmeticAgainstMpc, EveryResultCorrectlyRounded) {
  const auto [which, shard] = GetParam();
  const OperationUnderTest& op = Operations()[which];
  ArgumentSource source(0xA417E000u + 1000u * which + shard);
  MpcOracle oracle;
  MissTally tally;
  const int count = kPairsPerOperation / kShards;
  for (int i = 0; i < count; ++i) {
    const PairKind& kind = op.kinds[i % op.kinds.size()];
    const Pair p = kind.make(source);
    const ExpectedComplex expected = oracle.ArithmeticOf(op.id, p.a, p.b);
    ClearArithmeticFault();
    const Complex ours = op.ours(p.a, p.b);
    const bool fault = ArithmeticFaultRaised();
    if (fault == expected.fault && (fault || BitsEqual(ours, expected.value))) continue;
    tally.Miss(kind.name, [&] {
      return std::string("  ") + op.name + " " + Shown(p.a) + " by " + Shown(p.b) + " [" +
             kind.name + "]\n    gives " + (fault ? "a fault" : Shown(ours)) + "\n    correct " +
             (expected.fault ? "a fault" : Shown(expected.value)) + "\n";
    });
  }
  std::printf("%s, shard %d: %d pairs, %d misrounded\n", op.name, shard, count, tally.misses());
  EXPECT_EQ(tally.misses(), 0) << tally.Report(op.name, count);
}

INSTANTIATE_TEST_SUITE_P(Shards, ComplexArithmeticAgainstMpc,
                         testing::Combine(testing::Range(0, static_cast<int>(Operations().size())),
                                          testing::Range(0, kShards)),
                         ShardName<Operations>);

}  // namespace
