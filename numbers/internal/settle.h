// The rounding test (internal): from an approximation with its bound (numbers/internal/series.h)
// to the correctly rounded 40-bit value, with more words where the bracket does not settle it.
//
// Settle rounds v - err |v| and v + err |v| to 40 bits; where both round alike, that is the
// correctly rounded result. Otherwise the evaluation is repeated with more words (1, 2, 4, then
// 8). The exact results of the functions at non-zero Real48 arguments are transcendental (or, for
// the components of square roots, never halfway between two 40-bit values), so they never lie on
// a rounding boundary and more words always settle them; the few exact results (e^0, ln 1, the
// zero components) and the polar amplitude, which can lie halfway, are decided by the callers.
// A bracket that 8 words still leave open would be rounded as it stands; each such forced
// rounding is counted, and the oracle tests and the fuzzers hold the count at zero.
#pragma once

#include <cstdint>
#include <type_traits>

#include "numbers/internal/multi_real.h"
#include "numbers/internal/series.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {

// The forced roundings since the program started, in every thread.
std::uint64_t ForcedRoundings();
void CountForcedRounding();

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

// Gives in out the 40-bit rounding of a.v, and true where the bracket of a settles it, so that
// out is the rounding of the exact value. a.v must not be zero.
template <int N>
inline bool Settle(const Approx<N>& a, WideReal& out) {
  out = RoundToWide(a.v);
  const int k = -BinaryExponent(a.err);  // err < 2^-k
  if (k <= kSignificandBits + 2) return false;
  if (k >= 64 * N) return false;  // a bound below the last bit: not to be trusted
  if constexpr (N == 1) {
    // The bracket is a.v +- 2^(64 - k) units of its last bit, below half the 2^23 units from a
    // midpoint to the next: it holds a midpoint exactly when its distance to the nearest one, in
    // the 24 bits below the kept 40, is at most that. (At the ends of the binade the midpoints
    // beyond lie farther still.)
    return !NearMidpoint<64 - kSignificandBits>(a.v.w[0], std::uint64_t{1} << (64 - k));
  }
  const WideReal low = RoundToWide(Nudged(a.v, k, false));
  const WideReal high = RoundToWide(Nudged(a.v, k, true));
  return low.exponent == high.exponent && low.significand == high.significand &&
         low.negative == high.negative;
}

// The tag that tells an evaluation how many words to use: evaluate(Words<N>{}).
template <int N>
using Words = std::integral_constant<int, N>;

// The correctly rounded value of the function that evaluate(Words<N>{}) approximates (an
// Approx<N>, not zero), with 1, 2, 4 and then 8 words until one settles.
template <typename Evaluate>
inline WideReal SettledReal(Evaluate evaluate) {
  WideReal out{};
  if (Settle(evaluate(Words<1>{}), out) || Settle(evaluate(Words<2>{}), out) ||
      Settle(evaluate(Words<4>{}), out) || Settle(evaluate(Words<8>{}), out)) {
    return out;
  }
  CountForcedRounding();
  return out;
}

// Both components of a complex function from one evaluation: evaluate(Words<N>{}) gives an
// ApproxPair<N>; a component known to be zero (Part::kZero) is neither evaluated nor settled.
enum class Part { kEvaluated, kZero };
template <int N>
struct ApproxPair {
  Approx<N> re, im;
};

template <int N, typename Evaluate>
inline bool SettlePair(Evaluate& evaluate, Part rePart, Part imPart, WideComplex& out) {
  const ApproxPair<N> pair = evaluate(Words<N>{});
  out = WideComplex{WideZero(), WideZero()};
  const bool reSettled = rePart == Part::kZero || Settle(pair.re, out.re);
  const bool imSettled = imPart == Part::kZero || Settle(pair.im, out.im);
  return reSettled && imSettled;
}

template <typename Evaluate>
inline WideComplex SettledComplex(Part rePart, Part imPart, Evaluate evaluate) {
  WideComplex out{};
  if (SettlePair<1>(evaluate, rePart, imPart, out) ||
      SettlePair<2>(evaluate, rePart, imPart, out) ||
      SettlePair<4>(evaluate, rePart, imPart, out) ||
      SettlePair<8>(evaluate, rePart, imPart, out)) {
    return out;
  }
  CountForcedRounding();
  return out;
}

}  // namespace numbers::internal
