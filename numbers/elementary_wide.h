// Logarithm and arctangent of a WideReal, for the complex routines that carry an intermediate
// beyond the Real48 range (the sum of squares of a logarithm, the ratio of its phase). For a value
// inside the range each gives exactly what the public function gives: RealLn(x) is
// WideLn(UnpackReal48(x)), RealArcTan(x) is WideArcTan(UnpackReal48(x)). The result is brought into
// the Real48 range like any other (a tiny arctangent becomes zero).
#pragma once

#include "numbers/wide_real.h"

Real48 WideLn(WideReal x);  // zero or negative x: the arithmetic fault, and zero
Real48 WideArcTan(WideReal x);
