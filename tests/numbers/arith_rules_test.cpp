// The fixed rules of Real48: byte images, zero handling, comparison, negation, absolute value,
// faults, silent underflow and the fault flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "numbers/real48.h"
#include "tests/numbers/arith_test_support.h"
#include "tests/numbers/mpfr_oracle.h"
#include "tests/numbers/real48_conversions.h"

namespace {

// Exact for the small integers used in this file; an integer that needs more than 40 significant
// bits would be rounded.
Real48 R(std::int64_t v) { return RealFromInteger(v); }
// Runs through RealDiv, so a fraction such as 1/10 is already a rounded 40-bit quotient, not the
// exact ratio.
Real48 Quotient(std::int64_t a, std::int64_t b) { return RealDiv(R(a), R(b)); }

// Pi is first taken to 200 bits and only then rounded to 40, so the first rounding is far too fine
// to disturb the second. Pi lies well inside the range, so no fault result is asked for.
Real48 NearestPi() {
  mpfr_t pi;
  mpfr_init2(pi, 200);
  mpfr_const_pi(pi, MPFR_RNDN);
  const Real48 result = MpfrToReal48(pi, nullptr);
  mpfr_clear(pi);
  return result;
}

// A zero whose other five bytes are not zero, as a save file may hold one.
const Real48 kDirtyZero = MakeReal48(0x00, 0x12, 0x34, 0x56, 0x78, 0x9A);
// Only the sign bit is set. Exponent byte 0 alone makes a value zero, so this must behave as plain
// zero, not as a negative number.
const Real48 kSignedZero = MakeReal48(0x00, 0, 0, 0, 0, 0x80);
// The leading 1 of the significand is implied and the exponent bias is 129: 0x80 is 128, so the
// value is 1.0 * 2^(128 - 129) = 0.5.
const Real48 kHalf = MakeReal48(0x80, 0, 0, 0, 0, 0);

// One value in three independent forms: the result of the arithmetic, the bytes written by hand,
// and a long double literal.
struct ImageCase {
  const char* name;
  Real48 computed;
  Real48 image;
  long double value;
};

// To check a row by hand: 10 is 1.25 * 2^3, so byte 0 is 129 + 3 = 0x84. In byte 5 the top bit is
// the sign, the next is worth 0.5 and the one after it 0.25, which gives 0x20. For -2.5, which is
// -1.25 * 2^1, the sign bit joins in and byte 5 becomes 0xA0.
TEST(Real48Images, ValuesHaveTheirByteImages) {
  const ImageCase cases[] = {
      {"0", R(0), MakeReal48(0x00, 0, 0, 0, 0, 0), 0.0L},
      {"1", R(1), MakeReal48(0x81, 0, 0, 0, 0, 0), 1.0L},
      {"-1", R(-1), MakeReal48(0x81, 0, 0, 0, 0, 0x80), -1.0L},
      {"2", R(2), MakeReal48(0x82, 0, 0, 0, 0, 0), 2.0L},
      {"0.5", Quotient(1, 2), MakeReal48(0x80, 0, 0, 0, 0, 0), 0.5L},
      {"10", R(10), MakeReal48(0x84, 0, 0, 0, 0, 0x20), 10.0L},
      {"-2.5", Quotient(-5, 2), MakeReal48(0x82, 0, 0, 0, 0, 0xA0), -2.5L},
      {"0.1", Quotient(1, 10), MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C), 0x1.999999999Ap-4L},
      {"pi", NearestPi(), MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49), 0x1.921FB54442p+1L},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The images are compared as text because operator== treats different zero images as equal;
    // the text also shows the bytes on failure.
    EXPECT_EQ(Hex(c.computed), Hex(c.image));
    // Exact equality is right here: 40 significant bits fit in a long double without rounding.
    EXPECT_EQ(RealToLongDouble(c.image), c.value);
    EXPECT_EQ(Hex(RealFromLongDouble(c.value)), Hex(c.image));
  }
}

TEST(Real48Images, RangeEnds) {
  // Exponent byte 1 is the lowest of a non-zero value, and 1 - 129 = -128. At the other end 255 -
  // 129 = 126, with all 39 fraction bits set.
  EXPECT_EQ(RealToLongDouble(kRealSmallest), 0x1p-128L);
  EXPECT_EQ(RealToLongDouble(kRealLargest), (2.0L - 0x1p-39L) * 0x1p126L);
}

