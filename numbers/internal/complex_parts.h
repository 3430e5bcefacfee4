// The pieces that the complex functions of numbers/ share (internal): a complex intermediate with
// an unbounded exponent, the settling of both components of one evaluation, the phase of an exact
// operand, and the arithmetic of approximations with their relative error bounds
// (numbers/internal/series.h), for the functions composed of several kernels.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "numbers/complex.h"
#include "numbers/internal/atan.h"
#include "numbers/internal/constants.h"
#include "numbers/internal/log.h"
#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {

// A Complex as an intermediate with an unbounded exponent, and back: IntoRange makes the final
// result.
inline WideComplex Unpack(Complex z) { return WideComplex{UnpackReal48(z.re), UnpackReal48(z.im)}; }
inline Complex IntoRange(WideComplex z) { return Complex{PackReal48(z.re), PackReal48(z.im)}; }

template <int N>
Approx<N> Negated(Approx<N> a) {
  a.v = Neg(a.v);
  return a;
}

template <int N>
Approx<N> Halved(Approx<N> a) {
  a.v = Scale(a.v, -1);
  return a;
}

template <int N>
Approx<N> Exact(const MultiReal<N>& v) {
  return Approx<N>{v, 0.0};
}

// |a| / |b| as a double, for weighing error bounds: exponents far apart give 0 or a huge value,
// never an overflow of the double.
template <int N>
double MagnitudeRatio(const MultiReal<N>& a, const MultiReal<N>& b) {
  if (IsZero(a)) return 0;
  const std::int64_t apart = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (apart < -900) return 0;
  if (apart > 900) return 0x1p900;
  return std::fabs(Estimate(Scale(Abs(a), -b.exponent)) / Estimate(Scale(Abs(b), -b.exponent)));
}

// The sum of two approximations of the same sign (no cancellation).
template <int N>
Approx<N> SumOfLike(const Approx<N>& a, const Approx<N>& b) {
  return Approx<N>{Add(a.v, b.v), (a.err > b.err ? a.err : b.err) + Unit<N>()};
}

// Any sum: its error is that of each part weighed by the part's size against the sum's. A sum that
// comes out zero gets an unbounded error, so that it never settles.
template <int N>
Approx<N> Sum(const Approx<N>& a, const Approx<N>& b) {
  const MultiReal<N> s = Add(a.v, b.v);
  if (IsZero(s)) return Approx<N>{s, 0x1p900};
  const double err = a.err * MagnitudeRatio(a.v, s) + b.err * MagnitudeRatio(b.v, s) +
                     2 * Unit<N>() * (MagnitudeRatio(a.v, s) + MagnitudeRatio(b.v, s));
  return Approx<N>{s, err + Unit<N>()};
}

template <int N>
Approx<N> Difference(const Approx<N>& a, const Approx<N>& b) {
  return Sum(a, Negated(b));
}

template <int N>
Approx<N> Quotient(const Approx<N>& a, const Approx<N>& b) {
  return Approx<N>{Div(a.v, b.v), a.err + b.err + 2 * a.err * b.err + 8 * Unit<N>()};
}

template <int N>
Approx<N> Square(const Approx<N>& a) {
  return Product(a, a);
}

template <int N>
Approx<N> Root(const Approx<N>& a) {
  return Approx<N>{Sqrt(a.v), a.err / 2 + 7 * Unit<N>()};
}

// The angle of (x, y), not both zero, with |angle| <= pi/2 measured from the positive x axis
// towards y's side, of approximations: atan(|y| / |x|). FirstQuadrantAngle for exact parts.
template <int N>
Approx<N> FirstQuadrantAngleOf(const Approx<N>& x, const Approx<N>& y) {
  const MultiReal<N> halfPi = Scale(FromConstant<N>(kPi), -1);
  if (IsZero(x.v)) return Approx<N>{halfPi, Unit<N>()};
  const Approx<N> ax{Abs(x.v), x.err}, ay{Abs(y.v), y.err};
  const bool steep = CompareMagnitudes(ay.v, ax.v) > 0;
  const Approx<N> ratio = steep ? Quotient(ax, ay) : Quotient(ay, ax);
  const Approx<N> theta = ArcTan(ratio.v, ratio.err);
  if (!steep) return theta;
  return Approx<N>{Sub(halfPi, theta.v), theta.err + 2 * Unit<N>()};
}

