#include "numbers/wide_real.h"

#include <cmath>

std::uint64_t OverflowImage(bool negative) {
  RaiseArithmeticFault();
  return Real48Image(kRealLargest) | (negative ? kReal48SignBit : 0);
}

namespace {

// Shifts right by count, jamming the bits shifted off into the lowest bit, without a branch:
// a count of 63 or more leaves only the jammed bit of a value below 2^63.
std::uint64_t ShiftRightJamBelow63(std::uint64_t a, std::int64_t count) {
  const auto bounded = static_cast<std::uint32_t>(count < 63 ? count : 63);
  const std::uint64_t lost = a & ((std::uint64_t{1} << bounded) - 1);
  return (a >> bounded) | (lost != 0 ? 1 : 0);
}

int CompareMagnitudes(WideReal a, WideReal b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  if (a.significand != b.significand) return a.significand < b.significand ? -1 : 1;
  return 0;
}

// Exchanges a and b when mask is all ones, keeps them when it is zero; arithmetic on a mask,
// because the compiler turns a conditional exchange back into a branch.
template <typename T>
void SwapByMask(T mask, T& a, T& b) {
  const T difference = (a ^ b) & mask;
  a ^= difference;
  b ^= difference;
}

}  // namespace

WideReal WideAdd(WideReal a, WideReal b) {
  if (WideIsZero(a)) return b;
  if (WideIsZero(b)) return a;
  // a becomes the operand of larger magnitude. Random sizes and signs would defeat the branch
  // predictor, so the order and the choice of sum or difference are made without branches.
  const bool swap =
      (a.exponent < b.exponent) | ((a.exponent == b.exponent) & (a.significand < b.significand));
  SwapByMask(-static_cast<std::uint64_t>(swap), a.significand, b.significand);
  SwapByMask(-static_cast<std::int32_t>(swap), a.exponent, b.exponent);
  const bool negative = (a.negative & !swap) | (b.negative & swap);  // the sign of the larger
  // With the significands at bit 62 (one bit left for a carry), an alignment shift loses nothing
  // the rounding needs: even a difference keeps 40 bits above the jammed bit.
  constexpr int kPlace = 62 - (kSignificandBits - 1);
  const std::uint64_t sa = a.significand << kPlace;
  const std::uint64_t sb = ShiftRightJamBelow63(
      b.significand << kPlace, static_cast<std::int64_t>(a.exponent) - b.exponent);
  // sb is negated (two's complement by mask) when the signs differ.
  const std::uint64_t differ = -static_cast<std::uint64_t>(a.negative != b.negative);
  const std::uint64_t result = sa + ((sb ^ differ) - differ);
  return RoundWide(negative, a.exponent + 1, result);  // an exact zero stays zero
}

WideReal WideSub(WideReal a, WideReal b) { return WideAdd(a, WideNeg(b)); }

namespace {

// The rounded product of two significands in [2^39, 2^40) with the given sum of exponents.
WideReal MultiplySignificands(bool negative, std::int32_t exponents, std::uint64_t sa,
                              std::uint64_t sb) {
  // 40 x 40 bits give 79 or 80 bits: the top 64 with the low 16 jammed keep all the rounding
  // needs. value = product * 2^(exponents - 78) = top * 2^(exponents - 62).
  const Uint128 product = static_cast<Uint128>(sa) * sb;
  const auto top = static_cast<std::uint64_t>(product >> 16);
  const bool sticky = (static_cast<std::uint64_t>(product) & 0xFFFF) != 0;
  return RoundWide(negative, exponents + 1, top | (sticky ? 1 : 0));
}

}  // namespace

WideReal WideMul(WideReal a, WideReal b) {
  if (WideIsZero(a) || WideIsZero(b)) return WideZero();
  return MultiplySignificands(a.negative != b.negative, a.exponent + b.exponent, a.significand,
                              b.significand);
}

// Division and square root take the hardware result of the exactly converted significands as an
// estimate only: it is within one of the wanted integer quotient or root, and exact integer
// arithmetic on the significands then corrects it and finds the remainder. The result is the
// correctly rounded one whatever the hardware does in its last bit.

