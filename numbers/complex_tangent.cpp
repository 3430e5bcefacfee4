// The tangents and the arctangent of a complex number: TAN, TANH and ATAN.
//
// Method (every part a sum of like-signed terms, a product or a quotient, so that each component
// keeps a bounded relative error however small it is):
//   tan(x + iy)  = (sin x cos x + i sinh y cosh y) / (cos^2 x + sinh^2 y)
//   tanh z       = -i tan(iz): tanh(x + iy) = b - ia where a + ib = tan(-y + ix)
//   atan(x + iy) = atan2(2x, 1 - x^2 - y^2) / 2 + i ln(1 + 4y / (x^2 + (1 - y)^2)) / 4, the
//                  logarithm of (x^2 + (1 + y)^2) / (x^2 + (1 - y)^2) where that is far from 1
// 1 - x^2 - y^2 is formed as -((a - 1)(a + 1) + b^2) with a = max(|x|, |y|), b = min(|x|, |y|),
// whose parts are exact with two words, so that its cancellation near the unit circle is settled
// by more words; the sum is never exactly zero, as no Real48 pair off the axes lies on the unit
// circle. A hyperbolic argument is clamped at 2^14 as for SIN, where the components are 0 and +-1
// after rounding either way.
//
// Special cases (decided first: a bracket never settles on them):
//   TAN(x + 0i) = tan x + 0i; TAN(0 + iy) = 0 + i tanh y; TAN(0) = 0.
//   ATAN(x + 0i) = atan x + 0i; ATAN(0 + iy): real part 0 for |y| < 1 and pi/2 for |y| > 1 (the
//   zero real part counts as +0, as in GNU MPC); ATAN(+-i) is the arithmetic fault (a pole).
// No other component is exactly zero or exactly representable: those of non-zero algebraic
// operands are transcendental.
#include "numbers/complex.h"
#include "numbers/elementary.h"
#include "numbers/internal/circular.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/exp.h"
#include "numbers/internal/real_functions.h"
#include "numbers/internal/settle.h"

namespace numbers::internal {
namespace {

// tan(x + iy) as its two components with an unbounded exponent, for x and y not both zero.
WideComplex Tangent(Real48 x, Real48 y) {
  const Part rePart = RealIsZero(x) ? Part::kZero : Part::kEvaluated;
  const Part imPart = RealIsZero(y) ? Part::kZero : Part::kEvaluated;
  return SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    Approx<N> re{}, im{};
    if (imPart == Part::kZero) {
      const Circular<N> c = SinCos<N>(UnpackReal48(x));
      re = Quotient(c.sin, c.cos);
    } else if (rePart == Part::kZero) {
      const Hyperbolic<N> h = CoshSinh(ClampedArgument<N>(y));
      im = Quotient(h.sinh, h.cosh);
    } else {
      const Circular<N> c = SinCos<N>(UnpackReal48(x));
      const Hyperbolic<N> h = CoshSinh(ClampedArgument<N>(y));
      const Approx<N> d = SumOfLike(Square(c.cos), Square(h.sinh));
      re = Quotient(Product(c.sin, c.cos), d);
      im = Quotient(Product(h.sinh, h.cosh), d);
    }
    return ApproxPair<N>{re, im};
  });
}

// 1 - x^2 - y^2 (see above), x and y not both zero.
template <int N>
Approx<N> OneMinusSquares(Complex z) {
  MultiReal<N> a = Abs(FromReal48<N>(z.re)), b = Abs(FromReal48<N>(z.im));
  if (CompareMagnitudes(a, b) < 0) std::swap(a, b);
  const MultiReal<N> one = One<N>();
  const Approx<N> p = Product(Approx<N>{Sub(a, one), Unit<N>()}, Approx<N>{Add(a, one), Unit<N>()});
  return Negated(Sum(p, Square(Exact(b))));
}

// ln(1 + 4y / (x^2 + (1 - y)^2)) / 4, y not zero and z not i.
template <int N>
Approx<N> ArcTanImaginaryPart(Complex z) {
  const MultiReal<N> x = FromReal48<N>(z.re), y = FromReal48<N>(z.im);
  const Approx<N> xx = Square(Exact(x));
  const Approx<N> d = SumOfLike(xx, Square(Approx<N>{Sub(One<N>(), y), Unit<N>()}));
  const Approx<N> t = Quotient(Exact(Scale(y, 2)), d);
  Approx<N> im = LnOnePlusOf(t, [&] {  // (x^2 + (1 + y)^2) / d
    return Quotient(SumOfLike(xx, Square(Approx<N>{Add(One<N>(), y), Unit<N>()})), d);
  });
  im.v = Scale(im.v, -2);
  return im;
}

}  // namespace
}  // namespace numbers::internal

Complex ComplexTan(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return kComplexZero;
  return IntoRange(Tangent(z.re, z.im));
}

Complex ComplexTanh(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return kComplexZero;
  const WideComplex t = Tangent(RealNeg(z.im), z.re);
  return IntoRange(WideComplex{t.im, WideNeg(t.re)});
}

Complex ComplexAtan(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return kComplexZero;
  if (RealIsZero(z.im)) return Complex{RealArcTan(z.re), kRealZero};
  const bool onImaginaryAxis = RealIsZero(z.re);
  const int unitCompare = RealCompare(RealAbs(z.im), kRealOne);
  if (onImaginaryAxis && unitCompare == 0) {
    RaiseArithmeticFault();
    return kComplexZero;
  }
  constexpr Real48 kNearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);
  const Part rePart = onImaginaryAxis ? Part::kZero : Part::kEvaluated;
  Complex r = IntoRange(SettledComplex(rePart, Part::kEvaluated, [&]<int N>(Words<N>) {
    const Approx<N> re =
        rePart == Part::kZero
            ? Approx<N>{}
            : Halved(AngleOf(OneMinusSquares<N>(z), Exact(Scale(FromReal48<N>(z.re), 1))));
    return ApproxPair<N>{re, ArcTanImaginaryPart<N>(z)};
  }));
  if (onImaginaryAxis && unitCompare > 0) r.re = kNearestHalfPi;
  return r;
}
