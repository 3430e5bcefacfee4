// What every function family of numbers/internal/ builds on (internal): an approximation with its
// bound, conversions into MultiReal words, fixed point for one word, and the Taylor-type series by
// Horner's rule with their coefficients.
//
// Method (as the fast paths of correctly rounded libraries): every function is evaluated with N
// words and gives its result v with a bound err, so that the exact value lies within err |v| of
// v; numbers/internal/settle.h turns that into the correctly rounded result, with more words
// where the bracket does not settle it. The bounds are stated in units of u = 2^(1 - 64N)
// (numbers/internal/multi_real.h) and are generous: each counts every operation at its worst and
// rounds the counts up.
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/internal/multi_real.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {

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
// right, the bounds of the families allow for a step of kEstimateSlack (above 2^-40) beyond the
// half step of the table.
constexpr double kEstimateSlack = 1e-12;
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
// a b in fixed point, rounded toward zero (within one unit of its last bit).
inline std::int64_t MulFixed(std::int64_t a, std::int64_t b) {
  const std::uint64_t ma = a < 0 ? 0 - static_cast<std::uint64_t>(a) : a;
  const std::uint64_t mb = b < 0 ? 0 - static_cast<std::uint64_t>(b) : b;
  const Words2 p = MulWords(ma, mb);
  const auto m = static_cast<std::int64_t>((p.high << 2) | (p.low >> 62));
  return (a < 0) != (b < 0) ? -m : m;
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

}  // namespace numbers::internal