namespace {

// The bodies of WideDiv and WideSqrt, inline so that RealDiv and RealSqrt are built around them.
inline WideReal Quotient(WideReal a, WideReal b) {
  if (WideIsZero(a)) return WideZero();
  // q = floor(sa * 2^48 / sb) has 48 or 49 bits; the estimate is off by less than 1/16.
  constexpr int kScale = 48;
  const std::uint64_t sa = a.significand;
  const std::uint64_t sb = b.significand;
  auto q = static_cast<std::uint64_t>(static_cast<double>(sa) / static_cast<double>(sb) *
                                      0x1p48);
  // The remainder sa * 2^48 - q * sb lies within +-2 sb, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((sa << kScale) - q * sb);
  const bool tooLarge = remainder < 0;
  q -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(sb) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(sb);
  q += tooSmall ? 1 : 0;
  remainder -= tooSmall ? static_cast<std::int64_t>(sb) : 0;
  // value = q * 2^(ea - eb - 48)
  return RoundWide(a.negative != b.negative, a.exponent - b.exponent - kScale + 63,
                   q | (remainder != 0 ? 1 : 0));
}

inline WideReal Root(WideReal x) {
  if (WideIsZero(x)) return WideZero();
  // value = radicand * 2^e with e even, so that the root of 2^e is exact; the radicand is the
  // significand widened by 44 bits (84 or 85 bits), so that its integer root has 42 or 43 bits.
  std::int32_t e = x.exponent - (kSignificandBits - 1);
  std::uint64_t significand = x.significand;
  if ((e & 1) != 0) {
    significand <<= 1;
    e -= 1;
  }
  constexpr int kWiden = 44;
  e -= kWiden;
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(significand) * 0x1p44));
  // radicand - root^2 lies within +-2^44, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((significand << kWiden) - root * root);
  const bool tooLarge = remainder < 0;
  root -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(2 * root + 1) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(2 * root + 1);
  remainder -= tooSmall ? static_cast<std::int64_t>(2 * root + 1) : 0;
  root += tooSmall ? 1 : 0;
  // value = root * 2^(e / 2)
  return RoundWide(false, e / 2 + 63, root | (remainder != 0 ? 1 : 0));
}

}  // namespace

WideReal WideDiv(WideReal a, WideReal b) { return Quotient(a, b); }
WideReal WideSqrt(WideReal x) { return Root(x); }

int WideCompare(WideReal a, WideReal b) {
  const bool za = WideIsZero(a);
  const bool zb = WideIsZero(b);
  if (za && zb) return 0;
  if (za) return b.negative ? 1 : -1;
  if (zb) return a.negative ? -1 : 1;
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int m = CompareMagnitudes(a, b);
  return a.negative ? -m : m;
}

// The Real48 operations: the wide ones with the range applied to the result.

namespace {

// The magnitude of a non-zero image as an integer in the order of values: the exponent byte
// above the 39 fraction bits.
std::uint64_t MagnitudeKey(std::uint64_t image) {
  return ((image & 0xFF) << 39) | ((image >> 8) & (kReal48HiddenBit - 1));
}

// The image of the rounded sum of two images: WideAdd taken straight from the image, for the
// sums the calculator does most.
inline std::uint64_t AddImages(std::uint64_t x, std::uint64_t y) {
  if ((x & 0xFF) == 0 || (y & 0xFF) == 0) {
    return PackImage(WideAdd(UnpackReal48(Real48FromImage(x)), UnpackReal48(Real48FromImage(y))));
  }
  std::uint64_t kx = MagnitudeKey(x);
  std::uint64_t ky = MagnitudeKey(y);
  const std::uint64_t swap = -static_cast<std::uint64_t>(kx < ky);  // x becomes the larger
  SwapByMask(swap, kx, ky);
  SwapByMask(swap, x, y);
  const auto ex = static_cast<std::int32_t>(kx >> 39);
  const auto ey = static_cast<std::int32_t>(ky >> 39);
  constexpr int kPlace = 62 - (kSignificandBits - 1);  // as in WideAdd
  const std::uint64_t sx = ImageSignificand(x) << kPlace;
  const std::uint64_t sy = ShiftRightJamBelow63(ImageSignificand(y) << kPlace, ex - ey);
  const std::uint64_t differ = -(((x ^ y) & kReal48SignBit) >> 47);
  const std::uint64_t sum = sx + ((sy ^ differ) - differ);
  return PackImage(RoundWide((x & kReal48SignBit) != 0, ex - kReal48ExponentBias + 1, sum));
}

std::uint64_t NegatedImage(std::uint64_t image) {
  return (image & 0xFF) == 0 ? 0 : image ^ kReal48SignBit;
}

}  // namespace

Real48 RealAdd(Real48 a, Real48 b) {
  return Real48FromImage(AddImages(Real48Image(a), Real48Image(b)));
}
Real48 RealSub(Real48 a, Real48 b) {
  return Real48FromImage(AddImages(Real48Image(a), NegatedImage(Real48Image(b))));
}
Real48 RealMul(Real48 a, Real48 b) {
  // WideMul taken straight from the images.
  const std::uint64_t x = Real48Image(a);
  const std::uint64_t y = Real48Image(b);
  if ((x & 0xFF) == 0 || (y & 0xFF) == 0) return kRealZero;
  const auto exponents =
      static_cast<std::int32_t>((x & 0xFF) + (y & 0xFF)) - 2 * kReal48ExponentBias;
  return PackReal48(MultiplySignificands(((x ^ y) & kReal48SignBit) != 0, exponents,
                                         ImageSignificand(x), ImageSignificand(y)));
}

Real48 RealDiv(Real48 a, Real48 b) {
  const WideReal divisor = UnpackReal48(b);
  if (WideIsZero(divisor)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  return PackReal48(Quotient(UnpackReal48(a), divisor));
}

Real48 RealSqrt(Real48 x) {
  const WideReal w = UnpackReal48(x);
  if (w.negative && !WideIsZero(w)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  return PackReal48(Root(w));
}
