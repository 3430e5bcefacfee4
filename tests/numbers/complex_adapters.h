// The functions of numbers/complex.h that take or give other than one Complex, as functions of one
// Complex, for the tables of the oracle tests, the fuzz target, the golden tool and the benchmark:
// a Polar as amplitude + i phase, the two operands of the polar forms as re (amplitude) and im
// (phase), a real result of decibels as its value + 0i.
#pragma once

#include "numbers/complex.h"
#include "numbers/engineering.h"

inline Complex PolarAsComplex(Complex z) {
  const Polar p = PolarForm(z);
  return Complex{p.amplitude, p.phase};
}
inline Complex PolarDegreesAsComplex(Complex z) {
  const Polar p = PolarFormDegrees(z);
  return Complex{p.amplitude, p.phase};
}
inline Complex FromPolarOfParts(Complex z) { return FromPolar(z.re, z.im); }
inline Complex FromPolarDegreesOfParts(Complex z) { return FromPolarDegrees(z.re, z.im); }
inline Complex FieldDecibelsAsComplex(Complex z) { return Complex{FieldDecibels(z), kRealZero}; }
inline Complex PowerDecibelsAsComplex(Complex z) { return Complex{PowerDecibels(z), kRealZero}; }
