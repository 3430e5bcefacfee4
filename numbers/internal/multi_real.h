// MultiReal<N>: a binary floating-point number with a significand of N 64-bit words and an
// unbounded exponent, for the elementary functions of numbers/ (internal). Integer arithmetic
// only: no result depends on the host's floating-point formats, its libm or its byte order.
//
// Value: (-1)^negative * 0.w[0] w[1] ... w[N-1] (binary) * 2^exponent, w[0] the most significant
// word. A normalized non-zero value has the top bit of w[0] set, so its significand lies in
// [1/2, 1); zero has every word 0 (sign and exponent then mean nothing).
//
// Every operation truncates its exact result (rounds toward zero) to N words. The error of each
// is stated against the unit u = 2^(1 - 64N), a bound on the relative size of the last bit:
//   Mul, MulSmall, DivSmall, Add, Sub: at most u relative to the exact result of the operands;
//   Div, Sqrt: at most 6u (Newton's iteration from a double-precision seed).
// A double serves only as the seed of Div and Sqrt, whose iterations remove its error whatever
// the hardware did in its last bits.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "numbers/internal/words.h"

namespace numbers::internal {

static_assert(std::numeric_limits<double>::is_iec559, "seeds and estimates are IEEE doubles");

template <int N>
struct MultiReal {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t w[N] = {};
};

// 2^k as a double, exactly, for the bounds (|k| within the double's range of normal numbers).
constexpr double PowerOfTwo(int k) {
  double v = 1;
  for (; k > 0; --k) v *= 2;
  for (; k < 0; ++k) v /= 2;
  return v;
}

// u = 2^(1 - 64N) as a double (see above).
template <int N>
constexpr double Unit() {
  return PowerOfTwo(1 - 64 * N);
}

template <int N>
inline bool IsZero(const MultiReal<N>& x) {
  return x.w[0] == 0;
}

// ---- Words ------------------------------------------------------------------------------------

// Builds a normalized MultiReal from M >= 1 words whose value is 0.w * 2^exponent, truncating
// to N words.
template <int N, int M>
inline MultiReal<N> Normalized(bool negative, std::int32_t exponent, const std::uint64_t (&w)[M]) {
  const int zeros = CountLeadingZeroBits(w);
  MultiReal<N> r;
  if (zeros == 64 * M) return r;
  r.negative = negative;
  r.exponent = exponent - zeros;
  ShiftLeftWords(r.w, w, zeros);
  return r;
}

// ---- Construction -----------------------------------------------------------------------------

// significand * 2^(exponent - 64), significand not zero.
template <int N>
inline MultiReal<N> FromWord(bool negative, std::int32_t exponent, std::uint64_t significand) {
  const int zeros = std::countl_zero(significand);
  MultiReal<N> r;
  r.negative = negative;
  r.exponent = exponent - zeros;
  r.w[0] = significand << zeros;
  return r;
}

template <int N>
inline MultiReal<N> FromInteger(std::int64_t v) {
  if (v == 0) return MultiReal<N>{};
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : v;
  return FromWord<N>(v < 0, 64, magnitude);
}

// A stored constant of kConstantWords words, truncated to N (N <= kConstantWords).
constexpr int kConstantWords = 10;
struct Constant {
  std::int32_t exponent;
  std::uint64_t w[kConstantWords];
};
template <int N>
inline MultiReal<N> FromConstant(const Constant& c, bool negative = false) {
  static_assert(N <= kConstantWords);
  MultiReal<N> r;
  if (c.w[0] == 0) return r;
  r.negative = negative;
  r.exponent = c.exponent;
  for (int i = 0; i < N; ++i) r.w[i] = c.w[i];
  return r;
}

template <int M, int N>
inline MultiReal<M> Resized(const MultiReal<N>& x) {
  MultiReal<M> r;
  r.negative = x.negative;
  r.exponent = x.exponent;
  for (int i = 0; i < M; ++i) r.w[i] = i < N ? x.w[i] : 0;
  return r;
}

template <int N>
inline MultiReal<N> Neg(MultiReal<N> x) {
  x.negative = !x.negative;
  return x;
}
template <int N>
inline MultiReal<N> Abs(MultiReal<N> x) {
  x.negative = false;
  return x;
}
// x * 2^k, exact.
template <int N>
inline MultiReal<N> Scale(MultiReal<N> x, std::int32_t k) {
  if (!IsZero(x)) x.exponent += k;
  return x;
}

// A double near x (its top 53 bits), for seeds and estimates only; 0 when x is zero. Built from
// the bits of an IEEE double, without a library call; exponents beyond the double range give 0
// or the largest double, which no caller needs.
template <int N>
inline double Estimate(const MultiReal<N>& x) {
  if (IsZero(x)) return 0;
  const std::int32_t biased = x.exponent - 1 + 1023;  // 0.1f * 2^e = 1.f * 2^(e - 1)
  if (biased <= 0) return 0;
  const std::uint64_t field = biased >= 2047 ? 2046 : static_cast<std::uint64_t>(biased);
  const std::uint64_t fraction = (x.w[0] << 1) >> 12;
  return std::bit_cast<double>((x.negative ? std::uint64_t{1} << 63 : 0) | (field << 52) |
                               fraction);
}

// The exponent e of a positive normal double v, 2^(e-1) <= v < 2^e.
inline int BinaryExponent(double v) {
  return static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) - 1022;
}

