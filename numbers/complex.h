// Complex: the operand of the calculator, re then im, 12 bytes in memory and in save files.
//
// + - * and the quotient take the steps listed in their comments, each a Real48 operation rounded
// on its own, in the order listed; inside a quotient or reciprocal the intermediates are carried
// with an unbounded exponent and only the final components are brought into the range.
// The functions (Exp, Ln, Sqrt, Sin, Cos, Sinh, Cosh, Tan, Tanh, the inverses, Pow, the polar
// forms) give the exact function of the
// exact operand, each component rounded once to 40 bits (nearest, ties to even), then brought
// into the range: below 2^-128 in magnitude it is zero, above the largest Real48 the arithmetic
// fault. A component that is exactly zero is six zero bytes. Faults are reported through the
// sticky flag of numbers/real48.h.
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

// Inline: a Complex handed over in registers is taken apart through memory in pieces that the
// processor cannot forward to the loads of its Real48 parts, which costs more than the arithmetic.
inline Complex ComplexAdd(Complex a, Complex b);
inline Complex ComplexSub(Complex a, Complex b) { return Complex{a.re - b.re, a.im - b.im}; }
// re = (a.re b.re) - (a.im b.im); im = (a.re b.im) + (a.im b.re).
inline Complex ComplexMul(Complex a, Complex b);
Complex ComplexDiv(Complex a, Complex b);  // a divisor 0+0i is the fault (the value 0+0i)
Complex ComplexRecip(Complex z);           // ComplexDiv(ComplexOne, z)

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
// TOPOLD and TORECD: PolarForm and FromPolar with the phase in degrees, in (-180, 180]. The phase
// of an operand on an axis or a diagonal is exact (a multiple of 45 degrees); FromPolarDegrees
// gives every exactly representable sine and cosine exactly (0, 1/2 and 1, at multiples of 30
// degrees): 5 at 90 degrees is 0 + 5i, and 1 at 30 degrees has 0.5 as its imaginary part.
Polar PolarFormDegrees(Complex z);
Complex FromPolarDegrees(Real48 amplitude, Real48 degrees);

namespace numbers::internal {

// The doubles of both parts, as Widen(z.re, z.im) gives them, but with the images taken from the
// twelve bytes in the two pieces in which a call hands them over: a part read on its own would
// load its six bytes across the two stores of the pieces, which the processor cannot forward.
inline DoublePair WidenParts(Complex z) {
  if constexpr (kLittleEndianHost) {
    std::uint64_t low;   // bytes 0 to 7
    std::uint32_t high;  // bytes 8 to 11
    std::memcpy(&low, &z, sizeof low);
    std::memcpy(&high, reinterpret_cast<const unsigned char*>(&z) + sizeof low, sizeof high);
    typedef double DoubleLanes __attribute__((vector_size(16)));
    const ImageLanes lanes{low & 0xFFFF'FFFF'FFFF, (low >> 48) | (std::uint64_t{high} << 16)};
    const auto doubles = std::bit_cast<DoubleLanes>(DoubleBitsOf(lanes));
    const bool eitherIsZero = std::fabs(doubles[0]) < 0x1p-128 || std::fabs(doubles[1]) < 0x1p-128;
    return DoublePair{doubles[0], doubles[1], eitherIsZero};
  } else {
    return Widen(z.re, z.im);
  }
}

// The general way of ComplexAbs, out of line, giving the image of the result: a zero part, a root
// near a midpoint, or one out of the range (the overflow fault).
std::uint64_t AbsOnParts(Complex z);

}  // namespace numbers::internal

// The double path of the exact modulus of numbers/complex.cpp, inline: both parts widened at once,
// the root (2 x 2^-53) rounded to 40 bits by adding half a unit to its bits, where the midpoint
// test of that path (no midpoint within 8 units of its last bit) leaves no tie, and brought into
// the range on the same bits; the rest take the general way.
inline Real48 ComplexAbs(Complex z) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = WidenParts(z);
  if (!eitherIsZero) [[likely]] {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
    const std::uint64_t root = std::bit_cast<std::uint64_t>(std::sqrt(x * x + y * y));
    const std::uint64_t bits = root + kHalf;
    const std::uint64_t biased = BiasedExponentOfDoubleBits(bits);
    if (!NearMidpoint<kDroppedBits>(root, 8) && biased - 1 < 255) [[likely]] {
      return FromImage(ImageOfDoubleBits(bits, biased));
    }
  }
  return FromImage(AbsOnParts(z));
}

// The sum and the product on the doubles of both parts at once, each step rounded to 40 bits in
// double precision as RealAdd, RealSub and RealMul round it (numbers/real48.h), a rounded step
// kept as a double for the next. Where any step is one that those leave to the exact routines (a
// zero operand of a product, a result on a midpoint that may not be exact, near the ends of the
// range), the steps are taken again one by one through them: the same bits either way.
inline Complex ComplexAdd(Complex a, Complex b) {
  using namespace numbers::internal;
  const DoublePair x = WidenParts(a), y = WidenParts(b);
  std::uint64_t re, im;
  if (NarrowSum<kLowestSafeSum>(x.x, y.x, re) && NarrowSum<kLowestSafeSum>(x.y, y.y, im))
      [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return Complex{a.re + b.re, a.im + b.im};
}

inline Complex ComplexMul(Complex a, Complex b) {
  using namespace numbers::internal;
  const DoublePair x = WidenParts(a), y = WidenParts(b);
  std::uint64_t rr, ii, ri, ir, re, im, biased;
  if (!x.eitherIsZero && !y.eitherIsZero && NarrowDoubleBits<1>(x.x * y.x, rr, biased) &&
      NarrowDoubleBits<1>(x.y * y.y, ii, biased) && NarrowDoubleBits<1>(x.x * y.y, ri, biased) &&
      NarrowDoubleBits<1>(x.y * y.x, ir, biased) &&
      NarrowSum<kLowestSafeSum>(RoundedDouble(rr), -RoundedDouble(ii), re) &&
      NarrowSum<kLowestSafeSum>(RoundedDouble(ri), RoundedDouble(ir), im)) [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return Complex{(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}
