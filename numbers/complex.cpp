// Complex arithmetic and functions. Each routine takes the steps listed in its comment, each one a
// Real48 operation rounded on its own, in the order listed. Three kinds of intermediate are
// carried as WideReal (each step still rounded to 40 bits, but with an unbounded exponent) so that
// they cannot leave the Real48 range before the final result does:
//   - every intermediate of a quotient, whose components are only then brought into the range:
//     1 / 1E-20 is 1E20, and a divisor above 1.3E19 does not fault through its square;
//   - the sum of squares of ComplexLn and PolarForm, and the ratio P / Q of ComplexLn's phase.
// Wherever no intermediate leaves the range, the results are bit for bit those of plain Real48
// steps: a Real48 operation is the WideReal one followed by the range check.
#include "numbers/complex.h"

#include "numbers/complex_reduction.h"
#include "numbers/elementary_wide.h"
#include "numbers/wide_real.h"

namespace {

WideReal SumOfSquares(Real48 a, Real48 b) {
  const WideReal wa = UnpackReal48(a);
  const WideReal wb = UnpackReal48(b);
  return WideAdd(WideMul(wa, wa), WideMul(wb, wb));
}

Complex Halve(Complex r) { return Complex{r.re / kRealTwo, r.im / kRealTwo}; }

}  // namespace

bool ComplexIsZero(Complex z) { return RealIsZero(z.re) && RealIsZero(z.im); }

Complex ComplexAdd(Complex a, Complex b) { return Complex{a.re + b.re, a.im + b.im}; }

Complex ComplexSub(Complex a, Complex b) { return Complex{a.re - b.re, a.im - b.im}; }

