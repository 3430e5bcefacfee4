// Complex: the operand of the calculator, re then im, 12 bytes in memory and in save files.
//
// Every component step of every routine is one Real48 operation rounded on its own, in the order
// the routine's comment lists. One rule holds for all of them: no intermediate is checked against
// the Real48 range. Inside a quotient or reciprocal, a logarithm, a square root, a polar form and
// the exponential with Cos, Sin, Cosh and Sinh, every intermediate (a divisor's sum of squares, a
// reciprocal 1/t, e^x itself) is carried with an unbounded exponent, still rounded to 40 bits at
// each step, and only the final components are brought into the range: flushed to zero below it,
// an arithmetic fault above it. So EXP(88.3 + pi/4 i) and COSH(-88.5) lie in range, COSH(-100) is
// a fault and EXP(-100) is 0. Wherever every intermediate lies in range, the results are bit for
// bit those of plain Real48 steps. Faults are reported through the sticky flag of
// numbers/real48.h.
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

constexpr Real48 GuardLimit = MakeReal48(0xF1, 0xC4, 0x56, 0xDF, 0x84, 0x76);   // nearest 1E34
constexpr Real48 RealPi = MakeReal48(0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49);       // nearest pi
constexpr Real48 RealTwoPi = MakeReal48(0x83, 0x21, 0xA2, 0xDA, 0x0F, 0x49);    // 2 * RealPi
constexpr Real48 PolarRightAngle = MakeReal48(0x81, 0x92, 0xA2, 0xDA, 0x0F, 0x49);  // 1.570796327

bool ComplexIsZero(Complex z);  // both parts zero

// Inline: a Complex handed over in registers is taken apart through memory in pieces that the
// processor cannot forward to the loads of its Real48 parts, which costs more than the arithmetic.
inline Complex ComplexAdd(Complex a, Complex b) { return Complex{a.re + b.re, a.im + b.im}; }
inline Complex ComplexSub(Complex a, Complex b) { return Complex{a.re - b.re, a.im - b.im}; }
// re = (a.re b.re) - (a.im b.im); im = (a.re b.im) + (a.im b.re).
inline Complex ComplexMul(Complex a, Complex b) {
  return Complex{(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}
Complex ComplexDiv(Complex a, Complex b);  // a divisor 0+0i gives 0+0i, without a fault
Complex ComplexRecip(Complex z);           // ComplexDiv(ComplexOne, z)

// Prepares P / Q so that it can be formed without a division by zero (see complex.cpp).
void RatioGuard(Real48& p, Real48& q);

Complex ComplexExp(Complex z);
Complex ComplexLn(Complex z);  // imaginary part from -pi/2 to below 3 pi/2
// The real part is first reduced by the loops of numbers/complex_reduction.h: their results bit
// for bit wherever the loops end, in bounded time for every real part.
Complex ComplexCos(Complex z);
Complex ComplexSin(Complex z);
Complex ComplexCosh(Complex z);
Complex ComplexSinh(Complex z);
Complex ComplexSqrt(Complex z);  // 0+0i stays 0+0i

// The amplitude and the phase of z. The phase lies in (-pi, pi] (its ends are -RealPi and
// RealPi); where z.re is zero or too small to change z.im it is PolarRightAngle with the sign of
// z.im, so 0+0i shows PolarRightAngle. Only an amplitude beyond the range faults.
struct Polar {
  Real48 amplitude;
  Real48 phase;
};
Polar PolarForm(Complex z);
