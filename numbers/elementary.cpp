// Exp, Ln, Sin, Cos and ArcTan of a Real48, correctly rounded: each is evaluated with the
// MultiReal words of numbers/multi_functions.h and settled by its rounding test, with more words
// where the test cannot settle it. No long double, no libm function, no host floating-point
// format decides a result.
//
// Exact results are given before any evaluation: e^0 = 1, ln 1 = 0, sin 0 = atan 0 = 0,
// cos 0 = 1. The exponential faults from the smallest Real48 at or above 127 ln 2 on (decided by
// the argument, so e^x of the largest argument below it, about 0.99999999998 x 2^127, is still
// given); below -127 ln 2 it gives the nearest Real48 as long as that is 2^-128 or more, and zero
// once the rounded result would fall below 2^-128 (from about -88.7228 on).
#include "numbers/elementary.h"

#include "numbers/multi_functions.h"
#include "numbers/real48.h"

namespace {

using namespace multi;

// The smallest Real48 at or above 127 ln 2 (88.0296919312095...): 127 ln 2 lies 1.99E-11 above its
// lower neighbour and 9.65E-11 below this value.
constexpr Real48 kExpFaultFrom = MakeReal48(0x87, 0xE3, 0xC7, 0x33, 0x0F, 0x30);

}  // namespace

WideReal ExpOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(Exp(ClampedArgument<N>(x)), force, out);
  });
}

WideReal CoshOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(CoshSinh(ClampedArgument<N>(x)).cosh, force, out);
  });
}

WideReal SinhOf(Real48 x) {
  if (RealIsZero(x)) return WideZero();
  return SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(CoshSinh(ClampedArgument<N>(x)).sinh, force, out);
  });
}

WideReal SinOf(Real48 x) {
  if (RealIsZero(x)) return WideZero();
  return SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(SinCos<N>(UnpackReal48(x)).sin, force, out);
  });
}

WideReal CosOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(SinCos<N>(UnpackReal48(x)).cos, force, out);
  });
}

Real48 RealExp(Real48 x) {
  if (RealCompare(x, kExpFaultFrom) >= 0) {
    RaiseArithmeticFault();
    return kRealLargest;
  }
  return PackReal48(ExpOf(x));
}

Real48 RealLn(Real48 x) {
  if (RealIsZero(x) || RealIsNegative(x)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  if (RealBitsEqual(x, kRealOne)) return kRealZero;
  return PackReal48(SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    return Settle(Ln(FromReal48<N>(x), 0.0), force, out);
  }));
}

Real48 RealSin(Real48 x) { return PackReal48(SinOf(x)); }

Real48 RealCos(Real48 x) { return PackReal48(CosOf(x)); }

Real48 RealArcTan(Real48 x) {
  if (RealIsZero(x)) return kRealZero;
  return PackReal48(SettleWithMoreWords<WideReal>([&](auto words, bool force, WideReal& out) {
    constexpr int N = decltype(words)::value;
    Approx<N> a = ArcTan(Abs(FromReal48<N>(x)), 0.0);
    a.v.negative = RealIsNegative(x);
    return Settle(a, force, out);
  }));
}
