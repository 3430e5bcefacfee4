// Elementary functions of a WideReal with an unbounded exponent, for the complex routines that
// carry an intermediate beyond the Real48 range (the sum of squares of a logarithm, the ratio of
// its phase, the halved phase of a square root, e^x inside Exp, Cos, Sin, Cosh and Sinh). Each is
// evaluated and rounded once to 40 bits exactly as the public function of numbers/real48.h, which
// is its wide form brought into the range: RealLn(x) is PackReal48(WideLn(UnpackReal48(x))), and
// likewise RealArcTan, RealSin, RealCos, and RealExp below 127 ln 2.
#pragma once

#include "numbers/wide_real.h"

WideReal WideLn(WideReal x);  // zero or negative x: the arithmetic fault, and zero
WideReal WideArcTan(WideReal x);
WideReal WideSin(WideReal x);
WideReal WideCos(WideReal x);

// e^x, never faulting. From |x| = 8192 on (e^x beyond 2^11818 or below 2^-11818) it gives 2^(2^20)
// or 2^(-2^20) in its place: times any non-zero Real48 (at least 2^-128), and after the squares,
// quotients and sums of the complex routines, that lies on the same side of the Real48 range as
// the true value, so it faults or is flushed just as the true value would, and no exponent formed
// from it comes near the int32 bounds.
WideReal WideExp(WideReal x);
