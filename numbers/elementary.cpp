// Exp, Ln, Sin, Cos and ArcTan of a Real48, and of a WideReal for the complex routines (see
// numbers/elementary_wide.h): each public function is its wide form brought into the range.
//
// Every Real48 (and every WideReal the complex routines form) is exact as a long double, whose
// significand has 64 bits. The function is evaluated once in long double and rounded once to 40
// bits. The error before that rounding is a few units of the 64-bit last place, so the Real48
// result is within one unit of its last bit always and correctly rounded unless the exact value
// lies within a few 2^-64 of a point halfway between two Real48 values (about one argument in
// several million).
//
// The sine and cosine reduce arguments below 2^20 themselves: x - k pi/2 with pi/2 in three parts
// (Cody and Waite), of which the first two products with k and the first difference are exact, so
// the reduced argument keeps about 60 correct bits even next to a multiple of pi/2; the library
// then works on [-pi/4, pi/4], its fast path. Larger arguments go to the library whole, which
// reduces every argument exactly, however large.
//
// The exponential:
//   - faults from the smallest Real48 at or above 127 ln 2 on (decided by the argument, so e^x of
//     the largest argument below it, about 0.99999999998 x 2^127, is still given);
//   - below -127 ln 2 the exact result lies under 2^-127; it is given as the nearest Real48 (full
//     40 bits, the smallest exponent has no loss of precision) as long as that rounds to 2^-128 or
//     more, and as zero once the rounded result would fall below 2^-128 (from about -88.7228 on);
//   - its wide form never faults and keeps the exponent of e^x, up to |x| = 8192.
#include <cmath>
#include <cstring>
#include <limits>

#include "numbers/elementary_wide.h"
#include "numbers/real48.h"

namespace {

// The x87 extended format: a 64-bit significand with its leading bit, then 15 exponent bits
// (bias 16383) and the sign. Where long double has another form, the portable conversions serve.
constexpr bool kX87LongDouble =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::radix == 2;
constexpr int kX87Bias = 16383;

// The smallest Real48 at or above 127 ln 2 (88.0296919312095...): 127 ln 2 lies 1.99E-11 above its
// lower neighbour and 9.65E-11 below this value.
constexpr Real48 kExpFaultFrom = MakeReal48(0x87, 0xE3, 0xC7, 0x33, 0x0F, 0x30);

// Exact for every exponent the routines of numbers/ can form (a few hundred at most).
long double WideToLongDouble(WideReal x) {
  if (WideIsZero(x)) return 0.0L;
  if constexpr (kX87LongDouble) {
    const std::uint64_t significand = x.significand << (64 - kSignificandBits);
    const auto signAndExponent =
        static_cast<std::uint16_t>((x.exponent + kX87Bias) | (x.negative ? 0x8000 : 0));
    long double v = 0;
    std::memcpy(&v, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return v;
  }
  const long double magnitude =
      std::ldexp(static_cast<long double>(x.significand), x.exponent - (kSignificandBits - 1));
  return x.negative ? -magnitude : magnitude;
}

// The one rounding of a result to 40 bits, its exponent left unbounded; PackReal48 of it is what
// RealFromLongDouble gives, without its library calls.
WideReal RoundLongDouble(long double v) {
  if constexpr (kX87LongDouble) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&v) + sizeof significand,
                sizeof signAndExponent);
    const int exponent = signAndExponent & 0x7FFF;
    // Zero and the long double subnormals lie far below the Real48 range; the functions here
    // give no infinity and no NaN.
    if (exponent == 0 || significand == 0) return WideZero();
    return RoundWide((signAndExponent & 0x8000) != 0, exponent - kX87Bias, significand);
  }
  if (v == 0) return WideZero();
  int exponent = 0;
  const long double scaled = std::ldexp(std::frexp(std::fabs(v), &exponent), 64);  // below 2^64
  std::uint64_t significand = static_cast<std::uint64_t>(scaled);
  if (static_cast<long double>(significand) != scaled) significand |= 1;  // the jammed tail
  return RoundWide(v < 0, exponent - 1, significand);
}

