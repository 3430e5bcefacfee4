// FormatRealExact: the shortest decimal that reads back.
//
// For n = 1, 2, ... significant digits, the two n-digit decimals on either side of the exact
// value are formed exactly (floor(|x| / 10^k) in 128- and 192-bit integer arithmetic) and read
// back through ParseReal, the nearer first; the first that gives the same bits is the text. The
// nearest 14-digit decimal always reads back: it lies within 5E-14 of the value, relatively, and
// the nearest midpoint between two Real48 values lies at least 2^-41 (4.5E-13) away.
#include <cstdint>

#include "numbers/internal/text_decimal.h"
#include "numbers/internal/wide_real.h"
#include "numbers/text_forms.h"

namespace numbers::internal {
namespace {

constexpr int kMostDigits = 14;

// floor(m * 2^e / 10^k) for the significand m and exponent e of a Real48 and a k for which the
// result has at most 15 digits (k from -55 to 55).
std::uint64_t DigitsAbove(std::uint64_t m, int e, int k) {
  if (k >= 0) {
    // m * 2^(e - k) / 5^k, and floor(floor(a / b) / c) = floor(a / (b * c)).
    const Uint128 divisor = kPowersOfFive[k];
    const int shift = e - k;
    if (shift >= 0) return static_cast<std::uint64_t>((static_cast<Uint128>(m) << shift) / divisor);
    return static_cast<std::uint64_t>((m / divisor) >> -shift);
  }
  // m * 5^q * 2^(q + e) with q = -k: the product has at most 168 bits, the result at most 50.
  const Product192 product = MultiplyWide(m, kPowersOfFive[-k]);
  if (e - k >= 0) return static_cast<std::uint64_t>(product.low << (e - k));
  const int shift = k - e;
  if (shift >= 64) return static_cast<std::uint64_t>(product.high >> (shift - 64));
  return static_cast<std::uint64_t>(product.high << (64 - shift)) | (product.low >> shift);
}

std::uint64_t TenToThe(int n) {
  std::uint64_t v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

// The text of digits * 10^(exponent - count + 1), digits having count digits (10^count carries
// into one digit more).
ExactText Written(bool negative, std::uint64_t digits, int count, int exponent) {
  if (digits == TenToThe(count)) {
    digits /= 10;
    ++exponent;
  }
  ExactText text{};
  char* out = text.chars;
  if (negative) *out++ = '-';
  char written[kMostDigits];
  for (int i = count - 1; i >= 0; --i) {
    written[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  *out++ = written[0];
  *out++ = '.';
  if (count == 1) *out++ = '0';
  for (int i = 1; i < count; ++i) *out++ = written[i];
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  *out++ = static_cast<char>('0' + magnitude / 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  text.length = static_cast<int>(out - text.chars);
  return text;
}

bool ReadsBack(const ExactText& text, Real48 value) {
  const RealParse parse = ParseReal(text.view());
  return parse.errorPosition == 0 && RealBitsEqual(parse.value, value);
}

}  // namespace
}  // namespace numbers::internal

ExactText FormatRealExact(Real48 value) {
  using namespace numbers::internal;
  const WideReal w = UnpackReal48(value);
  if (WideIsZero(w)) return Written(false, 0, 1, 0);
  const std::uint64_t m = w.significand;
  const int e = w.exponent - (kSignificandBits - 1);
  // The decimal exponent: floor(b log10 2) or one more for a value in [2^b, 2^(b+1)).
  int exponent = (w.exponent * 78913) >> 18;
  if (DigitsAbove(m, e, exponent + 1) != 0) ++exponent;
  for (int count = 1; count < kMostDigits; ++count) {
    // One digit more than the count tells which neighbour lies nearer.
    const std::uint64_t finer = DigitsAbove(m, e, exponent - count);
    const std::uint64_t below = finer / 10;
    const bool upperNearer = finer % 10 >= 5;
    const ExactText nearer = Written(w.negative, below + (upperNearer ? 1 : 0), count, exponent);
    if (ReadsBack(nearer, value)) return nearer;
    const ExactText farther = Written(w.negative, below + (upperNearer ? 0 : 1), count, exponent);
    if (ReadsBack(farther, value)) return farther;
  }
  const std::uint64_t finer = DigitsAbove(m, e, exponent - kMostDigits);
  return Written(w.negative, finer / 10 + (finer % 10 >= 5 ? 1 : 0), kMostDigits, exponent);
}
