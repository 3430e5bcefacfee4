// Complex arithmetic: the listed cases, products and quotients whose components cancel, the
// quotients that keep their true value where the divisor's squares leave the Real48 range, and a
// comparison of the sum and the difference over random operands with a plain transcription in
// Real48 operations. The product and the quotient meet GNU MPC in complex_arith_mpc_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/complex.h"
#include "numbers/text_forms.h"
#include "tests/numbers/arith_test_support.h"
#include "tests/numbers/complex_reference.h"
#include "tests/numbers/complex_test_support.h"

namespace {

TEST(ComplexArithmetic, ConstantsHaveTheirByteImages) {
  const Real48 one = MakeReal48(0x81, 0, 0, 0, 0, 0);
  EXPECT_TRUE(BitsEqual(ComplexOne, Complex{one, kRealZero}));
  EXPECT_TRUE(BitsEqual(ComplexI, Complex{kRealZero, one}));
}

TEST(ComplexArithmetic, ListedCases) {
  const Complex minusOne{RealNeg(kRealOne), kRealZero};
  const Complex minusI{kRealZero, RealNeg(kRealOne)};
  const struct {
    const char* name;
    Complex result;
    Complex expected;
  } cases[] = {
      {"i x i", ComplexMul(ComplexI, ComplexI), minusOne},
      {"1 / i", ComplexDiv(ComplexOne, ComplexI), minusI},
      {"(1+2i) + (3-5i)", ComplexAdd(Complex{R(1), R(2)}, Complex{R(3), R(-5)}), {R(4), R(-3)}},
      {"(1+2i) - (3-5i)", ComplexSub(Complex{R(1), R(2)}, Complex{R(3), R(-5)}), {R(-2), R(7)}},
      {"(1+2i) x (3-5i)", ComplexMul(Complex{R(1), R(2)}, Complex{R(3), R(-5)}), {R(13), R(1)}},
      {"(13+i) / (3-5i)", ComplexDiv(Complex{R(13), R(1)}, Complex{R(3), R(-5)}), {R(1), R(2)}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(BitsEqual(c.result, c.expected))
        << c.name << ": " << Hex(c.result) << " instead of " << Hex(c.expected);
  }
  const Complex recip = ComplexRecip(Complex{R(3), R(4)});
  EXPECT_TRUE(About(recip.re, 0.12L) && About(recip.im, -0.16L)) << Hex(recip);
}

Real48 Parsed(const char* text) {
  const RealParse parsed = ParseReal(text);
  EXPECT_EQ(parsed.errorPosition, 0) << text;
  return parsed.value;
}

// Where round(a c) - round(b d) would lose the low bits of a c, and where a c / (c c) would round
// twice: the exact component rounded once.
TEST(ComplexArithmetic, CancellingComponentsKeepTheirDigits) {
  const Complex a{Parsed("1.00000000046748027671128511429"), kRealOne};
  const Complex square = ComplexMul(a, a);
  EXPECT_EQ(std::string(FormatReal(square.re).view()), " 9.3496055364E-10") << Hex(square);
  const Complex quotient = ComplexDiv(Complex{Parsed("2.5286808485689106433E+01"), kRealZero},
                                      Complex{Parsed("-5.7328100716258631681E+00"), kRealZero});
  EXPECT_EQ(Hex(quotient.re), Hex(FromParts(true, 0x83, 0x0D2607DBD5)));
  EXPECT_TRUE(RealIsZero(quotient.im) && RealBitsEqual(quotient.im, kRealZero)) << Hex(quotient);
}

TEST(ComplexArithmetic, DivisionByIOrByZeroForRandomOperands) {
  OperandSource source(21);
  for (int i = 0; i < 20000; ++i) {
    const Complex a = source.Operand(-128, 126);
    ClearArithmeticFault();
    const Complex byI = ComplexDiv(a, ComplexI);
    const Real48 im = RealIsZero(a.im) ? kRealZero : a.im;  // every zero produced is six zero bytes
    ASSERT_TRUE(BitsEqual(byI, Complex{im, RealNeg(a.re)})) << Hex(a) << " / i = " << Hex(byI);
    EXPECT_FALSE(ArithmeticFaultRaised()) << Hex(a);
    EXPECT_TRUE(BitsEqual(ComplexDiv(a, kComplexZero), kComplexZero)) << Hex(a);
    EXPECT_TRUE(ArithmeticFaultRaised()) << Hex(a) << " / 0";
  }
}

// A divisor of zero, also one whose exponent byte alone says so, is the arithmetic fault.
TEST(ComplexArithmetic, DivisionByZeroIsTheFault) {
  const Complex strayZero{MakeReal48(0, 1, 2, 3, 4, 5), MakeReal48(0, 9, 9, 9, 9, 9)};
  for (const Complex divisor : {kComplexZero, strayZero}) {
    ClearArithmeticFault();
    EXPECT_TRUE(BitsEqual(ComplexDiv(Complex{R(3), R(4)}, divisor), kComplexZero));
    EXPECT_TRUE(ArithmeticFaultRaised());
    ClearArithmeticFault();
    ComplexRecip(divisor);
    EXPECT_TRUE(ArithmeticFaultRaised());
  }
  ClearArithmeticFault();
}

// Divisors whose squares leave the range still give the true quotient; only a final component
// beyond the range faults.
TEST(ComplexArithmetic, QuotientsKeepTheirTrueValue) {
  const struct {
    const char* name;
    Complex a, b;
    long double re, im;
  } cases[] = {
      {"1 / 1E-19", ComplexOne, {R(1e-19L), kRealZero}, 1e19L, 0},
      {"1 / 1E-20", ComplexOne, {R(1e-20L), kRealZero}, 1e20L, 0},
      {"1 / 1E20", ComplexOne, {R(1e20L), kRealZero}, 1e-20L, 0},
      {"1 / -1E-30i", ComplexOne, {kRealZero, R(-1e-30L)}, 0, 1e30L},
      {"(1E30+1E30i) / (1E25+1E25i)", {R(1e30L), R(1e30L)}, {R(1e25L), R(1e25L)}, 1e5L, 0},
      {"(2E-38+0i) / (1E-25+1E-25i)",
       {R(2e-38L), kRealZero},
       {R(1e-25L), R(1e-25L)},
       1e-13L,
       -1e-13L},
      {"1 / largest", ComplexOne, {kRealLargest, kRealZero}, 1 / 1.7014118346046923e38L, 0},
      {"largest / (3+4i)",
       {kRealLargest, kRealZero},
       {R(3), R(4)},
       0.12L * 1.7014118346046923e38L,
       -0.16L * 1.7014118346046923e38L},
  };
  for (const auto& c : cases) {
    ClearArithmeticFault();
    const Complex q = ComplexDiv(c.a, c.b);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.name;
    EXPECT_TRUE(About(q.re, c.re) && About(q.im, c.im)) << c.name << ": " << Hex(q);
  }
}

TEST(ComplexArithmetic, QuotientsBeyondOrBelowTheRange) {
  ClearArithmeticFault();
  ComplexRecip(Complex{kRealSmallest, kRealZero});  // 2^128
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  ComplexDiv(Complex{R(1e30L), kRealZero}, Complex{R(1e-10L), kRealZero});
  EXPECT_TRUE(ArithmeticFaultRaised());
  // A quotient below the range flushes to zero, silently.
  ClearArithmeticFault();
  const Complex tiny = ComplexDiv(Complex{R(1e-30L), R(1e-30L)}, Complex{R(1e20L), kRealZero});
  EXPECT_FALSE(ArithmeticFaultRaised());
  EXPECT_TRUE(BitsEqual(tiny, kComplexZero)) << Hex(tiny);
}

// Random operands against the plain transcription of the sum and the difference: bit for bit,
// faults included, wherever no component left the range. One pass keeps almost every component
// inside, one spreads over all exponents.
struct Spread {
  int low, high;
  int comparedPercent;  // at least this share of the cases must stay inside the range
};

void CompareArithmetic(const Spread& spread, std::uint64_t seed) {
  OperandSource source(seed);
  int compared = 0;
  constexpr int kCases = 100000;
  for (int i = 0; i < kCases; ++i) {
    const Complex a = source.Operand(spread.low, spread.high);
    const Complex b = source.Operand(spread.low, spread.high);
    const struct {
      const char* name;
      Complex (*ours)(Complex, Complex);
      Complex (*listed)(ListedSteps&, Complex, Complex);
    } operations[] = {
        {"add", ComplexAdd, [](ListedSteps& s, Complex x, Complex y) { return s.CAdd(x, y); }},
        {"sub", ComplexSub, [](ListedSteps& s, Complex x, Complex y) { return s.CSub(x, y); }},
    };
    for (const auto& op : operations) {
      ListedSteps listed;
      ClearArithmeticFault();
      const Complex expected = op.listed(listed, a, b);
      const bool expectedFault = ArithmeticFaultRaised();
      ClearArithmeticFault();
      const Complex result = op.ours(a, b);
      if (listed.leftRange) continue;
      ++compared;
      EXPECT_EQ(ArithmeticFaultRaised(), expectedFault)
          << op.name << " " << Hex(a) << "; " << Hex(b);
      ASSERT_TRUE(BitsEqual(result, expected))
          << op.name << " " << Hex(a) << " ; " << Hex(b) << " gives " << Hex(result)
          << " instead of " << Hex(expected);
    }
  }
  EXPECT_GE(compared, kCases * 2 / 100 * spread.comparedPercent);
}

TEST(ComplexArithmetic, SumsMatchTheirComponentsInsideTheRange) {
  CompareArithmetic({-30, 30, 99}, 7);
}

TEST(ComplexArithmetic, SumsMatchTheirComponentsOverAllExponents) {
  CompareArithmetic({-128, 126, 50}, 8);
}

}  // namespace
