#include "numbers/real48.h"

#include <cstring>

#include "numbers/real48_exact.h"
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

// Every routine below works on the 48-bit image (see numbers/wide_real.h).

bool RealIsNegative(Real48 x) {
  const std::uint64_t image = Real48Image(x);
  return (image & 0xFF) != 0 && (image & kReal48SignBit) != 0;
}

Real48 RealNeg(Real48 x) {
  const std::uint64_t image = Real48Image(x);
  return Real48FromImage((image & 0xFF) == 0 ? 0 : image ^ kReal48SignBit);
}

Real48 RealAbs(Real48 x) {
  const std::uint64_t image = Real48Image(x);
  return Real48FromImage((image & 0xFF) == 0 ? 0 : image & ~kReal48SignBit);
}

bool RealBitsEqual(Real48 a, Real48 b) { return Real48Image(a) == Real48Image(b); }

namespace {

// A signed integer in the order of the values: the exponent byte above the fraction gives the
// magnitude, every zero maps to 0.
std::int64_t OrderKey(Real48 x) {
  const std::uint64_t image = Real48Image(x);
  if ((image & 0xFF) == 0) return 0;
  const auto magnitude =
      static_cast<std::int64_t>(((image & 0xFF) << 39) | ((image >> 8) & (kReal48HiddenBit - 1)));
  return (image & kReal48SignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace

int RealCompare(Real48 a, Real48 b) {
  const std::int64_t ka = OrderKey(a);
  const std::int64_t kb = OrderKey(b);
  return (ka > kb) - (ka < kb);
}

// The exact routines behind the inline basic operations.

std::uint64_t real48_detail::AddOnImages(std::uint64_t x, std::uint64_t y) {
  return Image(AddExactly(x, y));
}
std::uint64_t real48_detail::MultiplyOnImages(std::uint64_t x, std::uint64_t y) {
  return Image(MultiplyExactly(x, y));
}
std::uint64_t real48_detail::DivideOnImages(std::uint64_t x, std::uint64_t y) {
  return Image(DivideExactly(x, y));
}
std::uint64_t real48_detail::RootOnImage(std::uint64_t x) { return Image(RootExactly(x)); }

std::uint64_t real48_detail::OutOfRangeImage(std::uint64_t signBit, std::int32_t biased) {
  return biased < 1 ? 0 : OverflowImage(signBit != 0);
}

Real48 real48_detail::AddWithZero(std::uint64_t x, std::uint64_t y) {
  if (BiasedExponent(x) == 0) return FromImage(BiasedExponent(y) == 0 ? 0 : y);
  return FromImage(x);
}

Real48 real48_detail::DivideWithZero(std::uint64_t divisorImage) {
  if (BiasedExponent(divisorImage) == 0) RaiseArithmeticFault();
  return kRealZero;
}

Real48 real48_detail::RootOfZeroOrNegative(std::uint64_t image) {
  if (BiasedExponent(image) != 0) RaiseArithmeticFault();  // a negative radicand
  return kRealZero;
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
  if (v > __LDBL_MAX__) return Real48FromImage(OverflowImage(negative));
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
