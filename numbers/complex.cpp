// Complex arithmetic and functions. Each routine takes the steps listed in its comment, each one a
// Real48 operation rounded on its own, in the order listed.
//
// One rule keeps the intermediates from leaving the Real48 range before the final result does:
// inside a quotient (and so a reciprocal), a logarithm, a square root, a polar form, and the
// exponential with the four functions built on it (Cos, Sin, Cosh, Sinh), every intermediate is a
// WideReal, rounded to 40 bits at each step like a Real48 but with an unbounded exponent, and only
// the final components are brought into the range (flushed to zero below it, an arithmetic fault
// above it). So:
//   - 1 / 1E-20 is 1E20, and a divisor above 1.3E19 does not fault through its square;
//   - LN(1E-20) is about -46.05, and SQRT(1E30 + 1E-10 i) has the imaginary part 5E-26 although
//     its halved phase, 5E-41, lies below the range;
//   - COSH(-88.5) is about 1.36E38 although 1/t lies beyond the range, and COSH(-100) is an
//     arithmetic fault rather than a zero from an underflowing t: a t of 0+0i arises only from a
//     true zero (a zero divisor still gives 0+0i);
//   - EXP(88.3 + pi/4 i) lies in range although e^88.3 does not, and EXP(-100) is 0, no fault.
// Wherever no intermediate leaves the range, the results are bit for bit those of plain Real48
// steps: a Real48 operation is the WideReal one followed by the range check. The operations left
// in Real48 (the reduction loops, the exact turn by i, RatioGuard, the phase of PolarForm, whose
// ratio is formed only when z.re changes z.im and is below the range only where the arctangent
// is too) cannot leave the range before the result does.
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

// A complex intermediate with an unbounded exponent; IntoRange makes the final result of it.
struct WideComplex {
  WideReal re;
  WideReal im;
};

WideComplex Widen(Complex z) { return WideComplex{UnpackReal48(z.re), UnpackReal48(z.im)}; }
Complex IntoRange(WideComplex z) { return Complex{PackReal48(z.re), PackReal48(z.im)}; }

WideComplex Add(WideComplex a, WideComplex b) {
  return WideComplex{WideAdd(a.re, b.re), WideAdd(a.im, b.im)};
}
WideComplex Sub(WideComplex a, WideComplex b) {
  return WideComplex{WideSub(a.re, b.re), WideSub(a.im, b.im)};
}

// d = (b.re b.re) + (b.im b.im), 1 when zero; re = ((a.re b.re) + (a.im b.im)) / d;
// im = ((a.im b.re) - (a.re b.im)) / d. d is zero only for a zero divisor, which so gives 0+0i.
WideComplex Div(WideComplex a, WideComplex b) {
  WideReal d = WideAdd(WideMul(b.re, b.re), WideMul(b.im, b.im));
  if (WideIsZero(d)) d = UnpackReal48(kRealOne);
  return WideComplex{WideDiv(WideAdd(WideMul(a.re, b.re), WideMul(a.im, b.im)), d),
                     WideDiv(WideSub(WideMul(a.im, b.re), WideMul(a.re, b.im)), d)};
}

WideComplex Recip(WideComplex z) { return Div(Widen(ComplexOne), z); }

// e = Exp(z.re); re = Cos(z.im) e; im = Sin(z.im) e.
WideComplex Exp(WideComplex z) {
  const WideReal e = WideExp(z.re);
  return WideComplex{WideMul(WideCos(z.im), e), WideMul(WideSin(z.im), e)};
}

// re = Ln((z.re z.re) + (z.im z.im)) / 2;
// P = z.im, Q = z.re, RatioGuard(P, Q); im = ArcTan(P / Q); if Q < 0: im = im + RealPi.
WideComplex Ln(Complex z) {
  const WideReal re = WideScale(WideLn(SumOfSquares(z.re, z.im)), -1);
  Real48 p = z.im;
  Real48 q = z.re;
  RatioGuard(p, q);
  WideReal im = WideArcTan(WideDiv(UnpackReal48(p), UnpackReal48(q)));
  if (RealIsNegative(q)) im = WideAdd(im, UnpackReal48(RealPi));
  return WideComplex{re, im};
}

// Each component divided by two, which is exact with an unbounded exponent.
WideComplex Halve(WideComplex r) { return WideComplex{WideScale(r.re, -1), WideScale(r.im, -1)}; }

}  // namespace

bool ComplexIsZero(Complex z) { return RealIsZero(z.re) && RealIsZero(z.im); }

// The steps of Div above, only re and im brought into the range.
Complex ComplexDiv(Complex a, Complex b) { return IntoRange(Div(Widen(a), Widen(b))); }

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

// e = Exp(z.re); re = Cos(z.im) e; im = Sin(z.im) e. Only re and im are brought into the range,
// so Exp(z.re) of 127 ln 2 or more does not fault by itself.
Complex ComplexExp(Complex z) { return IntoRange(Exp(Widen(z))); }

// The steps of Ln above: the sum of squares and the ratio P / Q carried with an unbounded
// exponent, so that only a z of 0+0i faults. im lies from -pi/2 to below 3 pi/2.
Complex ComplexLn(Complex z) { return IntoRange(Ln(z)); }

namespace {

// The common steps 2 to 4 of the cosine and sine after the reduction of the real part to x:
// w = (x, z.im) i (exact: a product by 0 or by 1 in each term), t = Exp(w), and r = 1 / t.
struct ExpPair {
  WideComplex t;
  WideComplex r;
};
ExpPair ExpOfTurned(Real48 x, Real48 im) {
  const Complex w = ComplexMul(Complex{x, im}, ComplexI);
  const WideComplex t = Exp(Widen(w));
  return ExpPair{t, Recip(t)};
}

}  // namespace

// x = z.re reduced by the cosine loop; t = Exp((x, z.im) i); r = t + 1/t; result r / 2.
Complex ComplexCos(Complex z) {
  const ExpPair e = ExpOfTurned(ReduceCosineArgument(z.re), z.im);
  return IntoRange(Halve(Add(e.t, e.r)));
}

// x = z.re reduced by the sine loop; t = Exp((x, z.im) i); r = (t - 1/t) / i; result r / 2.
Complex ComplexSin(Complex z) {
  const ExpPair e = ExpOfTurned(ReduceSineArgument(z.re), z.im);
  return IntoRange(Halve(Div(Sub(e.t, e.r), Widen(ComplexI))));
}

// t = Exp(z); r = t + 1/t; result r / 2.
Complex ComplexCosh(Complex z) {
  const WideComplex t = Exp(Widen(z));
  return IntoRange(Halve(Add(t, Recip(t))));
}

// t = Exp(z); r = t - 1/t; result r / 2.
Complex ComplexSinh(Complex z) {
  const WideComplex t = Exp(Widen(z));
  return IntoRange(Halve(Sub(t, Recip(t))));
}

// 0+0i stays 0+0i; otherwise l = Ln(z), l.re = l.re / 2, l.im = l.im / 2, result Exp(l), l
// carried with an unbounded exponent (so a phase below the range still gives the root its
// imaginary part). The phase of the root runs from -pi/4 to below 3 pi/4.
Complex ComplexSqrt(Complex z) {
  if (ComplexIsZero(z)) return kComplexZero;
  return IntoRange(Exp(Halve(Ln(z))));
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
