// The results of the complex operations as the calculator shows them: operands read from the
// texts a user types (ParseReal), each component of the result written by FormatReal.
#include <gtest/gtest.h>

#include <string>

#include "numbers/complex.h"
#include "numbers/text_forms.h"

namespace {

Complex Typed(const char* re, const char* im) {
  const RealParse r = ParseReal(re);
  const RealParse i = ParseReal(im);
  EXPECT_EQ(r.errorPosition, 0) << re;
  EXPECT_EQ(i.errorPosition, 0) << im;
  return Complex{r.value, i.value};
}

Complex AsComplex(Polar p) { return Complex{p.amplitude, p.phase}; }

struct ShownCase {
  const char* operation;
  Complex (*f)(Complex);
  const char* re;
  const char* im;
  const char* shownRe;
  const char* shownIm;
};

TEST(ComplexShownValues, AsTheCalculatorShowsThem) {
  const auto polar = [](Complex z) { return AsComplex(PolarForm(z)); };
  const ShownCase cases[] = {
      {"1/", ComplexRecip, "3", "4", " 1.2000000000E-01", "-1.6000000000E-01"},
      {"1/", ComplexRecip, "1E-19", "0", " 1.0000000000E+19", " 0.0000000000E+00"},
      {"1/", ComplexRecip, "1E-20", "0", " 1.0000000000E+20", " 0.0000000000E+00"},
      {"1/", ComplexRecip, "1E20", "0", " 1.0000000000E-20", " 0.0000000000E+00"},
      {"1/", ComplexRecip, "0", "0", " 0.0000000000E+00", " 0.0000000000E+00"},
      {"LN", ComplexLn, "-1", "0", " 0.0000000000E+00", " 3.1415926536E+00"},
      {"LN", ComplexLn, "0", "1", " 0.0000000000E+00", " 1.5707963268E+00"},
      {"LN", ComplexLn, "0", "-1", " 0.0000000000E+00", "-1.5707963268E+00"},
      {"LN", ComplexLn, "-1", "-1", " 3.4657359028E-01", " 3.9269908170E+00"},
      {"LN", ComplexLn, "1E-20", "0", "-4.6051701860E+01", " 0.0000000000E+00"},
      {"LN", ComplexLn, "1E20", "0", " 4.6051701860E+01", " 0.0000000000E+00"},
      {"SQRT", ComplexSqrt, "0", "0", " 0.0000000000E+00", " 0.0000000000E+00"},
      {"SQRT", ComplexSqrt, "4", "0", " 2.0000000000E+00", " 0.0000000000E+00"},
      {"SQRT", ComplexSqrt, "-3", "-4", "-1.0000000000E+00", " 2.0000000000E+00"},
      {"COS", ComplexCos, "0", "50", " 2.5923527643E+21", " 0.0000000000E+00"},
      {"COSH", ComplexCosh, "-50", "0", " 2.5923527643E+21", " 0.0000000000E+00"},
      {"EXP", ComplexExp, "1", "0", " 2.7182818285E+00", " 0.0000000000E+00"},
      {"POL", polar, "3", "4", " 5.0000000000E+00", " 9.2729521800E-01"},
      {"POL", polar, "-3", "-4", " 5.0000000000E+00", "-2.2142974356E+00"},
      {"POL", polar, "0", "-5", " 5.0000000000E+00", "-1.5707963268E+00"},
      {"POL", polar, "-2", "0", " 2.0000000000E+00", " 3.1415926536E+00"},
      // Each component the true value rounded once: no stray parts, no lost digits.
      {"COS", ComplexCos, "1", "0", " 5.4030230587E-01", " 0.0000000000E+00"},
      {"SIN", ComplexSin, "3", "0", " 1.4112000806E-01", " 0.0000000000E+00"},
      {"SQRT", ComplexSqrt, "-4", "0", " 0.0000000000E+00", " 2.0000000000E+00"},
      {"SIN", ComplexSin, "-1E-30", "0", "-1.0000000000E-30", " 0.0000000000E+00"},
      {"SINH", ComplexSinh, "1E-30", "0", " 1.0000000000E-30", " 0.0000000000E+00"},
      {"SIN", ComplexSin, "0", "1E-30", " 0.0000000000E+00", " 1.0000000000E-30"},
      {"SINH", ComplexSinh, "1E-5", "0", " 1.0000000000E-05", " 0.0000000000E+00"},
      {"COS", ComplexCos, "1E10", "0", " 8.7311962268E-01", " 0.0000000000E+00"},
      {"COS", ComplexCos, "1E15", "0", "-5.1319373779E-01", " 0.0000000000E+00"},
      {"LN", ComplexLn, "0.99999999", "0", "-9.9998942960E-09", " 0.0000000000E+00"},
  };
  for (const ShownCase& c : cases) {
    ClearArithmeticFault();
    const Complex r = c.f(Typed(c.re, c.im));
    EXPECT_FALSE(ArithmeticFaultRaised()) << c.operation << " " << c.re << " " << c.im;
    EXPECT_EQ(std::string(FormatReal(r.re).view()), c.shownRe)
        << c.operation << " " << c.re << " " << c.im;
    EXPECT_EQ(std::string(FormatReal(r.im).view()), c.shownIm)
        << c.operation << " " << c.re << " " << c.im;
    // A component shown as zero is six zero bytes.
    const Real48 shownZero[] = {r.re, r.im};
    const char* shown[] = {c.shownRe, c.shownIm};
    for (int i = 0; i < 2; ++i) {
      if (std::string(shown[i]) == " 0.0000000000E+00") {
        EXPECT_TRUE(RealBitsEqual(shownZero[i], kRealZero))
            << c.operation << " " << c.re << " " << c.im << " component " << i;
      }
    }
  }
}

}  // namespace
