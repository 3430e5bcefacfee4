// The elementary functions on MultiReal<N> (internal), each with a bound on its relative error,
// and the rounding test that turns such a result into a correctly rounded 40-bit value.
//
// Method (as the fast paths of correctly rounded libraries): every function is evaluated with N
// words and gives its result v with a bound err, so that the exact value lies within err |v| of
// v. Settle rounds v - err |v| and v + err |v| to 40 bits; where both round alike, that is the
// correctly rounded result. Otherwise the evaluation is repeated with more words (1, 2, 4, then
// 8). The exact results of these functions at non-zero Real48 arguments are transcendental (or,
// for the components of square roots, never halfway between two 40-bit values), so they never
// lie on a rounding boundary and more words always settle them; the few exact results (e^0,
// ln 1, the zero components) and the polar amplitude, which can lie halfway, are decided by the
// callers.
//
// The bounds are stated in units of u = 2^(1 - 64N) (numbers/multi_real.h) and are generous:
// each counts every operation at its worst and rounds the counts up.
//
// Arguments: the exponential and the circular functions take exact arguments of at most 64 bits
// (a Real48, a clamped one); the arctangent and the logarithm take any MultiReal with its bound.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "numbers/multi_constants.h"
#include "numbers/multi_real.h"
#include "numbers/wide_real.h"

