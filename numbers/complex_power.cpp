// POW: base to the power exponent, exp(exponent ln base) on the principal logarithm.
//
// Exact cases, decided before any evaluation (a bracket never settles on them):
//   - 0^w: 1 for w = 0, 0 for Re w > 0, otherwise the arithmetic fault; b^0 = 1.
//   - A base of 1, -1, i or -i: b^w = e^(-d j pi/2) (cos + i sin)(c j quarter turns), w = c + id
//   and
//     b = i^j; the quarter turns are reduced exactly, so that whole ones give exact 0 and +-1.
//   - An integer exponent n of an exact base: the power is formed exactly (with 8 words, where
//     |n| (bits of the base + 1) <= 480) and rounded once, midpoints included, (2^20 + 1)^2 among
//     them. A negative n is taken so where 1/b is exact (b on an axis or a diagonal with a power of
//     two in it); otherwise b^n has an odd denominator and lies on no rounding boundary.
//   - A real exponent m / 2^k (k <= 8): where the k square roots of b are exact, b^w is the
//     integer power m of the last one, as above.
//   - A real exponent of a base on an axis or a diagonal (phase j pi/4): the result's phase is
//     w j / 2 quarter turns, and where that is whole one component is exactly zero.
// Every other component is transcendental or irrational and is settled by the bracket: the
// logarithm of the modulus and the phase of the base, w times them, and e^re (cos im, sin im) with
// im reduced by pi/2 to the words of the evaluation.
#include <cstdint>

#include "numbers/complex.h"
#include "numbers/internal/circular.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/exp.h"
#include "numbers/internal/settle.h"

