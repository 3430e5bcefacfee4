// Exp, Ln, Sin, Cos and ArcTan of a Real48, correctly rounded: each is evaluated with the
// MultiReal words of its family in numbers/internal/ and settled by the rounding test of
// numbers/internal/settle.h, with more words where the test cannot settle it. No long double, no
// libm function, no host floating-point format decides a result.
//
// Exact results are given before any evaluation: e^0 = 1, ln 1 = 0, sin 0 = atan 0 = 0,
// cos 0 = 1. The exponential faults from the smallest Real48 at or above 127 ln 2 on (decided by
// the argument, so e^x of the largest argument below it, about 0.99999999998 x 2^127, is still
// given); below -127 ln 2 it gives the nearest Real48 as long as that is 2^-128 or more, and zero
// once the rounded result would fall below 2^-128 (from about -88.7228 on).
#include "numbers/elementary.h"

#include "numbers/internal/atan.h"
#include "numbers/internal/circular.h"
#include "numbers/internal/exp.h"
#include "numbers/internal/log.h"
#include "numbers/internal/real_functions.h"
#include "numbers/internal/settle.h"

namespace numbers::internal {
namespace {

// The smallest Real48 at or above 127 ln 2 (88.0296919312095...): 127 ln 2 lies 1.99E-11 above its
// lower neighbour and 9.65E-11 below this value.
constexpr Real48 kExpFaultFrom = MakeReal48(0x87, 0xE3, 0xC7, 0x33, 0x0F, 0x30);

}  // namespace

WideReal ExpOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettledReal([&]<int N>(Words<N>) { return Exp(ClampedArgument<N>(x)); });
}

WideReal CoshOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettledReal([&]<int N>(Words<N>) { return CoshSinh(ClampedArgument<N>(x)).cosh; });
}

WideReal SinhOf(Real48 x) {
  if (RealIsZero(x)) return WideZero();
  return SettledReal([&]<int N>(Words<N>) { return CoshSinh(ClampedArgument<N>(x)).sinh; });
}

WideReal SinOf(Real48 x) {
  if (RealIsZero(x)) return WideZero();
  return SettledReal([&]<int N>(Words<N>) { return SinCos<N>(UnpackReal48(x)).sin; });
}

WideReal CosOf(Real48 x) {
  if (RealIsZero(x)) return UnpackReal48(kRealOne);
  return SettledReal([&]<int N>(Words<N>) { return SinCos<N>(UnpackReal48(x)).cos; });
}

}  // namespace numbers::internal

Real48 RealExp(Real48 x) {
  using namespace numbers::internal;
  if (RealCompare(x, kExpFaultFrom) >= 0) {
    RaiseArithmeticFault();
    return kRealLargest;
  }
  return PackReal48(ExpOf(x));
}

Real48 RealLn(Real48 x) {
  using namespace numbers::internal;
  if (RealIsZero(x) || RealIsNegative(x)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  if (RealBitsEqual(x, kRealOne)) return kRealZero;
  return PackReal48(SettledReal([&]<int N>(Words<N>) { return Ln(FromReal48<N>(x), 0.0); }));
}

Real48 RealSin(Real48 x) { return PackReal48(numbers::internal::SinOf(x)); }

Real48 RealCos(Real48 x) { return PackReal48(numbers::internal::CosOf(x)); }

Real48 RealArcTan(Real48 x) {
  using namespace numbers::internal;
  if (RealIsZero(x)) return kRealZero;
  return PackReal48(SettledReal([&]<int N>(Words<N>) {
    Approx<N> a = ArcTan(Abs(FromReal48<N>(x)), 0.0);
    a.v.negative = RealIsNegative(x);
    return a;
  }));
}
