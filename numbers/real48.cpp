#include "numbers/real48.h"

#include <cstring>

#include "numbers/internal/exact.h"
#include "numbers/internal/image.h"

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

// Every routine below works on the 48-bit image (see numbers/internal/image.h).

bool RealIsNegative(Real48 x) {
  using namespace numbers::internal;
  const std::uint64_t image = Image(x);
  return BiasedExponent(image) != 0 && SignBit(image) != 0;
}

Real48 RealNeg(Real48 x) {
  using namespace numbers::internal;
  return FromImage(Negated(Image(x)));
}

Real48 RealAbs(Real48 x) {
  using namespace numbers::internal;
  const std::uint64_t image = Image(x);
  return FromImage(BiasedExponent(image) == 0 ? 0 : image & ~kSignBit);
}

bool RealBitsEqual(Real48 a, Real48 b) {
  return numbers::internal::Image(a) == numbers::internal::Image(b);
}

namespace numbers::internal {
namespace {

// A signed integer in the order of the values: the exponent byte above the fraction gives the
// magnitude, every zero maps to 0.
std::int64_t OrderKey(Real48 x) {
  const std::uint64_t image = Image(x);
  if (BiasedExponent(image) == 0) return 0;
  const auto magnitude = static_cast<std::int64_t>((std::uint64_t{BiasedExponent(image)} << 39) |
                                                   ((image >> 8) & kFractionMask));
  return SignBit(image) != 0 ? -magnitude : magnitude;
}

}  // namespace
}  // namespace numbers::internal

int RealCompare(Real48 a, Real48 b) {
  const std::int64_t ka = numbers::internal::OrderKey(a);
  const std::int64_t kb = numbers::internal::OrderKey(b);
  return (ka > kb) - (ka < kb);
}

// ---- The exact routines behind the fast path -------------------------------------------------

namespace numbers::internal {
namespace {

// Rounds sig * 2^(biased - kExponentBias - 63) (sig not zero, lowest bit jammed) into an image.
std::uint64_t RoundAndPack(std::uint64_t signBit, std::int32_t biased, std::uint64_t sig) {
  const std::uint64_t kept = RoundSignificand(biased, sig);
  return PackImage(signBit, biased, kept);
}

// The operations with a zero operand.

std::uint64_t AddWithZero(std::uint64_t x, std::uint64_t y) {
  if (BiasedExponent(x) == 0) return BiasedExponent(y) == 0 ? 0 : y;
  return x;
}

std::uint64_t DivideWithZero(std::uint64_t divisorImage) {
  if (BiasedExponent(divisorImage) == 0) RaiseArithmeticFault();
  return 0;
}

std::uint64_t RootOfZeroOrNegative(std::uint64_t image) {
  if (BiasedExponent(image) != 0) RaiseArithmeticFault();  // a negative radicand
  return 0;
}

}  // namespace

std::uint64_t OverflowImage(bool negative) {
  RaiseArithmeticFault();
  return Image(kRealLargest) | (negative ? kSignBit : 0);
}

std::uint64_t OutOfRangeImage(std::uint64_t signBit, std::int32_t biased) {
  return biased < 1 ? 0 : OverflowImage(signBit != 0);
}

std::uint64_t AddOnImages(std::uint64_t x, std::uint64_t y) {
  const std::uint32_t ex = BiasedExponent(x);
  const std::uint32_t ey = BiasedExponent(y);
  if (ex == 0 || ey == 0) [[unlikely]]
    return AddWithZero(x, y);
  // The operand of the larger exponent is taken as the big one, exchanged by masks. Both
  // significands go
  // to bit 61, the small one shifted right to the big one's exponent and subtracted when the
  // signs differ: the signed sum then has room for its carry, and is negative only for equal
  // exponents. The jammed bit of the shifted one loses nothing the rounding needs: a difference
  // that cancels leading bits comes from exponents at most one apart.
  constexpr int kPlace = 61 - (kSignificandBits - 1);
  const std::uint64_t yIsBig = -static_cast<std::uint64_t>(ey > ex);  // all ones or zero
  const std::uint64_t exchange = (x ^ y) & yIsBig;
  const std::uint64_t big = x ^ exchange;
  const std::uint64_t small = y ^ exchange;
  const std::uint32_t e = BiasedExponent(big);
  const std::uint32_t distance = e - BiasedExponent(small);
  const std::uint64_t sBig = Significand(big) << kPlace;
  const std::uint64_t sSmall = ShiftRightJam(Significand(small) << kPlace, distance);
  const std::uint64_t differ = -((x ^ y) >> 47);  // all ones for opposite signs
  const auto sum = static_cast<std::int64_t>(sBig + ((sSmall ^ differ) - differ));
  if (sum == 0) return 0;                                                // an exact cancellation
  const std::uint64_t negative = static_cast<std::uint64_t>(sum >> 63);  // all ones or zero
  const std::uint64_t magnitude = (static_cast<std::uint64_t>(sum) ^ negative) - negative;
  // sum = magnitude * 2^(e - bias - 39 - kPlace): its bit 63 stands for 2^(e - bias + 2).
  return RoundAndPack(SignBit(big) ^ (negative & kSignBit), static_cast<std::int32_t>(e) + 2,
                      magnitude);
}

std::uint64_t MultiplyOnImages(std::uint64_t x, std::uint64_t y) {
  const std::uint32_t ex = BiasedExponent(x);
  const std::uint32_t ey = BiasedExponent(y);
  if (ex == 0 || ey == 0) return 0;
  // product = p * 2^(ex + ey - 2 bias - 78 + 16): bit 63 of p stands for 2^(ex + ey - 2 bias + 1).
  return RoundAndPack(SignBit(x ^ y), static_cast<std::int32_t>(ex + ey) - kExponentBias + 1,
                      TopProductBits(TopSignificand(x), TopSignificand(y)));
}

std::uint64_t DivideOnImages(std::uint64_t x, std::uint64_t y) {
  const std::uint32_t ex = BiasedExponent(x);
  const std::uint32_t ey = BiasedExponent(y);
  if (ex == 0 || ey == 0) return DivideWithZero(y);
  // quotient = q * 2^(ex - ey - 48), q in [2^47, 2^49): bit 63 of q * 2^15 stands for 2^(ex - ey).
  return RoundAndPack(SignBit(x ^ y), static_cast<std::int32_t>(ex - ey) + kExponentBias,
                      QuotientBits(Significand(x), Significand(y)) << 15);
}

std::uint64_t RootOnImage(std::uint64_t x) {
  const std::uint32_t ex = BiasedExponent(x);
  if (ex == 0 || SignBit(x) != 0) return RootOfZeroOrNegative(x);
  // x = s * 2^e with e = ex - bias - 39 made even, s the significand doubled when it was odd:
  // root = r * 2^(e / 2 - 22), r in [2^41, 2^43): bit 63 of r * 2^21 stands for 2^(e / 2 + 20).
  const std::uint32_t odd = ex & 1;  // ex - bias - 39 is odd
  const std::int32_t e = static_cast<std::int32_t>(ex - odd) - kExponentBias - 39;
  return RoundAndPack(0, e / 2 + 20 + kExponentBias, RootBits(Significand(x) << odd) << 21);
}

}  // namespace numbers::internal
