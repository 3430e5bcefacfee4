// Complex: the operand of the calculator, re then im, 12 bytes in memory and in save files.
//
// Every operation below, the arithmetic (+ - * / and 1/) and the functions (Exp, Ln, Sqrt, Sin,
// Cos, Sinh, Cosh, Tan, Tanh, the inverses, Pow, the polar forms) alike, gives the exact result for
// the operands as they are, each component rounded once to 40 bits (nearest, ties to even), then
// brought into the range: below 2^-128 in magnitude it is zero, above the largest Real48 it is the
// arithmetic fault. No intermediate of a product or a quotient is rounded or limited. A component
// that is exactly zero is six zero bytes. Faults are reported through the sticky flag of
// numbers/real48.h; a caller that keeps its operands on a fault (as the calculator keeps its
// stack) clears the flag before and looks at it after.
#pragma once

#include "numbers/real48.h"

struct Complex {
  Real48 re;
  Real48 im;
};
static_assert(sizeof(Complex) == 12);

constexpr Complex kComplexZero{kRealZero, kRealZero};
constexpr Complex ComplexOne{kRealOne, kRealZero};
constexpr Complex ComplexI{kRealZero, kRealOne};

constexpr Real48 RealPi = MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49);  // nearest pi

bool ComplexIsZero(Complex z);  // both parts zero

inline Complex ComplexAdd(Complex a, Complex b);  // a.re + b.re, a.im + b.im
inline Complex ComplexSub(Complex a, Complex b);  // a.re - b.re, a.im - b.im
// a.re b.re - a.im b.im, a.re b.im + a.im b.re, each exact before its one rounding.
inline Complex ComplexMul(Complex a, Complex b);
// (a.re b.re + a.im b.im) / d, (a.im b.re - a.re b.im) / d with d = b.re^2 + b.im^2, each exact
// before its one rounding; a divisor 0+0i is the fault (the value 0+0i).
Complex ComplexDiv(Complex a, Complex b);
Complex ComplexRecip(Complex z);  // ComplexDiv(ComplexOne, z)

Complex ComplexExp(Complex z);
Complex ComplexLn(Complex z);    // z = 0+0i: the fault; imaginary part in [-pi/2, 3 pi/2)
Complex ComplexSqrt(Complex z);  // exp(ln(z) / 2) on that branch; 0+0i stays 0+0i
Complex ComplexCos(Complex z);
Complex ComplexSin(Complex z);
Complex ComplexCosh(Complex z);
Complex ComplexSinh(Complex z);
Complex ComplexTan(Complex z);
Complex ComplexTanh(Complex z);
// The principal arctangent: real part in [-pi/2, pi/2], pi/2 on the cuts |y| > 1 of the imaginary
// axis; ATAN(+-i) is the fault.
Complex ComplexAtan(Complex z);
// The principal inverse sine and cosine, cuts on the real axis beyond +-1, where a zero imaginary
// part counts as +0: ASIN(2) = pi/2 + 1.317i, ACOS(2) = 0 - 1.317i.
Complex ComplexAsin(Complex z);
Complex ComplexAcos(Complex z);

// The amplitude |z| and the phase of z, in (-pi, pi]; 0+0i gives 0 and 0.
struct Polar {
  Real48 amplitude;
  Real48 phase;
};
Polar PolarForm(Complex z);
inline Real48 ComplexAbs(Complex z);  // |z|, the amplitude of PolarForm (below)
Real48 ComplexArg(Complex z);         // the phase of PolarForm: in (-pi, pi], 0 for 0 + 0i

// POW: base to the power exponent, exp(exponent ln base) on the principal logarithm (phase in
// (-pi, pi]). 0 to a power of positive real part is 0, 0^0 is 1, other powers of 0 fault; exact
// results are exact, those on a rounding midpoint included.
Complex ComplexPow(Complex base, Complex exponent);

// TOREC: amplitude cos phase + i amplitude sin phase, each component rounded once.
Complex FromPolar(Real48 amplitude, Real48 phase);
// TOPOLD and TORECD: PolarForm and FromPolar with the phase in degrees: the phase in (-180, 180]
// correctly rounded, so in [-180, 180], -180 where it lies within half a unit above -180 (just
// below the negative real axis: -1 - 7.9E-31i), and 180 on the negative real axis. The phase
// of an operand on an axis or a diagonal is exact (a multiple of 45 degrees); FromPolarDegrees
// gives every exactly representable sine and cosine exactly (0, 1/2 and 1, at multiples of 30
// degrees): 5 at 90 degrees is 0 + 5i, and 1 at 30 degrees has 0.5 as its imaginary part.
Polar PolarFormDegrees(Complex z);
Complex FromPolarDegrees(Real48 amplitude, Real48 degrees);

// ---- Implementation details ------------------------------------------------------------------
#include "numbers/internal/complex_inline.h"