namespace numbers::internal {
namespace {

constexpr int kExactWords = 8;
using Exact8 = MultiReal<kExactWords>;

struct ExactComplex {
  Exact8 re, im;
};

ExactComplex ExactOf(Complex z) {
  return ExactComplex{FromReal48<kExactWords>(z.re), FromReal48<kExactWords>(z.im)};
}

// The product, exact where the operands' parts are integers (of one scale) of at most 480 bits.
ExactComplex ExactProduct(const ExactComplex& a, const ExactComplex& b) {
  return ExactComplex{Sub(Mul(a.re, b.re), Mul(a.im, b.im)), Add(Mul(a.re, b.im), Mul(a.im, b.re))};
}

ExactComplex ExactPower(ExactComplex base, std::uint64_t n) {
  ExactComplex result{One<kExactWords>(), Exact8{}};
  for (; n != 0; n >>= 1) {
    if ((n & 1) != 0) result = ExactProduct(result, base);
    if (n > 1) base = ExactProduct(base, base);
  }
  return result;
}

Complex Rounded(const ExactComplex& z) {
  return Complex{IsZero(z.re) ? kRealZero : PackReal48(RoundToWide(z.re)),
                 IsZero(z.im) ? kRealZero : PackReal48(RoundToWide(z.im))};
}

// The parts of a non-zero base as integers of one scale, common factors of two removed: the
// number of bits of the larger, and whether the base is on an axis or a diagonal with a power of
// two in it (its parts then 0 or 1 in magnitude).
struct BaseShape {
  int bits;
  bool unitShape;
};

BaseShape ShapeOf(Complex b) {
  const WideReal x = UnpackReal48(b.re), y = UnpackReal48(b.im);
  // A part s 2^(e - 39) has its lowest set bit at e - 39 + ctz(s), its highest at e.
  const auto low = [](WideReal v) { return v.exponent - 39 + std::countr_zero(v.significand); };
  int lowest = 1 << 20, highest = -(1 << 20);
  for (const WideReal& v : {x, y}) {
    if (WideIsZero(v)) continue;
    lowest = low(v) < lowest ? low(v) : lowest;
    highest = v.exponent > highest ? v.exponent : highest;
  }
  const int bits = highest - lowest + 1;
  const auto isUnit = [&](WideReal v) { return WideIsZero(v) || (low(v) == v.exponent); };
  const bool sameExponent = WideIsZero(x) || WideIsZero(y) || x.exponent == y.exponent;
  return BaseShape{bits, bits == 1 && isUnit(x) && isUnit(y) && sameExponent};
}

// b^n exactly, where the bounds above allow it.
bool ExactIntegerPower(Complex b, std::int64_t n, Complex& out) {
  const BaseShape shape = ShapeOf(b);
  const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : n;
  if (magnitude > 480 || static_cast<std::int64_t>(magnitude) * (shape.bits + 1) > 480)
    return false;
  ExactComplex base = ExactOf(b);
  if (n < 0) {
    if (!shape.unitShape) return false;
    // 1/b = conj(b) / |b|^2, |b|^2 a power of two.
    const Exact8 norm = Add(Mul(base.re, base.re), Mul(base.im, base.im));
    const std::int32_t scale = 1 - norm.exponent;  // |b|^2 = 2^(exponent - 1)
    base = ExactComplex{Scale(base.re, scale), Scale(Neg(base.im), scale)};
  }
  out = Rounded(ExactPower(base, magnitude));
  return true;
}

// The principal square root of c where it is exact.
bool ExactRoot(Complex c, Complex& root) {
  root = ComplexSqrt(c);
  if (RealIsNegative(c.re) && RealIsNegative(c.im)) {  // ComplexSqrt's branch: negate it back
    root = Complex{RealNeg(root.re), RealNeg(root.im)};
  }
  const ExactComplex r = ExactOf(root), z = ExactOf(c);
  const Exact8 twoReIm = Scale(Mul(r.re, r.im), 1);
  return Compare(twoReIm, z.im) == 0 && Compare(Mul(r.re, r.re), Add(z.re, Mul(r.im, r.im))) == 0;
}

// A whole number below 2^62 in magnitude, as an integer.
bool WholeNumber(WideReal v, std::int64_t& n) {
  if (WideIsZero(v)) {
    n = 0;
    return true;
  }
  if (v.exponent > 61 || v.exponent < 0) return false;
  if (v.exponent < 39 && (v.significand & ((std::uint64_t{1} << (39 - v.exponent)) - 1)) != 0)
    return false;
  const std::uint64_t m =
      v.exponent >= 39 ? v.significand << (v.exponent - 39) : v.significand >> (39 - v.exponent);
  n = v.negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m);
  return true;
}

// w = m / 2^k with m odd for a real w: k >= 1 where w is not whole (k <= 0 for a whole w); k
// above 64 is reported as 65.
int HalvingsOf(Real48 w, std::int64_t& m) {
  const WideReal v = UnpackReal48(w);
  const int zeros = std::countr_zero(v.significand);
  const int k = 39 - zeros - v.exponent;
  if (k > 64) return 65;
  const auto odd = static_cast<std::int64_t>(v.significand >> zeros);
  m = v.negative ? -odd : odd;
  return k;
}

// ---- Quarter turns --------------------------------------------------------------------------

// An angle of q quarter turns: (cos, sin) of (4m + quadrant + rest) quarter turns, |rest| <= 1/2,
// rest exact.
struct QuarterTurns {
  int quadrant;
  WideReal rest;
};

QuarterTurns ReduceQuarterTurns(WideReal q) {
  if (WideIsZero(q) || q.exponent < -1) return QuarterTurns{0, q};  // |q| < 1/2
  if (q.exponent > 40) return QuarterTurns{0, WideZero()};          // a multiple of 4
  // q 2^40 as an integer modulo 2^42 (four turns), from the significand s: q = s 2^(e - 39).
  constexpr std::uint64_t kOneTurn = std::uint64_t{1} << 40;
  const std::uint64_t units = (q.significand << (q.exponent + 1)) & ((kOneTurn << 2) - 1);
  const std::uint64_t whole = (units + kOneTurn / 2) >> 40;
  const auto rest = static_cast<std::int64_t>(units) - static_cast<std::int64_t>(whole << 40);
  int quadrant = static_cast<int>(whole & 3);
  if (q.negative) quadrant = (4 - quadrant) & 3;
  const std::uint64_t restMagnitude = rest < 0 ? 0 - static_cast<std::uint64_t>(rest) : rest;
  return QuarterTurns{quadrant, RoundWide(q.negative != (rest < 0), 63 - 40, restMagnitude)};
}

template <int N>
Circular<N> Turned(const Circular<N>& c, int quadrant) {
  switch (quadrant) {
    case 0: return c;
    case 1: return Circular<N>{c.cos, Negated(c.sin)};
    case 2: return Circular<N>{Negated(c.sin), Negated(c.cos)};
    default: return Circular<N>{Negated(c.cos), c.sin};
  }
}

// ---- The evaluation -------------------------------------------------------------------------

// im reduced by quarter turns: rest in radians with its relative error, and the quadrant; im
// known to the relative error imErr. Beyond 2^58 quarter turns the rest is not known.
template <int N>
Circular<N> CisOf(const Approx<N>& im) {
  if (IsZero(im.v)) return Circular<N>{Exact(MultiReal<N>{}), Exact(One<N>())};
  MultiReal<N> twoOverPi;
  twoOverPi.exponent = 0;
  for (int i = 0; i < N; ++i) twoOverPi.w[i] = kTwoOverPiBits[i];
  const MultiReal<N> f = Mul(im.v, twoOverPi);  // in quarter turns, 2u
  const double fAbsErr = std::fabs(Estimate(f)) * (im.err + 3 * Unit<N>());
  int whole = 0;  // modulo 4
  MultiReal<N> rest = Abs(f);
  if (f.exponent >= 64 * N)
    return Circular<N>{Approx<N>{One<N>(), 0x1p900}, Approx<N>{One<N>(), 0x1p900}};
  if (f.exponent >= 1) {  // the whole part is the top f.exponent bits of the words
    const auto bitFromTop = [&](int i) {
      return static_cast<int>((f.w[i / 64] >> (63 - i % 64)) & 1);
    };
    whole = bitFromTop(f.exponent - 1) | (f.exponent >= 2 ? bitFromTop(f.exponent - 2) << 1 : 0);
    std::uint64_t words[N];
    for (int i = 0; i < N; ++i) {
      const int wholeBits = f.exponent - 64 * i;  // of this word
      words[i] = wholeBits <= 0 ? f.w[i]
                                : (wholeBits >= 64 ? 0 : f.w[i] & (~std::uint64_t{0} >> wholeBits));
    }
    rest = Normalized<N>(false, f.exponent, words);
  }
  if (Compare(rest, Dyadic<N>(1, 1)) > 0) {
    rest = Sub(rest, One<N>());
    whole += 1;
  }
  if (f.negative) {
    rest = Neg(rest);
    whole = -whole;
  }
  const MultiReal<N> halfPi = Scale(FromConstant<N>(kPi), -1);
  const MultiReal<N> r = Mul(rest, halfPi);
  const double rErr = IsZero(rest) ? 0x1p900 : fAbsErr / std::fabs(Estimate(rest)) + 2 * Unit<N>();
  return Turned(SinCosNear(r, rErr), whole & 3);
}

// e^x for x known to a relative error; |x| clamped at 2^14, beyond which e^x lies far outside the
// range either way.
template <int N>
Approx<N> ExpOfApprox(const Approx<N>& x) {
  constexpr std::int32_t kClampExponent = 14;
  MultiReal<N> v = x.v;
  if (!IsZero(v) && v.exponent > kClampExponent)
    v = FromWord<N>(v.negative, kClampExponent + 1, std::uint64_t{1} << 63);
  Approx<N> e = Exp(v);
  e.err += std::fabs(Estimate(v)) * (x.err + 2 * Unit<N>());
  return e;
}

}  // namespace
}  // namespace numbers::internal

