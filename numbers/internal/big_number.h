// BigNumber: an exact non-negative whole number of up to 576 bits in nine words, the most
// significant first (numbers/internal/words.h), for the exact paths of the text forms and the
// tables they are built from (internal to numbers/). Nothing is allocated and every operation is
// constexpr. No operation grows a number beyond 576 bits: what would go beyond is lost, and the
// callers keep within the size.
#pragma once

#include <cstdint>
#include <span>

#include "numbers/internal/uint128.h"
#include "numbers/internal/words.h"

namespace numbers::internal {

struct BigNumber {
  static constexpr int kWords = 9;
  std::uint64_t w[kWords] = {};
};

constexpr BigNumber BigFrom128(Uint128 v) {
  BigNumber n;
  n.w[BigNumber::kWords - 2] = static_cast<std::uint64_t>(v >> 64);
  n.w[BigNumber::kWords - 1] = static_cast<std::uint64_t>(v);
  return n;
}

constexpr int BigBitLength(const BigNumber& n) {
  return 64 * BigNumber::kWords - CountLeadingZeroBits(n.w);
}

constexpr void BigShiftLeft(BigNumber& n, int count) { ShiftLeftWords(n.w, n.w, count); }

// n * factor + addend.
constexpr void BigMultiplyAdd(BigNumber& n, std::uint64_t factor, std::uint64_t addend) {
  std::uint64_t carry = addend;
  for (int i = BigNumber::kWords; i-- > 0;) n.w[i] = MulAddWord(n.w[i], factor, 0, carry);
}

constexpr std::uint64_t PowerOfFive(int k) {
  std::uint64_t power = 1;
  for (; k > 0; --k) power *= 5;
  return power;
}
constexpr int kFivesInAWord = 27;      // 5^27 < 2^64
constexpr int kFivesInHalfAWord = 13;  // 5^13 < 2^32

// n * 5^exponent, by factors of at most 5^27.
constexpr void BigMultiplyPowerOfFive(BigNumber& n, int exponent) {
  for (; exponent > 0; exponent -= kFivesInAWord) {
    MultiplyWords(n.w, n.w, PowerOfFive(exponent < kFivesInAWord ? exponent : kFivesInAWord));
  }
}

// n = floor(n / 5^exponent), by divisors of at most 5^13 (a floor of floors is the floor of the
// whole quotient); returns whether the division was exact (every remainder zero).
constexpr bool BigDividePowerOfFive(BigNumber& n, int exponent) {
  bool exact = true;
  for (; exponent > 0; exponent -= kFivesInHalfAWord) {
    const int k = exponent < kFivesInHalfAWord ? exponent : kFivesInHalfAWord;
    const auto divisor = static_cast<std::uint32_t>(PowerOfFive(k));
    exact = DivideWordsBySmall(n.w, n.w, divisor) == 0 && exact;
  }
  return exact;
}

// The top 64 bits of n (not zero) with every lower bit jammed into the lowest; *dropped receives
// the number of bits below them (negative when n had fewer than 64 bits and was shifted up).
constexpr std::uint64_t BigTopBitsJammed(const BigNumber& n, int* dropped) {
  const int zeros = CountLeadingZeroBits(n.w);
  *dropped = 64 * (BigNumber::kWords - 1) - zeros;
  BigNumber normalized;
  ShiftLeftWords(normalized.w, n.w, zeros);
  const bool lost = !AreAllZero(std::span(normalized.w).subspan<1>());
  return normalized.w[0] | (lost ? 1 : 0);
}

}  // namespace numbers::internal