// ---- Comparison -------------------------------------------------------------------------------

template <int N>
inline int CompareMagnitudes(const MultiReal<N>& a, const MultiReal<N>& b) {
  if (IsZero(a) || IsZero(b)) return IsZero(a) ? (IsZero(b) ? 0 : -1) : 1;
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  return CompareWords(a.w, b.w);
}

template <int N>
inline int Compare(const MultiReal<N>& a, const MultiReal<N>& b) {
  const bool aNegative = !IsZero(a) && a.negative, bNegative = !IsZero(b) && b.negative;
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  const int m = CompareMagnitudes(a, b);
  return aNegative ? -m : m;
}

// ---- Arithmetic -------------------------------------------------------------------------------

// The sum of one-word values, big the larger in magnitude, small aligned by shift (0 to 128)
// in a second, guard word: the words of Add below, written out for the hot case of one word
// (through the general carry and borrow of numbers/internal/words.h it takes an eighth more).
inline MultiReal<1> AddOneWord(const MultiReal<1>& big, const MultiReal<1>& small, int shift) {
  const std::uint64_t s = small.w[0];
  const std::uint64_t yHigh = shift == 0 ? s : (shift < 64 ? s >> shift : 0);
  const std::uint64_t yLow =
      shift == 0 ? 0 : (shift < 64 ? s << (64 - shift) : (shift < 128 ? s >> (shift - 64) : 0));
  MultiReal<1> r;
  r.negative = big.negative;
  r.exponent = big.exponent;
  if (big.negative == small.negative) {
    const std::uint64_t high = big.w[0] + yHigh;
    if (high < yHigh) {  // a carry out of the word
      r.w[0] = (high >> 1) | (std::uint64_t{1} << 63);
      r.exponent += 1;
    } else {
      r.w[0] = high;
    }
    return r;
  }
  const std::uint64_t low = 0 - yLow;
  const std::uint64_t high = big.w[0] - yHigh - (yLow != 0 ? 1 : 0);
  if (high != 0) {
    const int zeros = std::countl_zero(high);
    r.w[0] = zeros == 0 ? high : (high << zeros) | (low >> (64 - zeros));
    r.exponent -= zeros;
  } else if (low != 0) {
    const int zeros = std::countl_zero(low);
    r.w[0] = low << zeros;
    r.exponent -= 64 + zeros;
  } else {
    r = MultiReal<1>{};
  }
  return r;
}

