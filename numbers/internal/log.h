// ln x and ln(1 + t) on MultiReal<N> (internal), each with its bound (see
// numbers/internal/series.h).
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/internal/constants.h"
#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"

namespace numbers::internal {

// 1 / (1 + j/64) for the entries of the ln table, made once per precision on first use (in
// static storage), each within 6u.
template <int N>
struct LnTableReciprocals {
  MultiReal<N> values[kLnTableEntries];
  LnTableReciprocals() {
    for (int j = kLnTableLow; j <= kLnTableHigh; ++j) {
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
constexpr double kLnReducedBound = 1.0 / 96 + kEstimateSlack;  // |w|
constexpr double kAtanhArgumentBound = 1.0 / 190;  // |v| = |w| / (2 + w) <= (1/96) / (2 - 1/96)
template <int N>
inline Approx<N> LnOnePlus(const MultiReal<N>& t, double tAbsErr) {
  std::int32_t j = NearestInteger(Estimate(t) * (1 << kLnTableStepBits));
  j = j < kLnTableLow ? kLnTableLow : (j > kLnTableHigh ? kLnTableHigh : j);
  const MultiReal<N> c = Dyadic<N>(j, kLnTableStepBits);
  const MultiReal<N> w = j == 0 ? t : Mul(Sub(t, c), LnTableReciprocal<N>(j));
  MultiReal<N> lnW;
  if constexpr (N == 1) {
    constexpr int kTerms = TermsBelowUnit<N>(kLnReducedBound, 1, 1, false);
    lnW = Mul(w, Horner(w, kTerms, true, Series::kInverse, 1, 1));
  } else {
    const MultiReal<N> v = Div(w, Add(FromInteger<N>(2), w));
    constexpr int kTerms = TermsBelowUnit<N>(kAtanhArgumentBound, 2, 2, false);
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
// e ln 2 and loses at most a factor 3.8. Where m is 1 (s a power of two) ln m is exactly 0 and
// carries nothing of sErr: the sum takes it, as ln s moves by at most 1.5 sErr. Callers with s
// near 1 pass t = s - 1 to LnOnePlus themselves, as exactly as they can.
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
  const double lnMErr = IsZero(lnM.v) ? 1.5 * sErr : lnM.err * std::fabs(Estimate(lnM.v));
  const double absoluteErr = lnMErr + 2 * Unit<N>() * std::fabs(Estimate(eLn2));
  return Approx<N>{sum, absoluteErr / std::fabs(Estimate(sum)) + Unit<N>()};
}

}  // namespace numbers::internal