namespace numbers::internal {
namespace {

// base = i^j for the four units (j = 0, 1, 2, -1).
bool UnitBase(Complex b, int& j) {
  const bool reZero = RealIsZero(b.re), imZero = RealIsZero(b.im);
  if (reZero == imZero) return false;
  const Real48 part = reZero ? b.im : b.re;
  if (!RealBitsEqual(RealAbs(part), kRealOne)) return false;
  j = reZero ? (RealIsNegative(part) ? -1 : 1) : (RealIsNegative(part) ? 2 : 0);
  return true;
}

// The phase of a base on an axis or a diagonal in eighths of a turn (-3 .. 4).
bool AxisOrDiagonal(Complex b, int& j) {
  const bool reNegative = RealIsNegative(b.re), imNegative = RealIsNegative(b.im);
  if (RealIsZero(b.im)) {
    j = reNegative ? 4 : 0;
  } else if (RealIsZero(b.re)) {
    j = imNegative ? -2 : 2;
  } else if (RealCompare(RealAbs(b.re), RealAbs(b.im)) == 0) {
    j = reNegative ? (imNegative ? -3 : 3) : (imNegative ? -1 : 1);
  } else {
    return false;
  }
  return true;
}

// The whole number of quarter turns q = w j / 2 modulo 4, for a real w, where it is whole.
bool WholeQuarterTurns(Real48 w, int j, int& quadrant) {
  quadrant = 0;
  if (j == 0) return true;
  WideReal twiceW = UnpackReal48(w);
  twiceW.exponent += 1;
  std::int64_t twice = 0;  // 2w; where it is huge, a multiple of 2^22
  if (!WholeNumber(twiceW, twice) && twiceW.exponent <= 61) return false;
  const std::int64_t fourQ = ((twice % 16) * j % 16 + 16) % 16;  // 4q = 2w j, modulo 16
  if (fourQ % 4 != 0) return false;
  quadrant = static_cast<int>(fourQ / 4);
  return true;
}

template <int N>
Approx<N> Times(Real48 factor, const Approx<N>& a) {
  if (RealIsZero(factor) || IsZero(a.v)) return Exact(MultiReal<N>{});
  return Product(Exact(FromReal48<N>(factor)), a);
}

// i^(j w) = e^(-d j pi/2) (cos + i sin)(c j quarter turns), w = c + id, j not 0.
Complex PowerOfUnit(int j, Complex w) {
  WideReal q = UnpackReal48(w.re);
  if (!WideIsZero(q)) {
    if (j == 2) q.exponent += 1;
    if (j < 0) q = WideNeg(q);
  }
  const QuarterTurns t = ReduceQuarterTurns(q);
  const bool modulusIsOne = RealIsZero(w.im);
  const auto modulus = [&]<int N>(Words<N>) {
    if (modulusIsOne) return Exact(One<N>());
    const Approx<N> x =
        Times(w.im, Approx<N>{Scale(FromConstant<N>(kPi), j == 2 ? 0 : -1), Unit<N>()});
    return ExpOfApprox(j > 0 ? Negated(x) : x);
  };
  if (WideIsZero(t.rest)) {
    const Real48 e = modulusIsOne ? kRealOne : PackReal48(SettledReal(modulus));
    switch (t.quadrant) {
      case 0: return Complex{e, kRealZero};
      case 1: return Complex{kRealZero, e};
      case 2: return Complex{RealNeg(e), kRealZero};
      default: return Complex{kRealZero, RealNeg(e)};
    }
  }
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N> words) {
    const Approx<N> e = modulus(words);
    const MultiReal<N> r = Mul(FromWide<N>(t.rest), Scale(FromConstant<N>(kPi), -1));
    const Circular<N> c = Turned(SinCosNear(r, 3 * Unit<N>()), t.quadrant);
    return ApproxPair<N>{Product(e, c.cos), Product(e, c.sin)};
  }));
}

}  // namespace
}  // namespace numbers::internal

