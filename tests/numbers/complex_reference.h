// A straightforward transcription of the listed steps of the complex arithmetic (+ - * / and 1/)
// in plain Real48 operations: the reference that numbers/complex.cpp must match bit for bit
// wherever no intermediate leaves the Real48 range. Every arithmetic step notes when its
// exact-exponent result lay outside the range (flushed to zero or beyond the largest), so that a
// test knows which cases it may compare.
#pragma once

#include "numbers/complex.h"
#include "numbers/internal/wide_real.h"
#include "numbers/real48.h"

class ListedSteps {
 public:
  bool leftRange = false;

  Real48 Add(Real48 a, Real48 b) {
    Note(numbers::internal::WideAdd(Wide(a), Wide(b)));
    return a + b;
  }
  Real48 Sub(Real48 a, Real48 b) {
    Note(numbers::internal::WideSub(Wide(a), Wide(b)));
    return a - b;
  }
  Real48 Mul(Real48 a, Real48 b) {
    Note(numbers::internal::WideMul(Wide(a), Wide(b)));
    return a * b;
  }
  Real48 Div(Real48 a, Real48 b) {
    if (!RealIsZero(b)) Note(numbers::internal::WideDiv(Wide(a), Wide(b)));
    return a / b;
  }

  Complex CAdd(Complex a, Complex b) { return {Add(a.re, b.re), Add(a.im, b.im)}; }
  Complex CSub(Complex a, Complex b) { return {Sub(a.re, b.re), Sub(a.im, b.im)}; }
  Complex CMul(Complex a, Complex b) {
    return {Sub(Mul(a.re, b.re), Mul(a.im, b.im)), Add(Mul(a.re, b.im), Mul(a.im, b.re))};
  }
  Complex CDiv(Complex a, Complex b) {
    if (RealIsZero(b.re) && RealIsZero(b.im)) {  // a zero divisor is the fault
      RaiseArithmeticFault();
      return kComplexZero;
    }
    const Real48 d = Add(Mul(b.re, b.re), Mul(b.im, b.im));
    return {Div(Add(Mul(a.re, b.re), Mul(a.im, b.im)), d),
            Div(Sub(Mul(a.im, b.re), Mul(a.re, b.im)), d)};
  }
  Complex CRecip(Complex z) { return CDiv(ComplexOne, z); }

 private:
  static numbers::internal::WideReal Wide(Real48 x) { return numbers::internal::UnpackReal48(x); }
  void Note(numbers::internal::WideReal w) {
    using namespace numbers::internal;
    if (!WideIsZero(w) && (w.exponent < kMinExponent || w.exponent > kMaxExponent)) {
      leftRange = true;
    }
  }
};
