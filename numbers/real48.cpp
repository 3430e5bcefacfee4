#include "numbers/real48.h"

#include <cstring>

#include "numbers/wide_real.h"

namespace {
thread_local bool faultRaised = false;
}  // namespace

void ClearArithmeticFault() { faultRaised = false; }
bool ArithmeticFaultRaised() { return faultRaised; }
void RaiseArithmeticFault() { faultRaised = true; }

Real48 LoadReal48(const std::uint8_t* image) {
  Real48 x;
  std::memcpy(x.bytes, image, sizeof x.bytes);
  return x;
}

void StoreReal48(Real48 value, std::uint8_t* image) {
  std::memcpy(image, value.bytes, sizeof value.bytes);
}

bool RealIsZero(Real48 x) { return x.bytes[0] == 0; }
bool RealIsNegative(Real48 x) { return !RealIsZero(x) && (x.bytes[5] & 0x80) != 0; }

Real48 RealNeg(Real48 x) {
  if (RealIsZero(x)) return kRealZero;
  x.bytes[5] ^= 0x80;
  return x;
}

Real48 RealAbs(Real48 x) {
  if (RealIsZero(x)) return kRealZero;
  x.bytes[5] &= 0x7F;
  return x;
}

bool RealBitsEqual(Real48 a, Real48 b) { return std::memcmp(a.bytes, b.bytes, 6) == 0; }

int RealCompare(Real48 a, Real48 b) { return WideCompare(UnpackReal48(a), UnpackReal48(b)); }

Real48 RealAdd(Real48 a, Real48 b) { return PackReal48(WideAdd(UnpackReal48(a), UnpackReal48(b))); }
Real48 RealSub(Real48 a, Real48 b) { return PackReal48(WideSub(UnpackReal48(a), UnpackReal48(b))); }
Real48 RealMul(Real48 a, Real48 b) { return PackReal48(WideMul(UnpackReal48(a), UnpackReal48(b))); }

Real48 RealDiv(Real48 a, Real48 b) {
  if (RealIsZero(b)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  return PackReal48(WideDiv(UnpackReal48(a), UnpackReal48(b)));
}

Real48 RealSqrt(Real48 x) {
  if (RealIsNegative(x)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  return PackReal48(WideSqrt(UnpackReal48(x)));
}

long double RealToLongDouble(Real48 x) {
  const WideReal w = UnpackReal48(x);
  if (WideIsZero(w)) return 0.0L;
  long double v = static_cast<long double>(w.significand);
  v = __builtin_ldexpl(v, w.exponent - (kSignificandBits - 1));
  return w.negative ? -v : v;
}

Real48 RealFromLongDouble(long double v) {
  if (v == 0.0L) return kRealZero;
  if (v != v) {
    RaiseArithmeticFault();  // no Real48 stands for a failed computation
    return kRealZero;
  }
  const bool negative = v < 0;
  if (negative) v = -v;
  if (v > __LDBL_MAX__) {
    RaiseArithmeticFault();
    return negative ? RealNeg(kRealLargest) : kRealLargest;
  }
  int e2 = 0;
  const long double m = __builtin_frexpl(v, &e2);  // v = m * 2^e2, m in [0.5, 1)
  // A long double significand has 64 bits: scaling by 2^64 gives it exactly as an integer.
  const auto sig = static_cast<std::uint64_t>(__builtin_ldexpl(m, 64));
  return PackReal48(RoundWide(negative, e2 - 1, sig));
}

Real48 RealFromInteger(std::int64_t v) {
  if (v == 0) return kRealZero;
  const bool negative = v < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
  const int lead = 63 - __builtin_clzll(magnitude);
  return PackReal48(RoundWide(negative, lead, magnitude << (63 - lead)));
}
