// The inverse sine and cosine of a complex number: ASIN and ACOS, on the principal branches of
// C99 Annex G and GNU MPC (cuts on the real axis beyond +-1, a zero imaginary part taken as +0:
// ASIN(2) has a positive imaginary part, ACOS(2) a negative one).
//
// Method (Hull, Fairgrieve and Tang): with X = |x|, Y = |y|, r = |z + 1|, s = |z - 1| and
// A = (r + s) / 2 >= 1,
//   asin z = sign(x) atan2(X, sqrt((A - X)(A + X))) + i sign(y) acosh A
//   acos z = atan2(sqrt((A - X)(A + X)), x) - i sign(y) acosh A
// acosh A = ln(1 + (A - 1) + sqrt((A - 1)(A + 1))). The two differences that cancel are formed
// from sums of like-signed terms:
//   A - 1 = (Y^2 / (r + X + 1) + (X <= 1 ? Y^2 / (s + 1 - X) : s + X - 1)) / 2
//   A - X = (Y^2 / (r + X + 1) + (X <= 1 ? s + 1 - X : Y^2 / (s + X - 1))) / 2
// so that every component keeps a bounded relative error, however close z lies to the cuts or to
// the branch points +-1.
//
// Exact components (decided first): the imaginary part is 0 for y = 0 and |x| <= 1; the real part
// of ASIN is 0 for x = 0, that of ACOS 0 for y = 0 and x >= 1. Every other component is
// transcendental (pi/2 and pi among them, on the imaginary axis and the cuts).
#include "numbers/complex.h"
#include "numbers/internal/atan.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/settle.h"

namespace numbers::internal {
namespace {

template <int N>
struct InverseParts {
  Approx<N> root;   // sqrt((A - X)(A + X)), zero on the cuts
  Approx<N> acosh;  // acosh A, not evaluated where it is zero
};

template <int N>
InverseParts<N> EvaluateInverse(Complex z, bool acoshIsZero) {
  const MultiReal<N> one = One<N>();
  const Approx<N> X = Exact(Abs(FromReal48<N>(z.re))), Y = Exact(Abs(FromReal48<N>(z.im)));
  const Approx<N> xPlusOne{Add(X.v, one), Unit<N>()};
  const Approx<N> xMinusOne{Sub(X.v, one), Unit<N>()};  // negative for X < 1
  const Approx<N> yy = Square(Y);
  const Approx<N> r = Root(SumOfLike(Square(xPlusOne), yy));
  const Approx<N> s = Root(SumOfLike(Square(xMinusOne), yy));
  const Approx<N> a = Halved(SumOfLike(r, s));
  const Approx<N> first = Quotient(yy, SumOfLike(r, xPlusOne));
  const bool inside = IsZero(xMinusOne.v) || xMinusOne.v.negative;
  // s + |X - 1|, never zero off the branch points, and Y^2 over it.
  const Approx<N> sPlus = SumOfLike(s, Approx<N>{Abs(xMinusOne.v), xMinusOne.err});
  const Approx<N> yyOverSPlus = IsZero(Y.v) ? Exact(MultiReal<N>{}) : Quotient(yy, sPlus);
  const Approx<N> aMinusOne = Halved(SumOfLike(first, inside ? yyOverSPlus : sPlus));
  const Approx<N> aMinusX = Halved(SumOfLike(first, inside ? sPlus : yyOverSPlus));
  InverseParts<N> parts;
  parts.root = IsZero(aMinusX.v) ? Exact(MultiReal<N>{}) : Root(Product(aMinusX, SumOfLike(a, X)));
  if (!acoshIsZero) {
    const Approx<N> t = SumOfLike(aMinusOne, Root(Product(aMinusOne, SumOfLike(a, Exact(one)))));
    parts.acosh = LnOnePlusOf(t, [&] { return SumOfLike(Exact(one), t); });
  }
  return parts;
}

template <int N>
Approx<N> WithSign(Approx<N> a, bool negative) {
  a.v.negative = negative;
  return a;
}

constexpr Real48 kNearestHalfPi = MakeReal48(0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49);

int CompareWithOne(Real48 x) { return RealCompare(RealAbs(x), kRealOne); }

}  // namespace
}  // namespace numbers::internal

Complex ComplexAsin(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return kComplexZero;
  const bool acoshIsZero = RealIsZero(z.im) && CompareWithOne(z.re) <= 0;
  const Part rePart = RealIsZero(z.re) ? Part::kZero : Part::kEvaluated;
  const Part imPart = acoshIsZero ? Part::kZero : Part::kEvaluated;
  return IntoRange(SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    const InverseParts<N> p = EvaluateInverse<N>(z, acoshIsZero);
    const Approx<N> X = Exact(Abs(FromReal48<N>(z.re)));
    ApproxPair<N> pair{};
    if (rePart == Part::kEvaluated) {
      pair.re = WithSign(FirstQuadrantAngleOf(p.root, X), RealIsNegative(z.re));
    }
    if (imPart == Part::kEvaluated) pair.im = WithSign(p.acosh, RealIsNegative(z.im));
    return pair;
  }));
}

Complex ComplexAcos(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return Complex{kNearestHalfPi, kRealZero};
  const bool onTheCut = RealIsZero(z.im) && CompareWithOne(z.re) >= 0;
  const bool acoshIsZero = RealIsZero(z.im) && CompareWithOne(z.re) <= 0;
  const bool reNegative = RealIsNegative(z.re);
  // A real part of pi/2 (x = 0) or pi (the cut beyond -1) is settled like any other: pi is not
  // exact. Only 0 on the cut beyond +1 is decided here.
  const Part rePart = onTheCut && !reNegative ? Part::kZero : Part::kEvaluated;
  const Part imPart = acoshIsZero ? Part::kZero : Part::kEvaluated;
  return IntoRange(SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    const InverseParts<N> p = EvaluateInverse<N>(z, acoshIsZero);
    const Approx<N> X = Exact(Abs(FromReal48<N>(z.re)));
    ApproxPair<N> pair{};
    if (rePart == Part::kEvaluated) {
      const Approx<N> angle = FirstQuadrantAngleOf(X, p.root);
      pair.re = reNegative ? PiMinus(angle) : angle;
    }
    if (imPart == Part::kEvaluated) pair.im = WithSign(p.acosh, !RealIsNegative(z.im));
    return pair;
  }));
}
