// The arctangent and the angle of a point on MultiReal<N> (internal), each with its bound (see
// numbers/internal/series.h).
#pragma once

#include <cstdint>

#include "numbers/internal/constants.h"
#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"

namespace numbers::internal {

// atan t for t >= 0 with the relative error tErr. t > 1: pi/2 - atan(1/t). t <= 1: t = c + ...
// with c = j/64 from the table, atan t = atan c + atan s, s = (t - c)/(1 + t c), |s| <= 1/128,
// atan s = s (1 - s^2 (1/3 - s^2 (1/5 - ...))).
//   Errors: 60u, and tErr at most once (d atan t = dt / (1 + t^2)).
constexpr double kArcTanReducedBound = 1.0 / 128 + kEstimateSlack;  // |s|, see above
template <int N>
inline Approx<N> ArcTan(const MultiReal<N>& t, double tErr) {
  const bool inverted = CompareMagnitudes(t, One<N>()) > 0;
  const MultiReal<N> a = inverted ? Reciprocal(t) : t;
  const std::int32_t j = NearestInteger(Estimate(a) * (1 << kArcTanTableStepBits));
  const MultiReal<N> c = Dyadic<N>(j, kArcTanTableStepBits);
  const MultiReal<N> s = Div(Sub(a, c), Add(One<N>(), Mul(a, c)));
  constexpr int kTerms = TermsBelowUnit<N>(kArcTanReducedBound, 2, 2, false);
  const MultiReal<N> p = Horner(Mul(s, s), kTerms, true, Series::kInverse, 2, 1);
  MultiReal<N> theta = Add(FromConstant<N>(kArcTanTable[j]), Mul(s, p));
  if (inverted) theta = Sub(Scale(FromConstant<N>(kPi), -1), theta);
  return Approx<N>{theta, (60 + 3 * kFixedSeriesErr<N>)*Unit<N>() + tErr};
}

// The angle of (x, y), x and y exact and not both zero, with |angle| <= pi/2 measured from the
// positive x axis towards y's side: atan(|y| / |x|). Callers add the quadrant. 70u.
template <int N>
inline Approx<N> FirstQuadrantAngle(const MultiReal<N>& x, const MultiReal<N>& y) {
  const MultiReal<N> ax = Abs(x), ay = Abs(y);
  if (IsZero(ax)) return Approx<N>{Scale(FromConstant<N>(kPi), -1), Unit<N>()};
  const bool steep = CompareMagnitudes(ay, ax) > 0;
  const Approx<N> theta = ArcTan(steep ? Div(ax, ay) : Div(ay, ax), 6 * Unit<N>());
  if (!steep) return theta;
  // pi/2 - theta with theta <= pi/4: the difference is at least theta.
  return Approx<N>{Sub(Scale(FromConstant<N>(kPi), -1), theta.v), theta.err + 2 * Unit<N>()};
}

// pi - a for 0 <= a <= pi/2 with error aErr: the difference is at least a.
template <int N>
inline Approx<N> PiMinus(const Approx<N>& a) {
  return Approx<N>{Sub(FromConstant<N>(kPi), a.v), a.err + 2 * Unit<N>()};
}
template <int N>
inline Approx<N> PiPlus(const Approx<N>& a) {
  return Approx<N>{Add(FromConstant<N>(kPi), a.v), a.err + 2 * Unit<N>()};
}

}  // namespace numbers::internal