Complex ComplexPow(Complex base, Complex exponent) {
  using namespace numbers::internal;
  if (ComplexIsZero(exponent)) return ComplexOne;
  if (ComplexIsZero(base)) {
    if (RealIsZero(exponent.re) || RealIsNegative(exponent.re)) RaiseArithmeticFault();
    return kComplexZero;
  }
  int unit = 0;
  if (UnitBase(base, unit)) return unit == 0 ? ComplexOne : PowerOfUnit(unit, exponent);
  const bool realExponent = RealIsZero(exponent.im);
  Complex exact;
  std::int64_t n = 0;
  if (realExponent && WholeNumber(UnpackReal48(exponent.re), n)) {
    if (ExactIntegerPower(base, n, exact)) return exact;
  } else if (realExponent) {
    std::int64_t m = 0;
    const int halvings = HalvingsOf(exponent.re, m);
    Complex root = base;
    bool rootsExact = halvings >= 1 && halvings <= 8;  // not a whole number beyond 2^61
    for (int i = 0; rootsExact && i < halvings; ++i) rootsExact = ExactRoot(root, root);
    if (rootsExact && ExactIntegerPower(root, m, exact)) return exact;
  }
  int eighths = 0, quadrant = 0;
  const bool axisResult = realExponent && AxisOrDiagonal(base, eighths) &&
                          WholeQuarterTurns(exponent.re, eighths, quadrant);
  const Part rePart = axisResult && quadrant % 2 == 1 ? Part::kZero : Part::kEvaluated;
  const Part imPart = axisResult && quadrant % 2 == 0 ? Part::kZero : Part::kEvaluated;
  const bool positiveRealBase = RealIsZero(base.im) && !RealIsNegative(base.re);
  return IntoRange(SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    const Approx<N> lnModulus = LnOfModulus<N>(base);
    const Approx<N> phase = positiveRealBase ? Exact(MultiReal<N>{}) : Phase<N>(base, true);
    const Approx<N> re = Sum(Times(exponent.re, lnModulus), Negated(Times(exponent.im, phase)));
    const Approx<N> e = IsZero(re.v) ? Exact(One<N>()) : ExpOfApprox(re);
    const Circular<N> c =
        axisResult ? Turned(Circular<N>{Exact(MultiReal<N>{}), Exact(One<N>())}, quadrant)
                   : CisOf(Sum(Times(exponent.re, phase), Times(exponent.im, lnModulus)));
    return ApproxPair<N>{Product(e, c.cos), Product(e, c.sin)};
  }));
}
