// The results of the complex operations as the calculator shows them: operands read from the
// texts a user types (ParseReal), each component of the result written by FormatReal. A component
// whose true value is zero must be zero itself, six zero bytes (kZero in the table).
#include <gtest/gtest.h>

#include <string>

#include "numbers/complex.h"
#include "numbers/text_forms.h"
#include "tests/numbers/mpc_oracle.h"

namespace {

// A text that fails to parse is reported with its own characters, but the case still runs on
// whatever value came back, since EXPECT_EQ does not stop the test.
Complex Typed(const char* re, const char* im) {
  const RealParse r = ParseReal(re);
  const RealParse i = ParseReal(im);
  EXPECT_EQ(r.errorPosition, 0) << re;
  EXPECT_EQ(i.errorPosition, 0) << im;
  return Complex{r.value, i.value};
}

// Amplitude goes into re and phase into im, so a polar result fits the same two table columns and
// the same function type as the other operations.
Complex AsComplex(Polar p) { return Complex{p.amplitude, p.phase}; }

// Words instead of digits, so that a row can demand the exact bytes of zero and not merely
// something that prints as zero.
constexpr const char* kZero = "six zero bytes";

// The oracle's name of a function of the table (false for 1/, which keeps its own steps).
bool OracleFunction(const std::string& operation, ComplexFunctionId& id) {
  const struct {
    const char* operation;
    ComplexFunctionId id;
  } names[] = {{"EXP", ComplexFunctionId::kExp},   {"LN", ComplexFunctionId::kLn},
               {"SQRT", ComplexFunctionId::kSqrt}, {"SIN", ComplexFunctionId::kSin},
               {"COS", ComplexFunctionId::kCos},   {"SINH", ComplexFunctionId::kSinh},
               {"COSH", ComplexFunctionId::kCosh}, {"POL", ComplexFunctionId::kPolar}};
  // A linear search by text; id is written only on a match, so the caller may read it only after a
  // true result.
  for (const auto& n : names) {
    if (operation == n.operation) {
      id = n.id;
      return true;
    }
  }
  return false;
}

// The component as FormatReal shows it, or kZero where it is six zero bytes.
std::string Shown(Real48 x) {
  // The comparison is of bits, not of value: a zero that carries stray bytes does not count as
  // kZero and goes on to FormatReal.
  return RealBitsEqual(x, kRealZero) ? kZero : std::string(FormatReal(x).view());
}

// One row: operation is both the label in messages and the key into OracleFunction. The shown
// texts are compared character by character, so the leading blank that stands in place of a minus
// sign is part of the expectation.
struct ShownCase {
  const char* operation;
  Complex (*f)(Complex);
  const char* re;
  const char* im;
  const char* shownRe;
  const char* shownIm;
};

TEST(ComplexShownValues, AsTheCalculatorShowsThem) {
  // It captures nothing, which is what lets it convert to the plain function pointer in ShownCase.
  const auto polar = [](Complex z) { return AsComplex(PolarForm(z)); };
  // Worked rows: 1/(3+4i) = (3-4i)/25 = 0.12 - 0.16i. The phase ranges differ between operations:
  // LN of -1-i gives 5pi/4 = 3.927, not -3pi/4, while POL of -3-4i gives the negative angle
  // -2.214. SQRT of -3-4i is accordingly -1+2i, whose square is 1 - 4 - 4i.
  const ShownCase cases[] = {
      {"1/", ComplexRecip, "3", "4", " 1.2000000000E-01", "-1.6000000000E-01"},
      {"1/", ComplexRecip, "1E-19", "0", " 1.0000000000E+19", kZero},
      {"1/", ComplexRecip, "1E-20", "0", " 1.0000000000E+20", kZero},
      {"1/", ComplexRecip, "1E20", "0", " 1.0000000000E-20", kZero},
      {"LN", ComplexLn, "-1", "0", kZero, " 3.1415926536E+00"},
      {"LN", ComplexLn, "0", "1", kZero, " 1.5707963268E+00"},
      {"LN", ComplexLn, "0", "-1", kZero, "-1.5707963268E+00"},
      {"LN", ComplexLn, "-1", "-1", " 3.4657359028E-01", " 3.9269908170E+00"},
      {"LN", ComplexLn, "1E-20", "0", "-4.6051701860E+01", kZero},
      {"LN", ComplexLn, "1E20", "0", " 4.6051701860E+01", kZero},
      {"LN", ComplexLn, "0.99999999", "0", "-9.9998942960E-09", kZero},
      {"SQRT", ComplexSqrt, "0", "0", kZero, kZero},
      {"SQRT", ComplexSqrt, "4", "0", " 2.0000000000E+00", kZero},
      {"SQRT", ComplexSqrt, "-4", "0", kZero, " 2.0000000000E+00"},
      {"SQRT", ComplexSqrt, "-3", "-4", "-1.0000000000E+00", " 2.0000000000E+00"},
      {"COS", ComplexCos, "1", "0", " 5.4030230587E-01", kZero},
      {"COS", ComplexCos, "1E10", "0", " 8.7311962268E-01", kZero},
      {"COS", ComplexCos, "1E15", "0", "-5.1319373779E-01", kZero},
      {"COS", ComplexCos, "0", "50", " 2.5923527643E+21", kZero},
      {"SIN", ComplexSin, "3", "0", " 1.4112000806E-01", kZero},
      {"SIN", ComplexSin, "-1E-30", "0", "-1.0000000000E-30", kZero},
      {"SIN", ComplexSin, "0", "1E-30", kZero, " 1.0000000000E-30"},
      {"SINH", ComplexSinh, "1E-30", "0", " 1.0000000000E-30", kZero},
      {"SINH", ComplexSinh, "1E-5", "0", " 1.0000000000E-05", kZero},
      {"COSH", ComplexCosh, "-50", "0", " 2.5923527643E+21", kZero},
      {"EXP", ComplexExp, "1", "0", " 2.7182818285E+00", kZero},
      {"POL", polar, "3", "4", " 5.0000000000E+00", " 9.2729521800E-01"},
      {"POL", polar, "-3", "-4", " 5.0000000000E+00", "-2.2142974356E+00"},
      {"POL", polar, "0", "-5", " 5.0000000000E+00", "-1.5707963268E+00"},
      {"POL", polar, "-2", "0", " 2.0000000000E+00", " 3.1415926536E+00"},
      {"POL", polar, "0", "0", kZero, kZero},
  };
  MpcOracle oracle;
  for (const ShownCase& c : cases) {
    const Complex z = Typed(c.re, c.im);
    ComplexFunctionId id;
    // Checking the oracle against the row first separates a mistyped expectation from a wrong
    // routine: only the former fails here.
    if (OracleFunction(c.operation, id)) {  // the table itself holds the true values
      const ExpectedComplex expected = oracle.Of(id, z);
      EXPECT_EQ(Shown(expected.value.re), c.shownRe) << "oracle: " << c.operation << " " << c.re;
      EXPECT_EQ(Shown(expected.value.im), c.shownIm) << "oracle: " << c.operation << " " << c.re;
    }
    // The fault flag is sticky, so one left by an earlier row would otherwise be blamed on this
    // call.
    ClearArithmeticFault();
    const Complex r = c.f(z);
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.operation << " " << c.re << " " << c.im;
    EXPECT_EQ(Shown(r.re), c.shownRe) << c.operation << " " << c.re << " " << c.im;
    EXPECT_EQ(Shown(r.im), c.shownIm) << c.operation << " " << c.re << " " << c.im;
  }
}

}  // namespace
