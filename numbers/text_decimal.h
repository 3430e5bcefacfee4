// Exact conversions between decimal and binary for the text forms (internal to numbers/).
//
// DecimalToWide turns digits * 10^k into a WideReal, correctly rounded (nearest, ties to even) with
// no range applied: a fast path in 128-bit integer arithmetic when the digits fit in 64 bits and
// |k| <= 27, an exact fixed-size big-number path otherwise. Nothing is allocated.
#pragma once

#include <array>
#include <cstdint>

#include "numbers/wide_real.h"

// Powers of five that fit in 128 bits: 5^0 .. 5^55.
constexpr int kLargestPowerOfFive128 = 55;

constexpr std::array<Uint128, kLargestPowerOfFive128 + 1> MakePowersOfFive() {
  std::array<Uint128, kLargestPowerOfFive128 + 1> powers{};
  Uint128 power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}
inline constexpr std::array<Uint128, kLargestPowerOfFive128 + 1> kPowersOfFive = MakePowersOfFive();

// Limits of the scale k for which DecimalToWide is defined.
constexpr int kMinDecimalScale = -74;
constexpr int kMaxDecimalScale = 38;

// digits * 10^k rounded to 40 bits, sign applied; digits < 2^127, k in kMinDecimalScale ..
// kMaxDecimalScale. Zero digits give zero.
WideReal DecimalToWide(bool negative, Uint128 digits, int k);