// atan2(y, x) in (-pi, pi] of approximations whose signs are certain, x and y not both zero; a zero
// y counts as +0.
template <int N>
Approx<N> AngleOf(const Approx<N>& x, const Approx<N>& y) {
  const Approx<N> theta = FirstQuadrantAngleOf(x, y);
  const bool imNegative = !IsZero(y.v) && y.v.negative;
  if (IsZero(x.v) || !x.v.negative) return imNegative ? Negated(theta) : theta;
  const Approx<N> fromPi = PiMinus(theta);
  return imNegative ? Negated(fromPi) : fromPi;
}

// The phase of z (not 0 + 0i) in (-pi, pi] when principal, else in [-pi/2, 3 pi/2): the two
// differ only for z.re < 0 and z.im < 0, where the second is the first plus 2 pi.
template <int N>
Approx<N> Phase(Complex z, bool principal) {
  const Approx<N> theta = FirstQuadrantAngle(FromReal48<N>(z.re), FromReal48<N>(z.im));
  const bool imNegative = RealIsNegative(z.im);
  if (!RealIsNegative(z.re)) return imNegative ? Negated(theta) : theta;
  if (!imNegative) return PiMinus(theta);
  return principal ? Negated(PiMinus(theta)) : PiPlus(theta);
}

// ln s for s > 0 known to a relative error, not near 1.
template <int N>
Approx<N> LnOf(const Approx<N>& s) {
  return Ln(s.v, s.err);
}

// ln(1 + t) for t known to a relative error: LnOnePlus for t in [-1/4, 1/2), where 1 + t lies near
// 1; else ln of onePlusT(), which gives 1 + t as an approximation formed without cancellation.
template <int N, typename OnePlusT>
Approx<N> LnOnePlusOf(const Approx<N>& t, OnePlusT onePlusT) {
  const double estimate = Estimate(t.v);
  if (IsZero(t.v) || (estimate >= -0.25 && estimate <= 0.49)) {
    return LnOnePlus(t.v, t.err * std::fabs(estimate));
  }
  return LnOf(onePlusT());
}

// ln |z| = ln(x^2 + y^2) / 2, with a = max(|x|, |y|) and b = min(|x|, |y|). Near |z| = 1 it is
// ln(1 + t) / 2 with t = (a - 1)(a + 1) + b^2, whose parts are exact or rounded once, so that its
// error is a few units of its larger part: the cancellation of |z| against 1 costs nothing.
template <int N>
Approx<N> LnOfModulus(Complex z) {
  MultiReal<N> a = Abs(FromReal48<N>(z.re)), b = Abs(FromReal48<N>(z.im));
  if (CompareMagnitudes(a, b) < 0) std::swap(a, b);
  const double estimate = Estimate(a) * Estimate(a) + Estimate(b) * Estimate(b);
  if (estimate >= 0.76 && estimate <= 1.49) {
    const MultiReal<N> one = One<N>();
    const MultiReal<N> p = Mul(Sub(a, one), Add(a, one));
    const MultiReal<N> q = Mul(b, b);
    const MultiReal<N> t = Add(p, q);
    const double tAbsoluteErr = 2 * Unit<N>() * (std::fabs(Estimate(p)) + std::fabs(Estimate(q))) +
                                Unit<N>() * std::fabs(Estimate(t));
    return Halved(LnOnePlus(t, tAbsoluteErr));
  }
  return Halved(Ln(Add(Mul(a, a), Mul(b, b)), 3 * Unit<N>()));
}

}  // namespace numbers::internal