// x = k pi/2 + r, |r| about pi/4 at most, for |x| below 2^20: the three parts of pi/2 have 40,
// 40 and 64 bits, so k C1 and k C2 are exact (k has at most 20 bits) and so is x - k C1 (a
// multiple of the unit of C1 or of x, below 1 in magnitude).
constexpr long double kReduceBelow = 0x1p20L;
constexpr long double kTwoOverPi = 0xa.2f9836e4e44152ap-4L;
constexpr long double kHalfPi1 = 0x1.921fb54442p+0L;
constexpr long double kHalfPi2 = 0xd.18469898dp-44L;
constexpr long double kHalfPi3 = -0x3.ae8fe47c65dadfb8p-84L;

struct Quadrant {
  int k;  // modulo 4
  long double r;
};

// Adding and taking away 1.5 x 2^63 rounds a long double of magnitude below 2^62 to a whole number
// (to nearest), without the library's rounding functions and their cost.
constexpr long double kRoundingShift = 0x1.8p63L;

Quadrant ReduceByHalfPi(long double x) {
  const long double k = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
  const long double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  return Quadrant{static_cast<int>(static_cast<std::int64_t>(k) & 3), r};
}

long double SinOf(long double x) {
  if (!(std::fabs(x) < kReduceBelow)) return std::sin(x);
  const Quadrant q = ReduceByHalfPi(x);
  switch (q.k) {
    case 0: return std::sin(q.r);
    case 1: return std::cos(q.r);
    case 2: return -std::sin(q.r);
    default: return -std::cos(q.r);
  }
}

long double CosOf(long double x) {
  if (!(std::fabs(x) < kReduceBelow)) return std::cos(x);
  const Quadrant q = ReduceByHalfPi(x);
  switch (q.k) {
    case 0: return std::cos(q.r);
    case 1: return -std::sin(q.r);
    case 2: return -std::cos(q.r);
    default: return std::sin(q.r);
  }
}

}  // namespace

WideReal WideLn(WideReal x) {
  if (WideIsZero(x) || x.negative) {
    RaiseArithmeticFault();
    return WideZero();
  }
  return RoundLongDouble(std::log(WideToLongDouble(x)));
}

WideReal WideArcTan(WideReal x) { return RoundLongDouble(std::atan(WideToLongDouble(x))); }

WideReal WideSin(WideReal x) { return RoundLongDouble(SinOf(WideToLongDouble(x))); }

WideReal WideCos(WideReal x) { return RoundLongDouble(CosOf(WideToLongDouble(x))); }

// From |x| = 8192 = 2^13 on, e^x (beyond 2^11818 or below 2^-11818) is stood in for by
// 2^(+-2^20), well inside the long double range below it and far inside int32 exponents above it.
constexpr std::int32_t kWideExpFromExponent = 13;
constexpr std::int32_t kWideExpStandInExponent = std::int32_t{1} << 20;

WideReal WideExp(WideReal x) {
  if (WideIsZero(x) || x.exponent < kWideExpFromExponent) {
    return RoundLongDouble(std::exp(WideToLongDouble(x)));
  }
  return WideReal{false, x.negative ? -kWideExpStandInExponent : kWideExpStandInExponent,
                  kReal48HiddenBit};
}

Real48 RealExp(Real48 x) {
  if (RealCompare(x, kExpFaultFrom) >= 0) {
    RaiseArithmeticFault();
    return kRealLargest;
  }
  return PackReal48(WideExp(UnpackReal48(x)));
}

Real48 RealLn(Real48 x) { return PackReal48(WideLn(UnpackReal48(x))); }

Real48 RealSin(Real48 x) { return PackReal48(WideSin(UnpackReal48(x))); }

Real48 RealCos(Real48 x) { return PackReal48(WideCos(UnpackReal48(x))); }

Real48 RealArcTan(Real48 x) { return PackReal48(WideArcTan(UnpackReal48(x))); }
