#include "numbers/wide_real.h"

namespace {

constexpr std::int32_t kExponentBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr int kGuardBits = 64 - kSignificandBits;

int LeadingZeros64(std::uint64_t a) { return __builtin_clzll(a); }

// Normalizes a non-zero 128-bit significand (value sig * 2^(exponent - 127)) into the 64-bit form
// that RoundWide takes, jamming the low half.
WideReal RoundWide128(bool negative, std::int32_t exponent, Uint128 sig) {
  const auto high = static_cast<std::uint64_t>(sig >> 64);
  const auto low = static_cast<std::uint64_t>(sig);
  if (high != 0) {
    const int shift = LeadingZeros64(high);
    const Uint128 normalized = sig << shift;
    const auto top = static_cast<std::uint64_t>(normalized >> 64);
    const bool sticky = static_cast<std::uint64_t>(normalized) != 0;
    return RoundWide(negative, exponent - shift, top | (sticky ? 1 : 0));
  }
  const int shift = LeadingZeros64(low);
  return RoundWide(negative, exponent - 64 - shift, low << shift);
}

}  // namespace

WideReal UnpackReal48(Real48 x) {
  if (x.bytes[0] == 0) return WideZero();
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | x.bytes[i];
  fraction &= kHiddenBit - 1;
  return WideReal{(x.bytes[5] & 0x80) != 0, x.bytes[0] - kExponentBias, fraction | kHiddenBit};
}

Real48 PackReal48(WideReal x) {
  if (WideIsZero(x) || x.exponent < kMinExponent) return kRealZero;
  if (x.exponent > kMaxExponent) {
    RaiseArithmeticFault();
    return x.negative ? RealNeg(kRealLargest) : kRealLargest;
  }
  Real48 r;
  r.bytes[0] = static_cast<std::uint8_t>(x.exponent + kExponentBias);
  std::uint64_t fraction = x.significand & (kHiddenBit - 1);
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = static_cast<std::uint8_t>(fraction);
    fraction >>= 8;
  }
  if (x.negative) r.bytes[5] |= 0x80;
  return r;
}

WideReal RoundWide(bool negative, std::int32_t exponent, std::uint64_t sig) {
  if (sig == 0) return WideZero();
  const int shift = LeadingZeros64(sig);
  sig <<= shift;  // a left shift keeps the jammed bit meaningful: it only moves further down
  exponent -= shift;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kGuardBits - 1);
  constexpr std::uint64_t kGuardMask = (std::uint64_t{1} << kGuardBits) - 1;
  const std::uint64_t guard = sig & kGuardMask;
  std::uint64_t kept = sig >> kGuardBits;
  if (guard > kHalf || (guard == kHalf && (kept & 1) != 0)) {
    ++kept;
    if (kept == (std::uint64_t{1} << kSignificandBits)) {
      kept >>= 1;
      ++exponent;
    }
  }
  return WideReal{negative, exponent, kept};
}

namespace {

// Adds magnitudes of a and b (a.exponent >= b.exponent), sign of a.
WideReal AddMagnitudes(WideReal a, WideReal b) {
  // Significands placed at bit 62 leave one bit for the carry.
  const std::uint64_t sa = a.significand << (62 - (kSignificandBits - 1));
  const std::uint64_t sb = ShiftRightJam64(b.significand << (62 - (kSignificandBits - 1)),
                                           static_cast<std::uint32_t>(a.exponent - b.exponent));
  return RoundWide(a.negative, a.exponent + 1, sa + sb);
}

// Subtracts the magnitude of b from that of a (|a| >= |b|), sign of a.
WideReal SubtractMagnitudes(WideReal a, WideReal b) {
  const auto diff = static_cast<std::uint32_t>(a.exponent - b.exponent);
  // With the operands at bit 62, an alignment shift of up to 62 loses nothing the rounding
  // needs: the exact difference keeps at least 40 bits above the jammed bit.
  const std::uint64_t sa = a.significand << (62 - (kSignificandBits - 1));
  const std::uint64_t sb =
      ShiftRightJam64(b.significand << (62 - (kSignificandBits - 1)), diff);
  if (sa == sb) return WideZero();
  return RoundWide(a.negative, a.exponent + 1, sa - sb);
}

int CompareMagnitudes(WideReal a, WideReal b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  if (a.significand != b.significand) return a.significand < b.significand ? -1 : 1;
  return 0;
}

}  // namespace

WideReal WideAdd(WideReal a, WideReal b) {
  if (WideIsZero(a)) return b;
  if (WideIsZero(b)) return a;
  if (CompareMagnitudes(a, b) < 0) {
    const WideReal t = a;
    a = b;
    b = t;
  }
  return a.negative == b.negative ? AddMagnitudes(a, b) : SubtractMagnitudes(a, b);
}

WideReal WideSub(WideReal a, WideReal b) { return WideAdd(a, WideNeg(b)); }

WideReal WideMul(WideReal a, WideReal b) {
  if (WideIsZero(a) || WideIsZero(b)) return WideZero();
  // 40 x 40 bits give a product of 79 or 80 bits: it fits in 64 + jam after shifting.
  const Uint128 product = static_cast<Uint128>(a.significand) * b.significand;
  // product = sa * sb, value = product * 2^(ea + eb - 78); as a 128-bit significand its
  // exponent reference is bit 127.
  return RoundWide128(a.negative != b.negative, a.exponent + b.exponent - 78 + 127, product);
}

WideReal WideDiv(WideReal a, WideReal b) {
  if (WideIsZero(a)) return WideZero();
  // Quotient of (sa << 64) / sb: at least 64 - 0 significant bits, exact remainder jammed.
  const Uint128 numerator = static_cast<Uint128>(a.significand) << 64;
  const Uint128 quotient = numerator / b.significand;
  const bool inexact = numerator % b.significand != 0;
  // value = quotient * 2^(ea - eb - 64), i.e. exponent reference bit 127 at ea - eb - 64 + 127.
  return RoundWide128(a.negative != b.negative, a.exponent - b.exponent - 64 + 127,
                      quotient | (inexact ? 1 : 0));
}

WideReal WideSqrt(WideReal x) {
  if (WideIsZero(x)) return WideZero();
  // Make the exponent even so that the root of 2^e is exact, then take the integer root of a
  // 128-bit radicand large enough for 64 root bits.
  std::int32_t e = x.exponent - (kSignificandBits - 1);  // value = sig * 2^e
  Uint128 radicand = static_cast<Uint128>(x.significand);
  if ((e & 1) != 0) {
    radicand <<= 1;
    e -= 1;
  }
  // Shift by an even amount so that the radicand has 127 or 128 bits.
  int width = 0;
  for (Uint128 t = radicand; t != 0; t >>= 1) ++width;
  int shift = 127 - width;
  if ((shift & 1) != 0) ++shift;
  if (width + shift > 128) shift -= 2;
  radicand <<= shift;
  e -= shift;
  // Integer square root by Newton's method from above.
  auto root = static_cast<Uint128>(~std::uint64_t{0});
  for (;;) {
    const Uint128 next = (root + radicand / root) >> 1;
    if (next >= root) break;
    root = next;
  }
  while (root * root > radicand) --root;
  constexpr Uint128 kRootLimit = ~std::uint64_t{0};
  while (root < kRootLimit && (root + 1) * (root + 1) <= radicand) ++root;
  const bool inexact = root * root != radicand;
  // value = root * 2^(e / 2)
  const auto r = static_cast<std::uint64_t>(root);
  return RoundWide(false, e / 2 + 63, r | (inexact ? 1 : 0));
}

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
