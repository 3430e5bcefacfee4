// The polar forms: TOREC (FromPolar), and TOPOLD and TORECD with the phase in degrees.
//
// Method: r cos t and r sin t from the sine and cosine kernels of numbers/internal/circular.h, each
// product settled on its own. An angle in degrees is first reduced exactly, by integer arithmetic,
// to d = 90 q + f with |f| <= 45 (a Real48 of 45 or more is a multiple of 2^-34, so that f is one
// with at most 40 bits); f is then turned into radians with pi/180 to the words of the evaluation.
//
// Exact cases, decided before any evaluation (a bracket never settles on them): by Niven's theorem
// the only rational sines and cosines of a rational number of degrees are 0, 1/2 and 1, so the
// exact components are those where f is 0 (the axes) or 30 degrees (a sine of 1/2); every other
// component is irrational. The phase in degrees of an operand is rational only on the axes and the
// diagonals (multiples of 45 degrees), which are given exactly.
#include <cstdint>

#include "numbers/complex.h"
#include "numbers/internal/circular.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/settle.h"

namespace numbers::internal {
namespace {

WideReal WideOfInteger(bool negative, std::uint64_t magnitude, int binaryPoint) {
  return RoundWide(negative, 63 - binaryPoint, magnitude);
}

Real48 RealOfInteger(std::int64_t v) {
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : v;
  return PackReal48(WideOfInteger(v < 0, magnitude, 0));
}

// One component of cos t or sin t: exact (0, +-1/2 or +-1) or to be evaluated.
struct AxisValue {
  bool exact;
  Real48 value;  // when exact
};

// An angle split into quarter turns and a rest: t = (4m + quadrant) quarter turns + rest, with
// the sine of t negated when negative is set. The cosine and sine of t are those of the rest
// turned by the quadrant.
struct Turned {
  int quadrant = 0;
  bool negative = false;
  WideReal rest{};      // in the unit of the angle (radians or degrees), |rest| <= 1/8 turn
  AxisValue cosRest{};  // exact cosine and sine of the rest, where they are exact
  AxisValue sinRest{};
};

// cos and sin of the turned angle from those of its rest (c, s): (c, s), (-s, c), (-c, -s), (s,
// -c).
template <typename T, typename Negate>
void TurnByQuadrant(int quadrant, bool negative, T c, T s, T& cosOut, T& sinOut, Negate neg) {
  switch (quadrant) {
    case 0:
      cosOut = c;
      sinOut = s;
      break;
    case 1:
      cosOut = neg(s);
      sinOut = c;
      break;
    case 2:
      cosOut = neg(c);
      sinOut = neg(s);
      break;
    default:
      cosOut = s;
      sinOut = neg(c);
      break;
  }
  if (negative) sinOut = neg(sinOut);
}

AxisValue NegatedAxis(AxisValue a) { return AxisValue{a.exact, RealNeg(a.value)}; }

// The angle of degrees reduced exactly to 90 quadrant + rest, |rest| <= 45.
Turned ReduceDegrees(Real48 degrees) {
  Turned t;
  const WideReal d = UnpackReal48(degrees);
  t.negative = d.negative;
  constexpr int kBinaryPoint = 34;  // a Real48 of 45 (2^5 and more) or more is a multiple of 2^-34
  constexpr std::uint64_t kFullTurn = std::uint64_t{360} << kBinaryPoint;
  constexpr std::uint64_t kQuarterTurn = std::uint64_t{90} << kBinaryPoint;
  std::int64_t rest = 0;
  if (d.exponent < 5) {  // below 32 degrees
    t.rest = WideReal{false, d.exponent, d.significand};
  } else {
    // |d| = significand 2^(exponent - 39) = significand 2^(exponent - 5) units of 2^-34.
    const int shift = d.exponent - 5;
    std::uint64_t units = d.significand % kFullTurn;
    for (int i = 0; i < shift; ++i) units = (units << 1) % kFullTurn;  // below 2^44: no overflow
    const std::uint64_t quadrants = (units + kQuarterTurn / 2) / kQuarterTurn;
    rest = static_cast<std::int64_t>(units) - static_cast<std::int64_t>(quadrants * kQuarterTurn);
    t.quadrant = static_cast<int>(quadrants & 3);
    t.rest = rest == 0
                 ? WideZero()
                 : WideOfInteger(rest < 0, static_cast<std::uint64_t>(rest < 0 ? -rest : rest),
                                 kBinaryPoint);
  }
  const Real48 restValue = PackReal48(t.rest);
  t.cosRest = AxisValue{WideIsZero(t.rest), kRealOne};
  if (WideIsZero(t.rest)) {
    t.sinRest = AxisValue{true, kRealZero};
  } else if (RealCompare(RealAbs(restValue), RealOfInteger(30)) == 0) {
    constexpr Real48 kHalf = MakeReal48(0x80, 0, 0, 0, 0, 0);
    t.sinRest = AxisValue{true, RealIsNegative(restValue) ? RealNeg(kHalf) : kHalf};
  } else {
    t.sinRest = AxisValue{false, kRealZero};
  }
  return t;
}

template <int N>
MultiReal<N> PiOver180() {
  return DivSmall(FromConstant<N>(kPi), 180);  // 2u
}

// amplitude (cos t, sin t) for an angle turned as t, each component rounded once; rest(N) gives
// the rest in radians with its relative error.
template <typename RestInRadians>
Complex Rotate(Real48 amplitude, const Turned& t, RestInRadians restInRadians) {
  AxisValue cosT, sinT;
  TurnByQuadrant(t.quadrant, t.negative, t.cosRest, t.sinRest, cosT, sinT, NegatedAxis);
  const Complex exact{cosT.exact ? RealMul(amplitude, cosT.value) : kRealZero,
                      sinT.exact ? RealMul(amplitude, sinT.value) : kRealZero};
  if (cosT.exact && sinT.exact) return exact;
  const Complex evaluated = IntoRange(
      SettledComplex(cosT.exact ? Part::kZero : Part::kEvaluated,
                     sinT.exact ? Part::kZero : Part::kEvaluated, [&]<int N>(Words<N> words) {
                       const Approx<N> rest = restInRadians(words);
                       const Circular<N> near = SinCosNear(rest.v, rest.err);
                       Approx<N> cosA, sinA;
                       TurnByQuadrant(t.quadrant, t.negative, near.cos, near.sin, cosA, sinA,
                                      [](const Approx<N>& a) { return Negated(a); });
                       const Approx<N> r = Exact(FromReal48<N>(amplitude));
                       return ApproxPair<N>{Product(r, cosA), Product(r, sinA)};
                     }));
  return Complex{cosT.exact ? exact.re : evaluated.re, sinT.exact ? exact.im : evaluated.im};
}

}  // namespace
}  // namespace numbers::internal

