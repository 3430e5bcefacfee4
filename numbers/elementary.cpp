// Exp, Ln, Sin, Cos and ArcTan of a Real48.
//
// Every Real48 (and every WideReal the complex routines form) is exact as a long double, whose
// significand has 64 bits. The function is evaluated once by the long double library and rounded
// once to 40 bits. The library's error is a fraction of a unit of the 64-bit last place, so the
// Real48 result is within one unit of its last bit always and correctly rounded unless the exact
// value lies within a few 2^-64 of a point halfway between two Real48 values (about one argument in
// several million). The long double sine and cosine reduce every argument exactly, however large.
//
// The exponential:
//   - faults from the smallest Real48 at or above 127 ln 2 on (decided by the argument, so e^x of
//     the largest argument below it, about 0.99999999998 x 2^127, is still given);
//   - below -127 ln 2 the exact result lies under 2^-127; it is given as the nearest Real48 (full
//     40 bits, the smallest exponent has no loss of precision) as long as that rounds to 2^-128 or
//     more, and as zero once the rounded result would fall below 2^-128 (from about -88.7228 on).
#include <cmath>

#include "numbers/elementary_wide.h"
#include "numbers/real48.h"

namespace {

// The smallest Real48 at or above 127 ln 2 (88.0296919312095...): 127 ln 2 lies 1.99E-11 above its
// lower neighbour and 9.65E-11 below this value.
constexpr Real48 kExpFaultFrom = MakeReal48(0x87, 0xE3, 0xC7, 0x33, 0x0F, 0x30);

// Exact for every exponent the routines of numbers/ can form (a few hundred at most).
long double WideToLongDouble(WideReal x) {
  if (WideIsZero(x)) return 0.0L;
  const long double magnitude =
      std::ldexp(static_cast<long double>(x.significand), x.exponent - (kSignificandBits - 1));
  return x.negative ? -magnitude : magnitude;
}

}  // namespace

Real48 WideLn(WideReal x) {
  if (WideIsZero(x) || x.negative) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  return RealFromLongDouble(std::log(WideToLongDouble(x)));
}

Real48 WideArcTan(WideReal x) { return RealFromLongDouble(std::atan(WideToLongDouble(x))); }

Real48 RealExp(Real48 x) {
  if (RealCompare(x, kExpFaultFrom) >= 0) {
    RaiseArithmeticFault();
    return kRealLargest;
  }
  return RealFromLongDouble(std::exp(RealToLongDouble(x)));
}

Real48 RealLn(Real48 x) { return WideLn(UnpackReal48(x)); }

Real48 RealSin(Real48 x) { return RealFromLongDouble(std::sin(RealToLongDouble(x))); }

Real48 RealCos(Real48 x) { return RealFromLongDouble(std::cos(RealToLongDouble(x))); }

Real48 RealArcTan(Real48 x) { return WideArcTan(UnpackReal48(x)); }