// a + b. The smaller operand is aligned in N + 1 words: with one guard word a difference loses
// nothing it needs (an alignment of two bits or more leaves at least half the larger operand).
template <int N>
inline MultiReal<N> Add(const MultiReal<N>& a, const MultiReal<N>& b) {
  if (IsZero(b)) return a;
  if (IsZero(a)) return b;
  const bool aLarger = CompareMagnitudes(a, b) >= 0;
  const MultiReal<N>& big = aLarger ? a : b;
  const MultiReal<N>& small = aLarger ? b : a;
  const std::int64_t shift = static_cast<std::int64_t>(big.exponent) - small.exponent;
  if (shift > 64 * (N + 1)) return big;  // small lies below the guard word
  if constexpr (N == 1) return AddOneWord(big, small, static_cast<int>(shift));
  std::uint64_t x[N + 2];  // a carry word, N words, a guard word
  std::uint64_t y[N + 1];  // small aligned: N words and the guard word
  x[0] = 0;
  for (int i = 0; i < N; ++i) x[i + 1] = big.w[i];
  x[N + 1] = 0;
  ShiftRightWords(y, small.w, shift);
  const std::span<std::uint64_t> kept = std::span(x).template subspan<1>();
  if (big.negative == small.negative) {
    x[0] = AddWords(kept, y);
  } else {
    SubtractWords(kept, y);
  }
  return Normalized<N>(big.negative, big.exponent + 64, x);
}

template <int N>
inline MultiReal<N> Sub(const MultiReal<N>& a, const MultiReal<N>& b) {
  return Add(a, Neg(b));
}

template <int N>
inline MultiReal<N> Mul(const MultiReal<N>& a, const MultiReal<N>& b) {
  if (IsZero(a) || IsZero(b)) return MultiReal<N>{};
  if constexpr (N ==
                1) {  // the hot case: the product of two words in [2^63, 2^64) has 127 or 128 bits
    const Words2 m = MulWords(a.w[0], b.w[0]);
    const bool full = (m.high >> 63) != 0;
    MultiReal<1> r;
    r.negative = a.negative != b.negative;
    r.exponent = a.exponent + b.exponent - (full ? 0 : 1);
    r.w[0] = full ? m.high : (m.high << 1) | (m.low >> 63);
    return r;
  }
  std::uint64_t p[2 * N] = {};
  for (int i = N - 1; i >= 0; --i) {
    p[i] = MulAddWords(std::span(p).subspan(i + 1, N), b.w, a.w[i]);  // no row before reached p[i]
  }
  return Normalized<N>(a.negative != b.negative, a.exponent + b.exponent, p);
}

// a * m for a small positive integer m.
template <int N>
inline MultiReal<N> MulSmall(const MultiReal<N>& a, std::uint32_t m) {
  if (IsZero(a) || m == 0) return MultiReal<N>{};
  if constexpr (N == 1) {  // the product has at most 32 bits beyond the word
    const Words2 p = MulWords(a.w[0], m);
    if (p.high == 0) return a;  // m = 1
    const int zeros = std::countl_zero(p.high);
    MultiReal<1> r;
    r.negative = a.negative;
    r.exponent = a.exponent + 64 - zeros;
    r.w[0] = (p.high << zeros) | (p.low >> (64 - zeros));
    return r;
  }
  std::uint64_t p[N + 1];
  p[0] = MultiplyWords(std::span(p).template subspan<1>(), a.w, m);
  return Normalized<N>(a.negative, a.exponent + 64, p);
}

// a / m for a positive integer m below 2^32: one more word of quotient than kept, so that the
// normalization shift (at most 32 bits) brings in true quotient bits.
template <int N>
inline MultiReal<N> DivSmall(const MultiReal<N>& a, std::uint32_t m) {
  if (IsZero(a)) return a;
  std::uint64_t q[N + 1];
  DivideWordsBySmall(q, a.w, m);
  return Normalized<N>(a.negative, a.exponent, q);
}

// The MultiReal of a normal double (exact: 53 bits fit in one word), from its IEEE bits.
template <int N>
inline MultiReal<N> FromDouble(double v) {
  if (v == 0) return MultiReal<N>{};
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  return FromWord<N>((bits >> 63) != 0, biased - 1022, (fraction | (std::uint64_t{1} << 52)) << 11);
}