Complex FromPolar(Real48 amplitude, Real48 phase) {
  using namespace numbers::internal;
  if (RealIsZero(amplitude)) return kComplexZero;
  if (RealIsZero(phase)) return Complex{amplitude, kRealZero};
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N>) {
    const Circular<N> c = SinCos<N>(UnpackReal48(phase));
    const Approx<N> r = Exact(FromReal48<N>(amplitude));
    return ApproxPair<N>{Product(r, c.cos), Product(r, c.sin)};
  }));
}

Complex FromPolarDegrees(Real48 amplitude, Real48 degrees) {
  using namespace numbers::internal;
  if (RealIsZero(amplitude)) return kComplexZero;
  const Turned t = ReduceDegrees(degrees);
  return Rotate(amplitude, t, [&]<int N>(Words<N>) {
    return Approx<N>{Mul(FromWide<N>(t.rest), PiOver180<N>()), 3 * Unit<N>()};
  });
}

// The phase in degrees: exact on the axes and the diagonals, else phase * 180/pi.
Polar PolarFormDegrees(Complex z) {
  using namespace numbers::internal;
  const Real48 amplitude = ComplexAbs(z);
  const bool reNegative = RealIsNegative(z.re), imNegative = RealIsNegative(z.im);
  std::int64_t exact = -1;
  if (RealIsZero(z.im)) {
    exact = reNegative ? 180 : 0;
  } else if (RealIsZero(z.re)) {
    exact = 90;
  } else if (RealCompare(RealAbs(z.re), RealAbs(z.im)) == 0) {
    exact = reNegative ? 135 : 45;
  }
  if (exact >= 0) {
    return Polar{amplitude, RealOfInteger(imNegative ? -exact : exact)};
  }
  const Real48 phase = PackReal48(SettledReal([&]<int N>(Words<N>) {
    const Approx<N> degreesPerRadian{MulSmall(Reciprocal(FromConstant<N>(kPi)), 180),
                                     9 * Unit<N>()};
    return Product(Phase<N>(z, true), degreesPerRadian);
  }));
  return Polar{amplitude, phase};
}