TEST(Real48Images, LoadAndStoreKeepEveryBit) {
  const std::uint8_t images[][6] = {
      {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A},  // a zero with other bytes set stays as it is
      {0x00, 0, 0, 0, 0, 0x80},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C},
  };
  for (const auto& image : images) {
    std::uint8_t copy[6] = {};
    StoreReal48(LoadReal48(image), copy);
    // Compared byte by byte, since a comparison of values would not notice a zero that lost its
    // stray bytes.
    EXPECT_EQ(0, std::memcmp(image, copy, 6));
  }
}

// The expected result is exactly -1, 0 or 1, because the test checks for equality and not just for
// the sign.
struct CompareCase {
  const char* name;
  Real48 a;
  Real48 b;
  int expected;
};

// Rows with the same exponent byte make the fraction decide: -1.5 and -1.25 both have 0x81, and
// the larger fraction must then give the smaller value.
TEST(Real48Compare, OrdersValuesAndTreatsEveryZeroAlike) {
  const CompareCase cases[] = {
      {"dirty zero = zero", kDirtyZero, kRealZero, 0},
      {"signed zero = zero", kSignedZero, kRealZero, 0},
      {"dirty zero = signed zero", kDirtyZero, kSignedZero, 0},
      {"dirty zero < smallest", kDirtyZero, kRealSmallest, -1},
      {"-smallest < signed zero", RealNeg(kRealSmallest), kSignedZero, -1},
      {"1 = 1", R(1), R(1), 0},
      {"1 < 2", R(1), R(2), -1},
      {"2 > 1", R(2), R(1), 1},
      {"-2 < -1", R(-2), R(-1), -1},
      {"-1 < 1", R(-1), R(1), -1},
      {"-largest < -1", RealNeg(kRealLargest), R(-1), -1},
      {"same exponent, larger fraction", Quotient(3, 2), Quotient(5, 4), 1},
      {"same exponent, negative", Quotient(-3, 2), Quotient(-5, 4), -1},
      {"largest > 0.5", kRealLargest, kHalf, 1},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RealCompare(c.a, c.b), c.expected);
    // Swapping the operands must flip the sign, so each pair needs only one row.
    EXPECT_EQ(RealCompare(c.b, c.a), -c.expected);
    EXPECT_EQ(c.a == c.b, c.expected == 0);
    EXPECT_EQ(c.a < c.b, c.expected < 0);
  }
}

// Both operations must turn any zero into the all-zero image; flipping or clearing only the sign
// bit would keep the stray bytes of kDirtyZero.
TEST(Real48Sign, NegAndAbs) {
  struct Case {
    const char* name;
    Real48 x;
    Real48 neg;
    Real48 abs;
  };
  const Case cases[] = {
      {"zero", kRealZero, kRealZero, kRealZero},
      {"dirty zero", kDirtyZero, kRealZero, kRealZero},
      {"signed zero", kSignedZero, kRealZero, kRealZero},
      {"1", R(1), R(-1), R(1)},
      {"-2.5", Quotient(-5, 2), Quotient(5, 2), Quotient(5, 2)},
      {"largest", kRealLargest, MakeReal48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF), kRealLargest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(RealNeg(c.x)), Hex(c.neg));
    EXPECT_EQ(Hex(RealAbs(c.x)), Hex(c.abs));
    // Byte 5 of kDirtyZero is 0x9A, with the sign bit set, so a test of that bit alone would
    // wrongly call this zero negative.
    EXPECT_EQ(RealIsNegative(c.x), RealCompare(c.x, kRealZero) < 0);
  }
}

// For a square root b is not used; those rows hold kRealZero there.
struct ResultCase {
  const char* name;
  Op op;
  Real48 a;
  Real48 b;
  Real48 expected;  // the harmless value returned with a fault
  bool fault;
};