namespace multi {

template <int N>
struct Approx {
  MultiReal<N> v;
  double err;  // relative
};

template <int N>
inline MultiReal<N> FromWide(WideReal x) {
  if (WideIsZero(x)) return MultiReal<N>{};
  return FromWord<N>(x.negative, x.exponent + 1, x.significand << (64 - kSignificandBits));
}

template <int N>
inline MultiReal<N> FromReal48(Real48 x) {
  return FromWide<N>(UnpackReal48(x));
}

template <int N>
inline MultiReal<N> One() {
  return FromInteger<N>(1);
}

// j / 2^k for a small integer j.
template <int N>
inline MultiReal<N> Dyadic(std::int32_t j, int k) {
  return Scale(FromInteger<N>(j), -k);
}

// The nearest integer to an estimate, for the choice of a table entry: any choice near it is
// right, the bounds below allow for a step of 2^-40 beyond the half step of the table.
inline std::int32_t NearestInteger(double v) {
  return static_cast<std::int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

// The rounded product of two approximations and its bound.
template <int N>
inline Approx<N> Product(const Approx<N>& a, const Approx<N>& b) {
  return Approx<N>{Mul(a.v, b.v), a.err + b.err + a.err * b.err + Unit<N>()};
}

// Fixed point with 62 bits after the point in a signed word (|value| < 2), for the series of
// one-word evaluations.
inline std::int64_t ToFixed(const MultiReal<1>& x) {
  const int shift = 2 - x.exponent;  // 0.w 2^e = w 2^(e - 64) = (w >> (2 - e)) 2^-62
  const std::uint64_t magnitude = IsZero(x) || shift >= 64 ? 0 : x.w[0] >> shift;
  return x.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}
inline MultiReal<1> FromFixed(std::int64_t v) {
  if (v == 0) return MultiReal<1>{};
  return FromWord<1>(v < 0, 2, v < 0 ? 0 - static_cast<std::uint64_t>(v) : v);
}
// a b in fixed point, within one unit of its last bit.
inline std::int64_t MulFixed(std::int64_t a, std::int64_t b) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef __int128 Int128;
  return static_cast<std::int64_t>((static_cast<Int128>(a) * b) >> 62);  // rounded down
#else
  const std::uint64_t ma = a < 0 ? 0 - static_cast<std::uint64_t>(a) : a;
  const std::uint64_t mb = b < 0 ? 0 - static_cast<std::uint64_t>(b) : b;
  const Words2 p = MulWords(ma, mb);
  const auto m = static_cast<std::int64_t>((p.high << 2) | (p.low >> 62));
  return (a < 0) != (b < 0) ? -m : m;  // rounded toward zero
#endif
}

// The coefficients of the series below, 1/i and 1/i! for i = 0 .. 127 (1/0 is left zero), made
// once per precision on first use (in static storage), in fixed point too for one word.
constexpr int kCoefficients = 128;
enum class Series { kInverse, kInverseFactorial };
template <int N>
struct SeriesCoefficients {
  MultiReal<N> values[2][kCoefficients];
  std::int64_t fixed[2][kCoefficients];
  SeriesCoefficients() {
    MultiReal<N>* inverse = values[static_cast<int>(Series::kInverse)];
    MultiReal<N>* inverseFactorial = values[static_cast<int>(Series::kInverseFactorial)];
    const MultiReal<N> one = FromInteger<N>(1);
    inverseFactorial[0] = one;
    for (int i = 1; i < kCoefficients; ++i) {
      inverse[i] = DivSmall(one, static_cast<std::uint32_t>(i));
      inverseFactorial[i] = DivSmall(inverseFactorial[i - 1], static_cast<std::uint32_t>(i));
    }
    for (int t = 0; t < 2; ++t) {
      for (int i = 0; i < kCoefficients; ++i) fixed[t][i] = ToFixed(Resized<1>(values[t][i]));
    }
  }
};
template <int N>
inline const SeriesCoefficients<N>& Coefficients() {
  static const SeriesCoefficients<N> coefficients;
  return coefficients;
}

// The sum over k = 0 .. d of (-1)^k c(k) q^k when alternating, else of c(k) q^k, with c(k) the
// coefficient stride k + offset of the series, by Horner's rule; for |q| < 1 and partial sums
// between 1/2 and 3/2 in magnitude, as every series here has. Each step's error is damped by the
// later products with q, so that the whole adds about 3u to the relative error; with one word
// the steps are made in fixed point, which adds kFixedSeriesErr units more.
template <int N>
constexpr double kFixedSeriesErr = N == 1 ? 8.0 : 0.0;

template <int N>
inline MultiReal<N> Horner(const MultiReal<N>& q, int d, bool alternating, Series series,
                           int stride, int offset) {
  const SeriesCoefficients<N>& coefficients = Coefficients<N>();
  const int table = static_cast<int>(series);
  if constexpr (N == 1) {
    const std::int64_t* c = coefficients.fixed[table];
    const std::int64_t fq = alternating ? -ToFixed(q) : ToFixed(q);
    std::int64_t p = c[stride * d + offset];
    for (int k = d - 1; k >= 0; --k) p = c[stride * k + offset] + MulFixed(fq, p);
    return FromFixed(p);
  } else {
    const MultiReal<N>* c = coefficients.values[table];
    const MultiReal<N> signedQ = alternating ? Neg(q) : q;
    MultiReal<N> p = c[stride * d + offset];
    for (int k = d - 1; k >= 0; --k) p = Add(c[stride * k + offset], Mul(signedQ, p));
    return p;
  }
}

constexpr double PowerOfTwo(int k) {
  double v = 1;
  for (; k > 0; --k) v *= 2;
  for (; k < 0; ++k) v /= 2;
  return v;
}

// The number of terms d of a series whose term of degree k is at most q^k / (k! or k), so that
// the first term left out is below u / 8 (ratio: the degree grows by step per term).
template <int N>
constexpr int TermsBelowUnit(double q, int firstLeftOut, int step, bool factorial) {
  int d = 0;
  for (;; ++d) {
    const int degree = firstLeftOut + step * d;
    double term = 1;
    for (int i = 0; i < degree; ++i) term *= q;
    if (factorial) {
      for (int i = 2; i <= degree; ++i) term /= i;
    } else {
      term /= degree;
    }
    if (term < Unit<N>() / 8) return d;
  }
}

// From |x| = 2^14 on, e^x (beyond 2^23637 or below 2^-23637) stays beyond the Real48 range after
// any product with a sine, cosine or hyperbolic function of a Real48 (none lies below 2^-200
// unless it is zero), so the argument of e^x, cosh and sinh is clamped to 2^14 in magnitude,
// which keeps the exponents small.
template <int N>
inline MultiReal<N> ClampedArgument(Real48 x) {
  constexpr std::int32_t kClampExponent = 14;
  MultiReal<N> v = FromReal48<N>(x);
  if (!IsZero(v) && v.exponent > kClampExponent)
    v = FromWord<N>(v.negative, kClampExponent + 1, std::uint64_t{1} << 63);
  return v;
}

// ---- e^x --------------------------------------------------------------------------------------

// x - k ln 2 for an exact x of at most 40 bits and |k| < 2^15, within far less than u of the
// exact value. With one word, ln 2 = L1 + L2 with L1 its first 48 bits, so that k L1 and
// x - k L1 are exact (Cody and Waite); with more, the difference is formed with one more word.
template <int N>
inline MultiReal<N> ReducedByLn2(const MultiReal<N>& x, std::int32_t k) {
  const bool negative = k < 0;
  const auto magnitude = static_cast<std::uint32_t>(negative ? -k : k);
  if constexpr (N == 1) {
    constexpr std::uint64_t kLowBits = 0xFFFF;  // the 16 bits of the first word beyond L1
    static const MultiReal<1> high = FromWord<1>(false, kLn2.exponent, kLn2.w[0] & ~kLowBits);
    static const MultiReal<1> low =
        FromWord<1>(false, kLn2.exponent - 48, (kLn2.w[0] & kLowBits) << 48 | kLn2.w[1] >> 16);
    const MultiReal<1> kHigh = MulSmall(high, magnitude), kLow = MulSmall(low, magnitude);
    return negative ? Add(Add(x, kHigh), kLow) : Sub(Sub(x, kHigh), kLow);
  } else {
    const MultiReal<N + 1> kLn2Words = MulSmall(FromConstant<N + 1>(kLn2, negative), magnitude);
    return Resized<N>(Sub(Resized<N + 1>(x), kLn2Words));
  }
}

// e^x for an exact x of at most 64 bits with |x| <= 2^14.
//   x = k ln 2 + r, |r| <= ln 2 / 2, formed with N + 1 words (ln 2 to 64 (N + 1) bits), so that
//   the error of r is far below u; r = j/128 + s, |s| <= 1/256; e^x = 2^k e^(j/128) e^s, e^s by its
//   Taylor series in Horner's form.
//   Errors: r about u/2 absolute; the series 5u and the first term left out u/8; the table entry
//   u, the product u: 9u in all.
template <int N>
inline Approx<N> Exp(const MultiReal<N>& x) {
  const std::int32_t k = NearestInteger(Estimate(x) * 1.4426950408889634);
  const MultiReal<N> r = ReducedByLn2(x, k);
  const std::int32_t j = NearestInteger(Estimate(r) * (1 << kExpTableStepBits));
  const MultiReal<N> s = Sub(r, Dyadic<N>(j, kExpTableStepBits));
  constexpr int kTerms = TermsBelowUnit<N>(1.0 / 256 + 1e-12, 1, 1, true);
  const MultiReal<N> t = Horner(s, kTerms, false, Series::kInverseFactorial, 1, 0);
  const MultiReal<N> e = Mul(FromConstant<N>(kExpTable[j - kExpTableLow]), t);
  return Approx<N>{Scale(e, k), (9 + kFixedSeriesErr<N>)*Unit<N>()};
}

// cosh x and sinh x of an exact x as above.
//   E = e^|x|; cosh x = (E + 1/E)/2; for |x| >= 1, sinh x = (E - 1/E)/2, the difference losing
//   at most a factor 1.32 (at |x| = 1); for |x| < 1, sinh x by the odd Taylor series
//   x (1 + x^2/(2 3) (1 + x^2/(4 5) (...))), 7u.
template <int N>
struct Hyperbolic {
  Approx<N> cosh, sinh;
};
template <int N>
inline Hyperbolic<N> CoshSinh(const MultiReal<N>& x) {
  const MultiReal<N> ax = Abs(x);
  const Approx<N> e = Exp(ax);
  const MultiReal<N> inverse = Reciprocal(e.v);
  const double inverseErr = e.err + 6 * Unit<N>();
  Hyperbolic<N> h;
  h.cosh = Approx<N>{Scale(Add(e.v, inverse), -1), inverseErr + Unit<N>()};
  if (CompareMagnitudes(ax, One<N>()) >= 0) {
    h.sinh = Approx<N>{Scale(Sub(e.v, inverse), -1), 1.5 * (inverseErr + Unit<N>()) + Unit<N>()};
    h.sinh.v.negative = x.negative;
    return h;
  }
  constexpr int kTerms = TermsBelowUnit<N>(1.0, 3, 2, true);
  const MultiReal<N> t = Horner(Mul(x, x), kTerms, false, Series::kInverseFactorial, 2, 1);
  h.sinh = Approx<N>{Mul(x, t), (7 + kFixedSeriesErr<N>)*Unit<N>()};
  return h;
}

// ---- sin x and cos x --------------------------------------------------------------------------

template <int N>
struct Circular {
  Approx<N> sin, cos;
};

// |y| reduced by multiples of pi/2: y = (4m + quadrant + f) pi/2, |f| <= 1/2, f with N words.
template <int N>
struct Reduced {
  int quadrant;         // 0 .. 3
  MultiReal<N> f;       // in quarter turns
  double fAbsoluteErr;  // in quarter turns
};

// The 64 bits of 2/pi from bit p on (bit 1 the first after the binary point).
inline std::uint64_t TwoOverPiWord(int p) {
  const int index = (p - 1) / 64, offset = (p - 1) % 64;
  const std::uint64_t high = kTwoOverPiBits[index] << offset;
  return offset == 0 ? high : high | (kTwoOverPiBits[index + 1] >> (64 - offset));
}

// Reduction of |y| >= 1/2 by the bits of 2/pi (Payne and Hanek): y = M 2^E with a 40-bit integer
// M; the bits of 2/pi whose products with y are multiples of 4 (from 2^(2 - E) up) are left out,
// the next K = N + 2 words are multiplied by M exactly, and the product holds the quadrant and f
// with an absolute error below 2^(42 - 64K), far below u even for an f of 2^-80.
template <int N>
inline Reduced<N> ReduceByQuarterTurns(WideReal y) {
  constexpr int K = N + 2;
  const std::int32_t E = y.exponent - (kSignificandBits - 1);
  const int first = E - 1 > 1 ? E - 1 : 1;
  std::uint64_t product[K + 1] = {};
  std::uint64_t carry = 0;
  for (int i = K - 1; i >= 0; --i) {
    const Words2 m = MulWords(TwoOverPiWord(first + 64 * i), y.significand);
    product[i + 1] = m.low + carry;
    carry = m.high + (product[i + 1] < m.low);
  }
  product[0] = carry;
  // Bit b of the product (from its lowest, b = 0) weighs 2^(E - first - 64K + 1 + b): the unit
  // bit is bit j0.
  const int j0 = first + 64 * K - 1 - E;
  auto bitAt = [&](int b) { return (product[K - b / 64] >> (b % 64)) & 1; };
  Reduced<N> r;
  r.quadrant = static_cast<int>(bitAt(j0) | (bitAt(j0 + 1) << 1));
  const auto keepBelowUnitBit = [&] {
    const int word = K - j0 / 64;
    for (int i = 0; i < word; ++i) product[i] = 0;
    product[word] &= (std::uint64_t{1} << (j0 % 64)) - 1;
  };
  keepBelowUnitBit();
  bool negative = false;
  if (bitAt(j0 - 1) != 0) {  // f >= 1/2: take 1 - f and the next quadrant
    std::uint64_t borrow = 0;
    for (int i = K; i >= 0; --i) {
      const std::uint64_t v = 0 - product[i] - borrow;
      borrow = (product[i] != 0 || borrow != 0) ? 1 : 0;
      product[i] = v;
    }
    keepBelowUnitBit();
    negative = true;
    r.quadrant = (r.quadrant + 1) & 3;
  }
  r.f = Normalized<N>(negative, 64 * (K + 1) - j0, product);
  r.fAbsoluteErr = PowerOfTwo(42 - 64 * K);
  return r;
}

// sin r and cos r for |r| <= 0.79: r = c + s with c = j/64 from the table and |s| <= 1/128;
// sin s = s (1 - s^2/(2 3) (1 - ...)), cos s = 1 - s^2/(1 2) (1 - ...); then
// sin(c + s) = sin c cos s + cos c sin s, cos(c + s) = cos c cos s - sin c sin s.
//   Errors: 24u, and the error rErr of r at most 1.25 times.
template <int N>
inline Circular<N> SinCosNear(const MultiReal<N>& r, double rErr) {
  const MultiReal<N> ar = Abs(r);
  const std::int32_t j = NearestInteger(Estimate(ar) * (1 << kSinCosTableStepBits));
  const MultiReal<N> s = Sub(ar, Dyadic<N>(j, kSinCosTableStepBits));
  const MultiReal<N> square = Mul(s, s);
  constexpr int kTerms = TermsBelowUnit<N>(1.0 / 128 + 1e-12, 2, 2, true);
  const MultiReal<N> sinS = Mul(s, Horner(square, kTerms, true, Series::kInverseFactorial, 2, 1));
  const MultiReal<N> cosS = Horner(square, kTerms, true, Series::kInverseFactorial, 2, 0);
  const MultiReal<N> sinC = FromConstant<N>(kSinTable[j]);
  const MultiReal<N> cosC = FromConstant<N>(kCosTable[j]);
  Circular<N> c;
  const double err = (24 + 3 * kFixedSeriesErr<N>)*Unit<N>() + 1.25 * rErr;
  c.sin = Approx<N>{Add(Mul(sinC, cosS), Mul(cosC, sinS)), err};
  c.cos = Approx<N>{Sub(Mul(cosC, cosS), Mul(sinC, sinS)), err};
  c.sin.v.negative = r.negative != c.sin.v.negative;
  return c;
}

// sin y and cos y of a non-zero Real48 (as a WideReal) y.
template <int N>
inline Circular<N> SinCos(WideReal y) {
  const bool negative = y.negative;
  y.negative = false;
  MultiReal<N> r = FromWide<N>(y);
  double rErr = 0;
  int quadrant = 0;
  if (y.exponent >= -1) {  // |y| >= 1/2
    const Reduced<N> q = ReduceByQuarterTurns<N>(y);
    quadrant = q.quadrant;
    const MultiReal<N> halfPi = Scale(FromConstant<N>(kPi), -1);
    r = Mul(q.f, halfPi);
    rErr = 3 * Unit<N>() + q.fAbsoluteErr / std::fabs(Estimate(q.f));
  }
  const Circular<N> near = SinCosNear(r, rErr);
  Circular<N> c;
  switch (quadrant) {
    case 0:
      c.sin = near.sin;
      c.cos = near.cos;
      break;
    case 1:
      c.sin = near.cos;
      c.cos = near.sin;
      c.cos.v = Neg(c.cos.v);
      break;
    case 2:
      c.sin = near.sin;
      c.sin.v = Neg(c.sin.v);
      c.cos = near.cos;
      c.cos.v = Neg(c.cos.v);
      break;
    default:
      c.sin = near.cos;
      c.sin.v = Neg(c.sin.v);
      c.cos = near.sin;
      break;
  }
  if (negative) c.sin.v = Neg(c.sin.v);
  return c;
}

// ---- atan -------------------------------------------------------------------------------------

// atan t for t >= 0 with the relative error tErr. t > 1: pi/2 - atan(1/t). t <= 1: t = c + ...
// with c = j/64 from the table, atan t = atan c + atan s, s = (t - c)/(1 + t c), |s| <= 1/128,
// atan s = s (1 - s^2 (1/3 - s^2 (1/5 - ...))).
//   Errors: 60u, and tErr at most once (d atan t = dt / (1 + t^2)).
template <int N>
inline Approx<N> ArcTan(const MultiReal<N>& t, double tErr) {
  const bool inverted = CompareMagnitudes(t, One<N>()) > 0;
  const MultiReal<N> a = inverted ? Reciprocal(t) : t;
  const std::int32_t j = NearestInteger(Estimate(a) * (1 << kArcTanTableStepBits));
  const MultiReal<N> c = Dyadic<N>(j, kArcTanTableStepBits);
  const MultiReal<N> s = Div(Sub(a, c), Add(One<N>(), Mul(a, c)));
  constexpr int kTerms = TermsBelowUnit<N>(1.0 / 128 + 1e-12, 2, 2, false);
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

// ---- ln ---------------------------------------------------------------------------------------

// 1 / (1 + j/64) for the entries of the ln table, made once per precision on first use (in
// static storage), each within 6u.
template <int N>
struct LnTableReciprocals {
  MultiReal<N> values[49];
  LnTableReciprocals() {
    for (int j = kLnTableLow; j <= kLnTableLow + 48; ++j) {
      values[j - kLnTableLow] =
          Reciprocal(Add(FromInteger<N>(1), Scale(FromInteger<N>(j), -kLnTableStepBits)));
    }
  }
};
template <int N>
inline const MultiReal<N>& LnTableReciprocal(std::int32_t j) {
  static const LnTableReciprocals<N> reciprocals;
  return reciprocals.values[j - kLnTableLow];
}

// ln(1 + t) for -0.26 <= t <= 0.5 with the absolute error tAbsErr: 1 + t = (1 + c)(1 + w), c =
// j/64 from the table, w = (t - c) / (1 + c), |w| <= 1/96. With one word ln(1 + w) is the series
// w (1 - w (1/2 - w (1/3 - ...))); with more, fewer terms of 2 atanh(v) with v = w / (2 + w),
// atanh v = v (1 + v^2 (1/3 + v^2 (1/5 + ...))).
//   Errors: 64u, and the relative error of t at most twice.
template <int N>
inline Approx<N> LnOnePlus(const MultiReal<N>& t, double tAbsErr) {
  std::int32_t j = NearestInteger(Estimate(t) * (1 << kLnTableStepBits));
  j = j < kLnTableLow ? kLnTableLow : (j > kLnTableLow + 48 ? kLnTableLow + 48 : j);
  const MultiReal<N> c = Dyadic<N>(j, kLnTableStepBits);
  const MultiReal<N> w = j == 0 ? t : Mul(Sub(t, c), LnTableReciprocal<N>(j));
  MultiReal<N> lnW;
  if constexpr (N == 1) {
    constexpr int kTerms = TermsBelowUnit<N>(1.0 / 96 + 1e-12, 1, 1, false);
    lnW = Mul(w, Horner(w, kTerms, true, Series::kInverse, 1, 1));
  } else {
    const MultiReal<N> v = Div(w, Add(FromInteger<N>(2), w));
    constexpr int kTerms = TermsBelowUnit<N>(1.0 / 190, 2, 2, false);
    const MultiReal<N> p = Horner(Mul(v, v), kTerms, false, Series::kInverse, 2, 1);
    lnW = Scale(Mul(v, p), 1);
  }
  const MultiReal<N> result =
      j == 0 ? lnW : Add(FromConstant<N>(kLnTable[j - kLnTableLow], j < 0), lnW);
  const double tRelErr = IsZero(t) ? 0 : tAbsErr / std::fabs(Estimate(t));
  return Approx<N>{result, (64 + 3 * kFixedSeriesErr<N>)*Unit<N>() + 2 * tRelErr};
}

// ln s for s > 0 with the relative error sErr: s = m 2^e with 0.75 <= m < 1.5, ln s =
// e ln 2 + ln(1 + (m - 1)) (m - 1 is exact). Where e is not zero the sum is at least a quarter of
// e ln 2 and loses at most a factor 3.8. Callers with s near 1 pass t = s - 1 to LnOnePlus
// themselves, as exactly as they can.
template <int N>
inline Approx<N> Ln(const MultiReal<N>& s, double sErr) {
  MultiReal<N> m = s;
  std::int32_t e = s.exponent;
  m.exponent = 0;                      // in [1/2, 1)
  if (m.w[0] < 0xC000000000000000u) {  // below 3/4
    m.exponent = 1;
    e -= 1;
  }
  const Approx<N> lnM = LnOnePlus(Sub(m, One<N>()), sErr * 1.5);
  if (e == 0) return lnM;
  const MultiReal<N> eLn2 =
      MulSmall(FromConstant<N>(kLn2, e < 0), static_cast<std::uint32_t>(e < 0 ? -e : e));
  const MultiReal<N> sum = Add(eLn2, lnM.v);
  const double absoluteErr =
      lnM.err * std::fabs(Estimate(lnM.v)) + 2 * Unit<N>() * std::fabs(Estimate(eLn2));
  return Approx<N>{sum, absoluteErr / std::fabs(Estimate(sum)) + Unit<N>()};
}

// ---- The rounding test ------------------------------------------------------------------------

// |v| moved by 2^-k of its binade, exactly: up when up is set, else down.
template <int N>
inline MultiReal<N> Nudged(const MultiReal<N>& v, int k, bool up) {
  MultiReal<N> d = v;
  for (int i = 0; i < N; ++i) d.w[i] = 0;
  d.w[(k - 1) / 64] = std::uint64_t{1} << (63 - (k - 1) % 64);
  d.negative = up ? v.negative : !v.negative;
  return Add(v, Normalized<N>(d.negative, d.exponent, d.w));
}

template <int N>
inline WideReal RoundToWide(const MultiReal<N>& v) {
  std::uint64_t sig = v.w[0];
  for (int i = 1; i < N; ++i) sig |= v.w[i] != 0 ? 1 : 0;
  return RoundWide(v.negative, v.exponent - 1, sig);
}

// Gives in out the 40-bit rounding of the exact value that a brackets, and true, where the
// bracket settles it; with force, the rounding of a.v in any case. a.v must not be zero.
template <int N>
inline bool Settle(const Approx<N>& a, bool force, WideReal& out) {
  out = RoundToWide(a.v);
  if (force) return true;
  const int k = -BinaryExponent(a.err);  // err < 2^-k
  if (k <= kSignificandBits + 2) return false;
  if (k >= 64 * N) return false;  // a bound below the last bit: not to be trusted
  if constexpr (N == 1) {
    // The bracket is a.v +- 2^(64 - k) units of its last bit, below half the 2^23 units from a
    // midpoint to the next: it holds a midpoint exactly when its distance to the nearest one, in
    // the 24 bits below the kept 40, is at most that. (At the ends of the binade the midpoints
    // beyond lie farther still.)
    constexpr int kGuardBits = 64 - kSignificandBits;
    const std::uint64_t guard = a.v.w[0] & ((std::uint64_t{1} << kGuardBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (kGuardBits - 1);
    const std::uint64_t distance = guard > half ? guard - half : half - guard;
    return distance > (std::uint64_t{1} << (64 - k));
  }
  const WideReal low = RoundToWide(Nudged(a.v, k, false));
  const WideReal high = RoundToWide(Nudged(a.v, k, true));
  return low.exponent == high.exponent && low.significand == high.significand &&
         low.negative == high.negative;
}

// Evaluates attempt(Words<N>, force, result) for N = 1, 2, 4 and 8 words until it settles.
template <int N>
using Words = std::integral_constant<int, N>;
template <typename Result, typename Attempt>
inline Result SettleWithMoreWords(Attempt attempt) {
  Result r{};
  if (attempt(Words<1>{}, false, r)) return r;
  if (attempt(Words<2>{}, false, r)) return r;
  if (attempt(Words<4>{}, false, r)) return r;
  attempt(Words<8>{}, true, r);
  return r;
}

}  // namespace multi
