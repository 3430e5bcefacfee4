#include "numbers/internal/wide_real.h"

namespace numbers::internal {
namespace {

// Exchanges a and b when mask is all ones, keeps them when it is zero, by arithmetic on the mask.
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
  const std::uint64_t sb =
      ShiftRightJam(b.significand << kPlace, static_cast<std::uint32_t>(a.exponent - b.exponent));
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
                   ProductBits(a.significand, b.significand));
}

WideReal WideDiv(WideReal a, WideReal b) {
  if (WideIsZero(a)) return WideZero();
  // The quotient is q * 2^(ea - eb - 48): bit 63 of q stands for 2^(ea - eb + 15).
  return RoundWide(a.negative != b.negative, a.exponent - b.exponent + 15,
                   QuotientBits(a.significand, b.significand));
}

}  // namespace numbers::internal
