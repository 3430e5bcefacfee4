// The exact cases of PAR, DB, DBP, UNDB, UNDBP and LOG10: exact powers of ten and their decibels,
// parallels with exact results and zero components, the short circuit of a zero operand, and the
// faults. Every case is checked byte for byte; the rest is the oracle's (complex_mpc_test.cpp and
// complex_parallel_mpc_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "numbers/engineering.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_test_support.h"

namespace {

Complex C(long double re, long double im) { return Complex{R(re), R(im)}; }
Complex Re(Real48 x) { return Complex{x, kRealZero}; }
Real48 Power(int k) { return ParseReal("1E" + std::to_string(k)).value; }

struct ExactCase {
  std::string name;
  Complex result;
  Complex expected;
};

void ExpectExact(const ExactCase& c) { EXPECT_EQ(Hex(c.result), Hex(c.expected)) << c.name; }

TEST(EngineeringWords, ParallelsWithExactResults) {
  const ExactCase cases[] = {
      {"6 || 3", ComplexParallel(C(6, 0), C(3, 0)), C(2, 0)},
      {"3 || 6", ComplexParallel(C(3, 0), C(6, 0)), C(2, 0)},
      {"1 || 1", ComplexParallel(C(1, 0), C(1, 0)), C(0.5L, 0)},
      {"-6 || 3", ComplexParallel(C(-6, 0), C(3, 0)), C(6, 0)},
      {"(1+i) || (1-i)", ComplexParallel(C(1, 1), C(1, -1)), C(1, 0)},
      {"2i || 2i", ComplexParallel(C(0, 2), C(0, 2)), C(0, 1)},
      {"(3+4i) || (3+4i)", ComplexParallel(C(3, 4), C(3, 4)), C(1.5L, 2)},
      {"2 || 2i", ComplexParallel(C(2, 0), C(0, 2)), C(1, 1)},
      // (1 + 2^-39) / 2 is exact, one unit below 1/2 of the next binade
      {"(1+2^-39) || (1+2^-39)", ComplexParallel(C(1 + 0x1p-39L, 0), C(1 + 0x1p-39L, 0)),
       C(0.5L + 0x1p-40L, 0)},
      // A short circuit, whatever the other operand.
      {"0 || 5", ComplexParallel(kComplexZero, C(5, 0)), kComplexZero},
      {"(2-7i) || 0", ComplexParallel(C(2, -7), kComplexZero), kComplexZero},
      {"0 || 0", ComplexParallel(kComplexZero, kComplexZero), kComplexZero},
      {"largest || largest", ComplexParallel(Re(kRealLargest), Re(kRealLargest)),
       Re(RealDiv(kRealLargest, R(2)))},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

TEST(EngineeringWords, ParallelOfOppositesIsTheFault) {
  for (const auto& [a, b] : {std::pair{C(1, 0), C(-1, 0)}, std::pair{C(2, 3), C(-2, -3)},
                             std::pair{C(0, 5), C(0, -5)}}) {
    ClearArithmeticFault();
    ComplexParallel(a, b);
    EXPECT_TRUE(ArithmeticFaultRaised()) << Hex(a);
  }
  // Nearly opposite: a tiny sum and a result beyond the range.
  ClearArithmeticFault();
  ComplexParallel(C(1e30L, 0), Re(RealNeg(RealMul(R(1e30L), R(1 + 0x1p-39L)))));
  EXPECT_TRUE(ArithmeticFaultRaised());
}

TEST(EngineeringWords, PowersOfTenAndTheirDecibels) {
  for (int k = 0; k <= 17; ++k) {  // 10^17 = 5^17 2^17 is the largest power of ten in 40 bits
    const Real48 power = Power(k);
    const std::string name = "10^" + std::to_string(k);
    ExpectExact({"LOG10 " + name, ComplexLog10(Re(power)), Re(R(k))});
    ExpectExact({"DB " + name, Re(FieldDecibels(Re(power))), Re(R(20 * k))});
    ExpectExact({"DBP " + name, Re(PowerDecibels(Re(power))), Re(R(10 * k))});
    ExpectExact({"DB -" + name, Re(FieldDecibels(Re(RealNeg(power)))), Re(R(20 * k))});
    ExpectExact({"DB i " + name, Re(FieldDecibels(Complex{kRealZero, power})), Re(R(20 * k))});
    ExpectExact({"UNDB", FromFieldDecibels(Re(R(20 * k))), Re(power)});
    ExpectExact({"UNDBP", FromPowerDecibels(Re(R(10 * k))), Re(power)});
  }
  const ExactCase cases[] = {
      {"100 DB", Re(FieldDecibels(C(100, 0))), C(40, 0)},
      {"40 UNDB", FromFieldDecibels(C(40, 0)), C(100, 0)},
      {"DB(6+8i)", Re(FieldDecibels(C(6, 8))), C(20, 0)},  // |z| = 10
      {"DBP(1+3i)", Re(PowerDecibels(C(1, 3))), C(5, 0)},  // |z|^2 = 10
      {"LOG10(60+80i) re", Re(ComplexLog10(C(60, 80)).re), C(2, 0)},
      {"LOG10(1)", ComplexLog10(C(1, 0)), kComplexZero},
      {"LOG10(-1) re", Re(ComplexLog10(C(-1, 0)).re), kComplexZero},
      {"LOG10(i) re", Re(ComplexLog10(C(0, 1)).re), kComplexZero},
      {"DB(-i)", Re(FieldDecibels(C(0, -1))), kComplexZero},
      {"UNDB(0)", FromFieldDecibels(kComplexZero), C(1, 0)},
      {"-20 UNDB", FromFieldDecibels(C(-20, 0)), Re(ParseReal("0.1").value)},
  };
  for (const ExactCase& c : cases) ExpectExact(c);
}

TEST(EngineeringWords, LogarithmsOfZeroAreTheFault) {
  ClearArithmeticFault();
  ComplexLog10(kComplexZero);
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  FieldDecibels(kComplexZero);
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  PowerDecibels(kComplexZero);
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  FromFieldDecibels(C(800, 0));  // 10^40
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  EXPECT_EQ(Hex(FromPowerDecibels(C(-400, 5))), Hex(kComplexZero));  // 10^-40: below the range
  EXPECT_FALSE(ArithmeticFaultRaised());
}

}  // namespace
