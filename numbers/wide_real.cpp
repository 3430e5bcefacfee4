#include "numbers/wide_real.h"

namespace {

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
  const std::uint64_t sb = real48_detail::ShiftRightJam(
      b.significand << kPlace, static_cast<std::uint32_t>(a.exponent - b.exponent));
  // sb is negated (two's complement by mask) when the signs differ.
  const std::uint64_t differ = -static_cast<std::uint64_t>(a.negative != b.negative);
  const std::uint64_t result = sa + ((sb ^ differ) - differ);
  return RoundWide(negative, a.exponent + 1, result);  // an exact zero stays zero
}

WideReal WideSub(WideReal a, WideReal b) { return WideAdd(a, WideNeg(b)); }

WideReal WideMul(WideReal a, WideReal b) {
  if (WideIsZero(a) || WideIsZero(b)) return WideZero();
  // The product is p * 2^(ea + eb - 78 + 16): bit 63 of p stands for 2^(ea + eb + 1).
  return RoundWide(a.negative != b.negative, a.exponent + b.exponent + 1,
                   real48_detail::ProductBits(a.significand, b.significand));
}

WideReal WideDiv(WideReal a, WideReal b) {
  if (WideIsZero(a)) return WideZero();
  // The quotient is q * 2^(ea - eb - 48): bit 63 of q stands for 2^(ea - eb + 15).
  return RoundWide(a.negative != b.negative, a.exponent - b.exponent + 15,
                   real48_detail::QuotientBits(a.significand, b.significand));
}

WideReal WideSqrt(WideReal x) {
  if (WideIsZero(x)) return WideZero();
  // x = s * 2^e with e made even, s the significand doubled when e was odd; the root is
  // r * 2^(e / 2 - 22), and bit 63 of r stands for 2^(e / 2 + 41).
  std::int32_t e = x.exponent - (kSignificandBits - 1);
  const std::uint32_t odd = e & 1;
  e -= static_cast<std::int32_t>(odd);
  return RoundWide(false, e / 2 + 41, real48_detail::RootBits(x.significand << odd));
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
