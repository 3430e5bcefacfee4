// GNU MPFR as the oracle of the numbers tests: exact conversion of a Real48 into an mpfr_t, and
// rounding of any mpfr_t to the Real48 it must become under the range rules of numbers/real48.h
// (nearest 40-bit significand, ties to even; below 2^-128 after rounding: zero; above the largest
// Real48: a fault).
//
// The rounding is done once, in MPFR's own (default, very wide) exponent range, so an oracle result
// computed as `mpfr_op(r, a, b, MPFR_RNDN)` with r at precision 40 and then passed through
// MpfrToReal48 is the correctly rounded Real48 result. Each thread may use these freely.
#pragma once

#include <mpfr.h>

#include <cstdint>

#include "numbers/real48.h"

// Precision of a Real48 significand, for the mpfr_t variables of the tests.
constexpr mpfr_prec_t kReal48Precision = 40;

// Sets out (precision at least 40 bits) to the exact value of x. Every zero becomes +0.
inline void Real48ToMpfr(Real48 x, mpfr_t out) {
  if (x.bytes[0] == 0) {
    mpfr_set_zero(out, 1);
    return;
  }
  std::uint64_t significand = 0;
  for (int i = 5; i >= 1; --i) significand = (significand << 8) | x.bytes[i];
  significand = (significand & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
  // value = significand * 2^(e - 129 - 39); the 40-bit significand passes exactly through a double
  // (an unsigned long may have 32 bits)
  mpfr_set_d(out, static_cast<double>(significand), MPFR_RNDN);
  mpfr_mul_2si(out, out, static_cast<long>(x.bytes[0]) - 129 - 39, MPFR_RNDN);
  if ((x.bytes[5] & 0x80) != 0) mpfr_neg(out, out, MPFR_RNDN);
}

// The Real48 that the exact value v rounds to. *fault (when fault is not null) becomes true for a
// value above the largest Real48 after rounding (result: the largest magnitude with v's sign, as
// numbers/ returns it) and for NaN (result: zero); false otherwise. Zero results are six zero
// bytes.
inline Real48 MpfrToReal48(const mpfr_t v, bool* fault) {
  if (fault != nullptr) *fault = false;
  if (mpfr_nan_p(v)) {
    if (fault != nullptr) *fault = true;
    return kRealZero;
  }
  if (mpfr_zero_p(v)) return kRealZero;
  const bool negative = mpfr_signbit(v) != 0;
  if (mpfr_inf_p(v)) {
    if (fault != nullptr) *fault = true;
    return negative ? RealNeg(kRealLargest) : kRealLargest;
  }
  mpfr_t rounded;
  mpfr_init2(rounded, kReal48Precision);
  mpfr_set(rounded, v, MPFR_RNDN);
  mpfr_abs(rounded, rounded, MPFR_RNDN);
  // MPFR writes a value as m * 2^exp with m in [0.5, 1): a Real48 exponent E is exp - 1.
  const long exponent = static_cast<long>(mpfr_get_exp(rounded)) - 1;
  Real48 result = kRealZero;
  if (exponent > 126) {
    if (fault != nullptr) *fault = true;
    result = negative ? RealNeg(kRealLargest) : kRealLargest;
  } else if (exponent >= -128) {
    mpfr_mul_2si(rounded, rounded, 39 - exponent, MPFR_RNDN);  // exact: now in [2^39, 2^40)
    std::uint64_t fraction =
        static_cast<std::uint64_t>(mpfr_get_d(rounded, MPFR_RNDN)) & ((std::uint64_t{1} << 39) - 1);
    result.bytes[0] = static_cast<std::uint8_t>(exponent + 129);
    for (int i = 1; i <= 5; ++i) {
      result.bytes[i] = static_cast<std::uint8_t>(fraction);
      fraction >>= 8;
    }
    if (negative) result.bytes[5] |= 0x80;
  }
  mpfr_clear(rounded);
  return result;
}
