// A straightforward transcription of the complex sum and difference in plain Real48 operations:
// the reference that numbers/complex.h must match bit for bit wherever no component leaves the
// Real48 range. Every arithmetic step notes when its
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

  Complex CAdd(Complex a, Complex b) { return {Add(a.re, b.re), Add(a.im, b.im)}; }
  Complex CSub(Complex a, Complex b) { return {Sub(a.re, b.re), Sub(a.im, b.im)}; }

 private:
  static numbers::internal::WideReal Wide(Real48 x) { return numbers::internal::UnpackReal48(x); }
  void Note(numbers::internal::WideReal w) {
    using namespace numbers::internal;
    if (!WideIsZero(w) && (w.exponent < kMinExponent || w.exponent > kMaxExponent)) {
      leftRange = true;
    }
  }
};
