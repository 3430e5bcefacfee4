// Elementary functions with an unbounded exponent, for the complex routines that carry an
// intermediate beyond the Real48 range (the sum of squares of a logarithm, the ratio of its phase,
// the exponential inside Exp, Cos, Sin, Cosh and Sinh). For a value inside the range each gives
// exactly what the public function gives: RealLn(x) is WideLn(UnpackReal48(x)), RealArcTan(x) is
// WideArcTan(UnpackReal48(x)), and RealExp(x) is PackReal48(WideExp(x)) below 127 ln 2.
#pragma once

#include "numbers/wide_real.h"

// The result is brought into the Real48 range like any other (a tiny arctangent becomes zero).
Real48 WideLn(WideReal x);  // zero or negative x: the arithmetic fault, and zero
Real48 WideArcTan(WideReal x);

// e^x rounded once to 40 bits, never faulting. From |x| = 8192 on (e^x beyond 2^11818 or below
// 2^-11818) it gives 2^(2^20) or 2^(-2^20) in its place: times any non-zero Real48 (at least
// 2^-128), and after the squares, quotients and sums of the complex routines, that lies on the
// same side of the Real48 range as the true value, so it faults or is flushed just as the true
// value would, and no exponent formed from it comes near the int32 bounds.
WideReal WideExp(Real48 x);