// The largest Real48's last bit is 2^87; half of it, 2^86, is an exact tie.
const Real48 kHalfUlpOfLargest = MakeReal48(0x81 + 86, 0, 0, 0, 0, 0);
// This is 2^85, a quarter of the last bit of the largest value, so the sum rounds back down and
// stays in range. With 2^86 the tie goes to the even neighbour, 2^127, which is out of range.
const Real48 kQuarterUlpOfLargest = MakeReal48(0x81 + 85, 0, 0, 0, 0, 0);
// The value returned when a negative result overflows: the fault keeps the sign.
const Real48 kNegLargest = RealNeg(kRealLargest);

// Around the lower end, 3 and 2 times the smallest value differ by 2^-128, which is still
// representable, while 1.5 times and 1 times differ by 2^-129, which becomes zero without a fault.
TEST(Real48Results, FaultsZerosAndUnderflow) {
  const ResultCase cases[] = {
      // Faults: beyond the range, division by zero, root of a negative.
      {"largest + largest", Op::kAdd, kRealLargest, kRealLargest, kRealLargest, true},
      {"-largest - largest", Op::kSub, kNegLargest, kRealLargest, kNegLargest, true},
      {"largest + half ulp ties up", Op::kAdd, kRealLargest, kHalfUlpOfLargest, kRealLargest, true},
      {"largest + quarter ulp", Op::kAdd, kRealLargest, kQuarterUlpOfLargest, kRealLargest, false},
      {"largest * 2", Op::kMul, kRealLargest, R(2), kRealLargest, true},
      {"largest * -2", Op::kMul, kRealLargest, R(-2), kNegLargest, true},
      {"largest / 0.5", Op::kDiv, kRealLargest, kHalf, kRealLargest, true},
      {"1 / 0", Op::kDiv, R(1), kRealZero, kRealZero, true},
      {"0 / 0", Op::kDiv, kRealZero, kRealZero, kRealZero, true},
      {"1 / dirty zero", Op::kDiv, R(1), kDirtyZero, kRealZero, true},
      {"sqrt -1", Op::kSqrt, R(-1), kRealZero, kRealZero, true},
      {"sqrt -smallest", Op::kSqrt, RealNeg(kRealSmallest), kRealZero, kRealZero, true},
      // No faults: zero operands, exact zeros, roots of zero.
      {"sqrt 0", Op::kSqrt, kRealZero, kRealZero, kRealZero, false},
      {"sqrt signed zero", Op::kSqrt, kSignedZero, kRealZero, kRealZero, false},
      {"sqrt 4", Op::kSqrt, R(4), kRealZero, R(2), false},
      {"0 / 5", Op::kDiv, kRealZero, R(5), kRealZero, false},
      {"dirty zero + 1", Op::kAdd, kDirtyZero, R(1), R(1), false},
      {"1 - dirty zero", Op::kSub, R(1), kDirtyZero, R(1), false},
      {"dirty zero * 5", Op::kMul, kDirtyZero, R(5), kRealZero, false},
      {"-1 * 0", Op::kMul, R(-1), kRealZero, kRealZero, false},
      {"x - x", Op::kSub, Quotient(-1, 10), Quotient(-1, 10), kRealZero, false},
      {"-x + x", Op::kAdd, Quotient(-1, 3), Quotient(1, 3), kRealZero, false},
      {"signed zero + signed zero", Op::kAdd, kSignedZero, kSignedZero, kRealZero, false},
      // Underflow: silently zero, never a signed zero.
      {"smallest * smallest", Op::kMul, kRealSmallest, kRealSmallest, kRealZero, false},
      {"-smallest * smallest", Op::kMul, RealNeg(kRealSmallest), kRealSmallest, kRealZero, false},
      {"smallest / 2", Op::kDiv, kRealSmallest, R(2), kRealZero, false},
      {"-smallest / 2", Op::kDiv, RealNeg(kRealSmallest), R(2), kRealZero, false},
      {"smallest * 0.5", Op::kMul, kRealSmallest, kHalf, kRealZero, false},
      {"3 smallest - 2 smallest", Op::kSub, RealMul(kRealSmallest, R(3)),
       RealMul(kRealSmallest, R(2)), kRealSmallest, false},
      {"1.5 smallest - smallest", Op::kSub, RealMul(kRealSmallest, Quotient(3, 2)), kRealSmallest,
       kRealZero, false},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is sticky, so without this a fault of one row would show up in the rows after it.
    ClearArithmeticFault();
    const Real48 result = Apply(c.op, c.a, c.b);
    EXPECT_EQ(ArithmeticFaultRaised(), c.fault);
    EXPECT_EQ(Hex(result), Hex(c.expected));
  }
  ClearArithmeticFault();
}

