// sin x and cos x on MultiReal<N> (internal), for a Real48 argument of any size (reduced by the
// bits of 2/pi), each with its bound (see numbers/internal/series.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "numbers/internal/constants.h"
#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {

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

// The 64 bits of a constant held as words of its bits after the binary point, from bit p on
// (bit 1 the first after the point).
inline std::uint64_t BitsFrom(const std::uint64_t* bits, int p) {
  const int index = (p - 1) / 64, offset = (p - 1) % 64;
  const std::uint64_t high = bits[index] << offset;
  return offset == 0 ? high : high | (bits[index + 1] >> (64 - offset));
}

// The 64 bits of 2/pi from bit p on.
inline std::uint64_t TwoOverPiWord(int p) { return BitsFrom(kTwoOverPiBits, p); }

// Reduction of |y| c >= 1/2 by multiples of pi/2 (Payne and Hanek), for a constant whose bits of
// 2c/pi from bit p on wordFrom(p) gives: y = M 2^E with a 40-bit integer M; the bits of 2c/pi
// whose products with y are multiples of 4 (from 2^(2 - E) up) are left out, the next K = N + 2
// words are multiplied by M exactly, and the product holds the quadrant and f with an absolute
// error below 2^(42 - 64K), far below u even for an f of 2^-80.
template <int N, typename WordFrom>
inline Reduced<N> ReduceByWordsOfQuarterTurns(WideReal y, WordFrom wordFrom) {
  constexpr int K = N + 2;
  const std::int32_t E = y.exponent - (kSignificandBits - 1);
  const int first = E - 1 > 1 ? E - 1 : 1;
  std::uint64_t turns[K];
  for (int i = 0; i < K; ++i) turns[i] = wordFrom(first + 64 * i);
  std::uint64_t product[K + 1];
  product[0] = MultiplyWords(std::span(product).template subspan<1>(), turns, y.significand);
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
    NegateWords(product);
    keepBelowUnitBit();
    negative = true;
    r.quadrant = (r.quadrant + 1) & 3;
  }
  r.f = Normalized<N>(negative, 64 * (K + 1) - j0, product);
  r.fAbsoluteErr = PowerOfTwo(42 - 64 * K);
  return r;
}

// |y| >= 1/2 reduced by multiples of pi/2 (c = 1).
template <int N>
inline Reduced<N> ReduceByQuarterTurns(WideReal y) {
  return ReduceByWordsOfQuarterTurns<N>(y, TwoOverPiWord);
}

// sin r and cos r for |r| <= 0.79: r = c + s with c = j/64 from the table and |s| <= 1/128;
// sin s = s (1 - s^2/(2 3) (1 - ...)), cos s = 1 - s^2/(1 2) (1 - ...); then
// sin(c + s) = sin c cos s + cos c sin s, cos(c + s) = cos c cos s - sin c sin s.
//   Errors: 24u, and the error rErr of r at most 1.25 times.
constexpr double kSinCosReducedBound = 1.0 / 128 + kEstimateSlack;  // |s|: half the table step
template <int N>
inline Circular<N> SinCosNear(const MultiReal<N>& r, double rErr) {
  const MultiReal<N> ar = Abs(r);
  const std::int32_t j = NearestInteger(Estimate(ar) * (1 << kSinCosTableStepBits));
  const MultiReal<N> s = Sub(ar, Dyadic<N>(j, kSinCosTableStepBits));
  const MultiReal<N> square = Mul(s, s);
  constexpr int kTerms = TermsBelowUnit<N>(kSinCosReducedBound, 2, 2, true);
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

}  // namespace numbers::internal
