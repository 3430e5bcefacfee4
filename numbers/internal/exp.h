// e^x, cosh x and sinh x on MultiReal<N> (internal), for an exact argument of at most 64 bits,
// each with its bound (see numbers/internal/series.h).
#pragma once

#include <cstdint>

#include "numbers/internal/constants.h"
#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {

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
constexpr double kInverseLn2Estimate = 1.4426950408889634;       // 1 / ln 2, for the choice of k
constexpr double kExpReducedBound = 1.0 / 256 + kEstimateSlack;  // |s|: half the table step
template <int N>
inline Approx<N> Exp(const MultiReal<N>& x) {
  const std::int32_t k = NearestInteger(Estimate(x) * kInverseLn2Estimate);
  const MultiReal<N> r = ReducedByLn2(x, k);
  const std::int32_t j = NearestInteger(Estimate(r) * (1 << kExpTableStepBits));
  const MultiReal<N> s = Sub(r, Dyadic<N>(j, kExpTableStepBits));
  constexpr int kTerms = TermsBelowUnit<N>(kExpReducedBound, 1, 1, true);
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

}  // namespace numbers::internal