// The results are dropped on purpose; only the effect on the flag matters.
TEST(Real48Fault, FlagIsStickyUntilCleared) {
  ClearArithmeticFault();
  EXPECT_FALSE(ArithmeticFaultRaised());
  RealDiv(R(1), kRealZero);
  EXPECT_TRUE(ArithmeticFaultRaised());
  // Later sound operations, underflows included, leave the flag raised.
  RealAdd(R(1), R(2));
  RealMul(kRealSmallest, kRealSmallest);
  RealSqrt(kRealZero);
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
  EXPECT_FALSE(ArithmeticFaultRaised());
  // Underflow alone never raises it.
  RealMul(kRealSmallest, kRealSmallest);
  // The product would be 2^-256, far below the smallest value 2^-128.
  EXPECT_FALSE(ArithmeticFaultRaised());
  RaiseArithmeticFault();
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
}

TEST(Real48Fault, EachThreadHasItsOwnFlag) {
  ClearArithmeticFault();
  // Both start at the value that fails the test, so the thread must really have written them.
  bool otherSawFault = true;
  bool otherRaised = false;
  std::thread other([&] {
    otherSawFault = ArithmeticFaultRaised();
    RealSqrt(R(-4));
    otherRaised = ArithmeticFaultRaised();
  });
  // The join must come before the checks, since the other thread writes both variables without a
  // lock.
  other.join();
  EXPECT_FALSE(otherSawFault);
  EXPECT_TRUE(otherRaised);
  EXPECT_FALSE(ArithmeticFaultRaised());
}

// From 2^40 to 2^41 neighbouring values are 2 apart. So 2^40 + 1 lies halfway between 2^40 and
// 2^40 + 2 and goes to 2^40, whose last significand bit is 0, while 2^40 + 3 goes up to 2^40 + 4
// by the same rule. INT64_MIN has a magnitude that no int64 holds, yet it is a single bit and
// converts exactly.
TEST(Real48Conversions, IntegersAndLongDoubles) {
  struct Case {
    std::int64_t integer;
    long double value;
  };
  const Case cases[] = {
      {0, 0.0L},
      {-7, -7.0L},
      {(std::int64_t{1} << 40) - 1, 0x1p40L - 1},  // 40 bits: exact
      {(std::int64_t{1} << 41) - 1, 0x1p41L},      // 41 ones round up
      {(std::int64_t{1} << 40) + 1, 0x1p40L},      // a tie goes to the even neighbour
      {(std::int64_t{1} << 40) + 3, 0x1p40L + 4},
      {INT64_MIN, -0x1p63L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.integer);
    EXPECT_EQ(RealToLongDouble(RealFromInteger(c.integer)), c.value);
  }
  ClearArithmeticFault();
  // Half the smallest value becomes zero, with either sign, and the zero carries no sign bit.
  EXPECT_EQ(Hex(RealFromLongDouble(0x1p-129L)), Hex(kRealZero));
  EXPECT_EQ(Hex(RealFromLongDouble(-0x1p-129L)), Hex(kRealZero));
  EXPECT_EQ(Hex(RealFromLongDouble(-0.0L)), Hex(kRealZero));
  EXPECT_FALSE(ArithmeticFaultRaised());
  // 2^127 is the first power of two beyond the range; it saturates to the largest value and
  // faults.
  EXPECT_EQ(Hex(RealFromLongDouble(0x1p127L)), Hex(kRealLargest));
  EXPECT_TRUE(ArithmeticFaultRaised());
  // Cleared again so that the next check proves that infinity raises the fault by itself.
  ClearArithmeticFault();
  EXPECT_EQ(Hex(RealFromLongDouble(-__builtin_infl())), Hex(kNegLargest));
  EXPECT_TRUE(ArithmeticFaultRaised());
  ClearArithmeticFault();
}

}  // namespace