// The number of Newton steps that take a seed good to 50 bits below 2^-(64N).
template <int N>
constexpr int NewtonSteps() {
  int steps = 0;
  for (int bits = 50; bits < 64 * N + 4; bits *= 2) ++steps;
  return steps;
}

// 1 / b for one word w (b = w 2^(e - 64), w in [2^63, 2^64)): the seed y, about 2^127 / w, from
// the double reciprocal of w's top 53 bits (within 2^-52), then one Newton step in integers:
// e = 2^127 - w y is below 2^77 in magnitude, and y + y e / 2^127 errs by about 2^-104 before its
// truncation to a word, 2 units of its last bit at most.
inline MultiReal<1> ReciprocalOfOneWord(const MultiReal<1>& b) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  const std::uint64_t w = b.w[0];
  MultiReal<1> r;
  r.negative = b.negative;
  if (w == kTop) {  // a power of two
    r.w[0] = kTop;
    r.exponent = 2 - b.exponent;
    return r;
  }
  const double seed = 0x1p127 / static_cast<double>(w);
  std::uint64_t y = seed >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(seed);
  // e = 2^127 - w y as a signed 128-bit number (high word signed), and its magnitude.
  const Words2 p = MulWords(w, y);
  std::uint64_t borrow = 0;
  std::uint64_t eLow = SubtractWithBorrow(0, p.low, borrow);
  std::uint64_t eHigh = SubtractWithBorrow(kTop, p.high, borrow);
  const bool negative = (eHigh >> 63) != 0;
  if (negative) {
    borrow = 0;
    eLow = SubtractWithBorrow(0, eLow, borrow);
    eHigh = SubtractWithBorrow(0, eHigh, borrow);
  }
  // y |e| / 2^127 = y eHigh / 2^63 + y eLow / 2^127 (eHigh below 2^14).
  const Words2 high = MulWords(y, eHigh);
  const Words2 low = MulWords(y, eLow);
  const std::uint64_t correction = ((high.high << 1) | (high.low >> 63)) + (low.high >> 63);
  if (negative) {
    y -= correction;
  } else {
    y = y + correction < y ? ~std::uint64_t{0} : y + correction;
  }
  r.w[0] = y < kTop ? kTop : y;
  r.exponent = 1 - b.exponent;
  return r;
}

// 1 / b, b not zero: y <- y + y (1 - b y).
template <int N>
inline MultiReal<N> Reciprocal(const MultiReal<N>& b) {
  if constexpr (N == 1) return ReciprocalOfOneWord(b);
  MultiReal<N> unscaled = b;  // b * 2^-e in [1/2, 1)
  unscaled.exponent = 0;
  unscaled.negative = false;
  const MultiReal<N> one = FromInteger<N>(1);
  MultiReal<N> y = FromDouble<N>(1.0 / Estimate(unscaled));
  for (int i = 0; i < NewtonSteps<N>(); ++i) {
    y = Add(y, Mul(y, Sub(one, Mul(unscaled, y))));
  }
  y.negative = b.negative;
  return Scale(y, -b.exponent);
}

template <int N>
inline MultiReal<N> Div(const MultiReal<N>& a, const MultiReal<N>& b) {
  return Mul(a, Reciprocal(b));
}

// sqrt(a), a >= 0: y approaches 1/sqrt(a) by y <- y + y (1 - a y^2) / 2; the root is a y.
template <int N>
inline MultiReal<N> Sqrt(const MultiReal<N>& a) {
  if (IsZero(a)) return a;
  MultiReal<N> unscaled = a;  // a * 2^-e with e even, in [1/4, 1)
  const std::int32_t even = a.exponent & ~std::int32_t{1};
  unscaled.exponent = a.exponent - even;
  const MultiReal<N> one = FromInteger<N>(1);
  MultiReal<N> y = FromDouble<N>(1.0 / std::sqrt(Estimate(unscaled)));
  for (int i = 0; i < NewtonSteps<N>(); ++i) {
    const MultiReal<N> e = Sub(one, Mul(unscaled, Mul(y, y)));
    y = Add(y, Scale(Mul(y, e), -1));
  }
  return Scale(Mul(unscaled, y), even / 2);
}

}  // namespace numbers::internal
