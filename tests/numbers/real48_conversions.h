// Conversions between Real48 and the host's numbers, for the tests, the benchmarks and the fuzz
// targets (the programs need none). RealToLongDouble is exact wherever long double has at least
// 40 bits of significand; RealFromLongDouble rounds to nearest and follows the range rules of
// numbers/real48.h (an infinity is an overflow, a NaN a fault giving zero); RealFromInteger is
// exact for |v| < 2^40.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numbers/internal/wide_real.h"
#include "numbers/real48.h"

inline long double RealToLongDouble(Real48 x) {
  using namespace numbers::internal;
  const WideReal w = UnpackReal48(x);
  if (WideIsZero(w)) return 0.0L;
  const long double v =
      std::ldexp(static_cast<long double>(w.significand), w.exponent - (kSignificandBits - 1));
  return w.negative ? -v : v;
}

inline Real48 RealFromLongDouble(long double v) {
  using namespace numbers::internal;
  if (v == 0.0L) return kRealZero;
  if (v != v) {
    RaiseArithmeticFault();  // no Real48 stands for a failed computation
    return kRealZero;
  }
  const bool negative = v < 0;
  if (negative) v = -v;
  if (v > std::numeric_limits<long double>::max()) {
    return FromImage(OverflowImage(negative));
  }
  int e2 = 0;
  const long double m = std::frexp(v, &e2);  // v = m * 2^e2, m in [0.5, 1)
  // Its top 64 bits, the rest jammed into the lowest (long double may have more than 64).
  const long double scaled = std::ldexp(m, 64);
  std::uint64_t sig = static_cast<std::uint64_t>(scaled);
  if (static_cast<long double>(sig) != scaled) sig |= 1;
  return PackReal48(RoundWide(negative, e2 - 1, sig));
}

inline Real48 RealFromInteger(std::int64_t v) {
  using namespace numbers::internal;
  if (v == 0) return kRealZero;
  const bool negative = v < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
  const int lead = 63 - std::countl_zero(magnitude);
  return PackReal48(RoundWide(negative, lead, magnitude << (63 - lead)));
}
