// A straightforward transcription of the listed steps of the complex routines in plain Real48
// operations: the reference that numbers/complex.cpp must match bit for bit wherever no
// intermediate leaves the Real48 range. Every arithmetic step notes when its exact-exponent result
// lay outside the range (flushed to zero or beyond the largest), so that a test knows which cases
// it may compare.
#pragma once

#include "numbers/complex.h"
#include "numbers/real48.h"
#include "numbers/wide_real.h"

class ListedSteps {
 public:
  bool leftRange = false;

  Real48 Add(Real48 a, Real48 b) {
    Note(WideAdd(UnpackReal48(a), UnpackReal48(b)));
    return a + b;
  }
  Real48 Sub(Real48 a, Real48 b) {
    Note(WideSub(UnpackReal48(a), UnpackReal48(b)));
    return a - b;
  }
  Real48 Mul(Real48 a, Real48 b) {
    Note(WideMul(UnpackReal48(a), UnpackReal48(b)));
    return a * b;
  }
  Real48 Div(Real48 a, Real48 b) {
    if (!RealIsZero(b)) Note(WideDiv(UnpackReal48(a), UnpackReal48(b)));
    return a / b;
  }

  Complex CAdd(Complex a, Complex b) { return {Add(a.re, b.re), Add(a.im, b.im)}; }
  Complex CSub(Complex a, Complex b) { return {Sub(a.re, b.re), Sub(a.im, b.im)}; }
  Complex CMul(Complex a, Complex b) {
    return {Sub(Mul(a.re, b.re), Mul(a.im, b.im)), Add(Mul(a.re, b.im), Mul(a.im, b.re))};
  }
  Complex CDiv(Complex a, Complex b) {
    Real48 d = Add(Mul(b.re, b.re), Mul(b.im, b.im));
    if (RealIsZero(d)) d = kRealOne;
    return {Div(Add(Mul(a.re, b.re), Mul(a.im, b.im)), d),
            Div(Sub(Mul(a.im, b.re), Mul(a.re, b.im)), d)};
  }
  Complex CRecip(Complex z) { return CDiv(ComplexOne, z); }

  static void Guard(Real48& p, Real48& q) {
    if (RealAbs(q) > RealAbs(p)) return;
    if (RealIsZero(p)) {
      p = kRealOne;
      q = kRealOne;
    } else if (RealIsZero(q / p)) {
      p = RealIsNegative(p) ? -GuardLimit : GuardLimit;
      q = RealIsNegative(q) ? -kRealOne : kRealOne;
    }
  }

  Complex CExp(Complex z) {
    const Real48 e = RealExp(z.re);
    return {Mul(RealCos(z.im), e), Mul(RealSin(z.im), e)};
  }
  Complex CLn(Complex z) {
    Complex r;
    r.re = Div(RealLn(Add(Mul(z.re, z.re), Mul(z.im, z.im))), kRealTwo);
    Real48 p = z.im;
    Real48 q = z.re;
    Guard(p, q);
    r.im = RealArcTan(Div(p, q));
    if (q < kRealZero) r.im = Add(r.im, RealPi);
    return r;
  }
  Complex CCos(Complex z) {
    Real48 x = z.re;
    while (x > RealTwoPi) x = x - RealTwoPi;
    while (x < kRealZero) x = x + RealTwoPi;
    const Complex t = CExp(CMul({x, z.im}, ComplexI));
    const Complex r = CAdd(t, CRecip(t));
    return {Div(r.re, kRealTwo), Div(r.im, kRealTwo)};
  }
  Complex CSin(Complex z) {
    Real48 x = z.re;
    while (x > RealPi) x = x - RealTwoPi;
    while (x < kRealZero) x = x + RealTwoPi;
    const Complex t = CExp(CMul({x, z.im}, ComplexI));
    const Complex r = CDiv(CSub(t, CRecip(t)), ComplexI);
    return {Div(r.re, kRealTwo), Div(r.im, kRealTwo)};
  }
  Complex CCosh(Complex z) {
    const Complex t = CExp(z);
    const Complex r = CAdd(t, CRecip(t));
    return {Div(r.re, kRealTwo), Div(r.im, kRealTwo)};
  }
  Complex CSinh(Complex z) {
    const Complex t = CExp(z);
    const Complex r = CSub(t, CRecip(t));
    return {Div(r.re, kRealTwo), Div(r.im, kRealTwo)};
  }
  Complex CSqrt(Complex z) {
    if (RealIsZero(z.re) && RealIsZero(z.im)) return kComplexZero;  // zeros are six zero bytes
    Complex l = CLn(z);
    l.re = Div(l.re, kRealTwo);
    l.im = Div(l.im, kRealTwo);
    return CExp(l);
  }
  // The listed amplitude and arctangent, with the phase brought into (-pi, pi] by quadrant.
  Polar PolarOf(Complex z) {
    Polar p;
    p.amplitude = RealSqrt(Add(Mul(z.re, z.re), Mul(z.im, z.im)));
    if (!(Add(z.re, z.im) == z.im)) {
      p.phase = RealArcTan(Div(z.im, z.re));
      if (z.re < kRealZero) p.phase = z.im < kRealZero ? p.phase - RealPi : p.phase + RealPi;
    } else {
      p.phase = z.im < kRealZero ? -PolarRightAngle : PolarRightAngle;
    }
    return p;
  }

 private:
  void Note(WideReal w) {
    if (!WideIsZero(w) && (w.exponent < kMinExponent || w.exponent > kMaxExponent)) {
      leftRange = true;
    }
  }
};
