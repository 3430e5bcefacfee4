// Taking the steps of the reduction loops without taking them one by one.
//
// Write RealTwoPi = N * 2^-37 (N = C90FDAA221 hexadecimal, 40 bits) and let y lie in the binade
// [2^E, 2^(E+1)) with E >= 3, so that y = m * 2^s units of 2^-37 with s = E - 2 and m in
// [2^39, 2^40). As long as y - RealTwoPi stays in the same binade, it is rounded to a multiple of
// 2^s: m becomes m - q when N mod 2^s is below half of 2^s (q = N div 2^s), m - q - 1 when above,
// and at the tie the even one of the two. In every case the decrement is the same for every step
// inside the binade once one step has been taken there (after a tie m is even, and it stays so), so
// all steps that stay in the binade are taken by one division. The steps that cross into the next
// binade down are taken one by one: a few per binade, fewer than 400 in all.
//
// Above 2^43 (about 8.8E12) the unit of y is 16 or more: y - RealTwoPi rounds back to y and the
// loops never end. There y is replaced by its exact remainder modulo RealTwoPi, an exact Real48
// in [0, RealTwoPi) computed with integers, which is what the steps would reach if each were exact,
// and the loop goes on from there.
#include "numbers/complex_reduction.h"

#include <algorithm>

#include "numbers/complex.h"
#include "numbers/wide_real.h"

namespace {

constexpr Real48 kStepByStepBelow = MakeReal48(0x91, 0, 0, 0, 0, 0);  // 2^16
constexpr int kTurnUnitExponent = -37;  // RealTwoPi = N * 2^-37

std::uint64_t TurnInUnits() { return UnpackReal48(RealTwoPi).significand; }

Real48 SubtractTurnsOneByOne(Real48 y, Real48 limit) {
  while (y > limit) y = y - RealTwoPi;
  return y;
}

// y modulo RealTwoPi, exactly; y is at least 2^3, so a whole number of units of 2^-37.
Real48 ExactRemainderOfTurns(Real48 y) {
  const WideReal w = UnpackReal48(y);
  const std::uint64_t n = TurnInUnits();
  const int s = w.exponent - (kSignificandBits - 1) - kTurnUnitExponent;  // y = m * 2^s units
  Uint128 power = 1 % n;
  for (int i = 0; i < s; ++i) power = (power * 2) % n;
  const auto remainder = static_cast<std::int64_t>((power * (w.significand % n)) % n);
  return PackReal48(WideScale(UnpackReal48(RealFromInteger(remainder)), kTurnUnitExponent));
}

// y is the result of one step that stayed inside its binade: takes at once every further step
// that stays inside it and that the loop takes while y > limit.
Real48 SkipStepsInsideBinade(Real48 y, Real48 limit) {
  WideReal w = UnpackReal48(y);
  const int s = w.exponent - (kSignificandBits - 1) - kTurnUnitExponent;
  if (s < 1 || s > kSignificandBits) return y;  // small y: nothing to skip; huge y: never here
  const std::uint64_t n = TurnInUnits();
  const std::uint64_t q = n >> s;
  const std::uint64_t rest = n & ((std::uint64_t{1} << s) - 1);
  const std::uint64_t half = std::uint64_t{1} << (s - 1);
  const std::uint64_t decrement = q + (rest > half || (rest == half && (q & 1) != 0) ? 1 : 0);
  // A step from m stays in the binade while m * 2^s - n >= 2^39 * 2^s.
  const std::uint64_t lowestStart =
      (std::uint64_t{1} << (kSignificandBits - 1)) + q + (rest != 0 ? 1 : 0);
  if (w.significand < lowestStart) return y;
  std::uint64_t steps = (w.significand - lowestStart) / decrement + 1;
  const WideReal bound = UnpackReal48(limit);
  if (!WideIsZero(bound) && bound.exponent == w.exponent) {
    // A limit in the same binade is a whole number of units 2^s: steps are taken from m,
    // m - decrement, ... as long as each lies above it.
    if (w.significand <= bound.significand) return y;
    const std::uint64_t above = w.significand - bound.significand;
    steps = std::min(steps, (above - 1) / decrement + 1);
  }
  w.significand -= steps * decrement;
  return PackReal48(w);
}

}  // namespace

Real48 SubtractTurnsByBinade(Real48 y, Real48 limit) {
  while (y > limit) {
    Real48 next = y - RealTwoPi;
    if (RealBitsEqual(next, y)) {
      y = ExactRemainderOfTurns(y);
      continue;
    }
    if (next.bytes[0] == y.bytes[0]) next = SkipStepsInsideBinade(next, limit);
    y = next;
  }
  return y;
}

Real48 SubtractTurnsWhileAbove(Real48 y, Real48 limit) {
  return y < kStepByStepBelow ? SubtractTurnsOneByOne(y, limit) : SubtractTurnsByBinade(y, limit);
}

namespace {

// The loop "while x > limit: x = x - RealTwoPi", then "while x < 0: x = x + RealTwoPi". The second
// loop is the first one on -x with limit 0: rounding to nearest is symmetric in the sign.
Real48 ReduceTurns(Real48 x, Real48 limit) {
  if (x > limit) x = SubtractTurnsWhileAbove(x, limit);
  if (RealIsNegative(x)) x = RealNeg(SubtractTurnsWhileAbove(RealNeg(x), kRealZero));
  return x;
}

}  // namespace

Real48 ReduceCosineArgument(Real48 x) { return ReduceTurns(x, RealTwoPi); }
Real48 ReduceSineArgument(Real48 x) { return ReduceTurns(x, RealPi); }