// re = (a.re b.re) - (a.im b.im); im = (a.re b.im) + (a.im b.re).
Complex ComplexMul(Complex a, Complex b) {
  return Complex{(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}

// d = (b.re b.re) + (b.im b.im), 1 when zero; re = ((a.re b.re) + (a.im b.im)) / d;
// im = ((a.im b.re) - (a.re b.im)) / d. Every intermediate is a WideReal, only re and im are
// brought into the range. d is zero only for a zero divisor, which so gives 0+0i.
Complex ComplexDiv(Complex a, Complex b) {
  const WideReal ar = UnpackReal48(a.re);
  const WideReal ai = UnpackReal48(a.im);
  const WideReal br = UnpackReal48(b.re);
  const WideReal bi = UnpackReal48(b.im);
  WideReal d = WideAdd(WideMul(br, br), WideMul(bi, bi));
  if (WideIsZero(d)) d = UnpackReal48(kRealOne);
  const WideReal re = WideDiv(WideAdd(WideMul(ar, br), WideMul(ai, bi)), d);
  const WideReal im = WideDiv(WideSub(WideMul(ai, br), WideMul(ar, bi)), d);
  return Complex{PackReal48(re), PackReal48(im)};
}

Complex ComplexRecip(Complex z) { return ComplexDiv(ComplexOne, z); }

// Prepares P / Q, in this order:
//   1. |Q| > |P|: nothing changes;
//   2. otherwise P zero (so Q zero too): P = 1, Q = 1;
//   3. otherwise the Real48 quotient Q / P not zero: nothing changes;
//   4. otherwise P = GuardLimit with the sign of P, Q = 1 with the sign of Q (+1 for a zero Q).
void RatioGuard(Real48& p, Real48& q) {
  if (RealAbs(q) > RealAbs(p)) return;
  if (RealIsZero(p)) {
    p = kRealOne;
    q = kRealOne;
    return;
  }
  if (!RealIsZero(q / p)) return;
  p = RealIsNegative(p) ? RealNeg(GuardLimit) : GuardLimit;
  q = RealIsNegative(q) ? RealNeg(kRealOne) : kRealOne;
}

// e = Exp(z.re); re = Cos(z.im) e; im = Sin(z.im) e.
Complex ComplexExp(Complex z) {
  const Real48 e = RealExp(z.re);
  return Complex{RealCos(z.im) * e, RealSin(z.im) * e};
}

// re = Ln((z.re z.re) + (z.im z.im)) / 2, the sum of squares a WideReal;
// P = z.im, Q = z.re, RatioGuard(P, Q); im = ArcTan(P / Q), the ratio a WideReal;
// if Q < 0: im = im + RealPi. So im lies from -pi/2 to below 3 pi/2.
Complex ComplexLn(Complex z) {
  const Real48 re = WideLn(SumOfSquares(z.re, z.im)) / kRealTwo;
  Real48 p = z.im;
  Real48 q = z.re;
  RatioGuard(p, q);
  Real48 im = WideArcTan(WideDiv(UnpackReal48(p), UnpackReal48(q)));
  if (RealIsNegative(q)) im = im + RealPi;
  return Complex{re, im};
}

namespace {

// The common steps 2 to 4 of the cosine and sine after the reduction of the real part to x:
// w = (x, z.im) i, t = Exp(w), and r = 1 / t; returns t and r.
struct ExpPair {
  Complex t;
  Complex r;
};
ExpPair ExpOfTurned(Real48 x, Real48 im) {
  const Complex w = ComplexMul(Complex{x, im}, ComplexI);
  const Complex t = ComplexExp(w);
  return ExpPair{t, ComplexRecip(t)};
}

}  // namespace

// x = z.re reduced by the cosine loop; t = Exp((x, z.im) i); r = t + 1/t; result r / 2.
Complex ComplexCos(Complex z) {
  const ExpPair e = ExpOfTurned(ReduceCosineArgument(z.re), z.im);
  return Halve(ComplexAdd(e.t, e.r));
}

// x = z.re reduced by the sine loop; t = Exp((x, z.im) i); r = (t - 1/t) / i; result r / 2.
Complex ComplexSin(Complex z) {
  const ExpPair e = ExpOfTurned(ReduceSineArgument(z.re), z.im);
  return Halve(ComplexDiv(ComplexSub(e.t, e.r), ComplexI));
}

// t = Exp(z); r = t + 1/t; result r / 2.
Complex ComplexCosh(Complex z) {
  const Complex t = ComplexExp(z);
  return Halve(ComplexAdd(t, ComplexRecip(t)));
}

// t = Exp(z); r = t - 1/t; result r / 2.
Complex ComplexSinh(Complex z) {
  const Complex t = ComplexExp(z);
  return Halve(ComplexSub(t, ComplexRecip(t)));
}

// 0+0i stays 0+0i; otherwise l = Ln(z), l.re = l.re / 2, l.im = l.im / 2, result Exp(l). The
// phase of the root so runs from -pi/4 to below 3 pi/4.
Complex ComplexSqrt(Complex z) {
  if (ComplexIsZero(z)) return kComplexZero;
  return ComplexExp(Halve(ComplexLn(z)));
}

// amplitude = Sqrt((z.re z.re) + (z.im z.im)), the sum of squares a WideReal.
// The phase, in (-pi, pi]: where z.re + z.im differs from z.im, ArcTan(z.im / z.re), plus RealPi
// for z.re < 0 and z.im >= 0, minus RealPi for z.re < 0 and z.im < 0; otherwise (z.re zero, or too
// small beside z.im to change it) PolarRightAngle with the sign of z.im (+ for 0+0i). The sum is
// compared as a WideReal, so two huge components cannot fault through it.
Polar PolarForm(Complex z) {
  Polar polar;
  polar.amplitude = PackReal48(WideSqrt(SumOfSquares(z.re, z.im)));
  const WideReal im = UnpackReal48(z.im);
  if (WideCompare(WideAdd(UnpackReal48(z.re), im), im) != 0) {
    polar.phase = RealArcTan(z.im / z.re);
    if (RealIsNegative(z.re)) {
      polar.phase = RealIsNegative(z.im) ? polar.phase - RealPi : polar.phase + RealPi;
    }
  } else {
    polar.phase = RealIsNegative(z.im) ? RealNeg(PolarRightAngle) : PolarRightAngle;
  }
  return polar;
}
