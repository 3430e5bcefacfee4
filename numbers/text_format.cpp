// FormatReal, FormatRealEngineering, FormatInteger and the field rule.
//
// FormatReal works on the exact binary value m * 2^e (m < 2^40, e in -167..87): the first twelve
// significant decimal digits are floor(m * 2^e / 10^p) for the right p, found in 128-bit (or, for
// the smallest values, 192-bit) integer arithmetic; the twelfth digit alone then rounds the
// eleventh.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/internal/text_decimal.h"
#include "numbers/internal/wide_real.h"
#include "numbers/text_forms.h"

namespace numbers::internal {
namespace {

constexpr int kLargestPowerOfFive64 = 27;  // 5^27 < 2^63
constexpr std::uint64_t kTenToThe10 = 10'000'000'000;
constexpr std::uint64_t kTenToThe11 = 100'000'000'000;
constexpr std::uint64_t kTenToThe12 = 1'000'000'000'000;

// floor(b * log10(2)) for |b| < 200 (78913 / 2^18 is close enough to log10(2) there).
int FloorLog10OfPowerOfTwo(int b) { return (b * 78913) >> 18; }

// floor(m * 2^e / 10^p) for a value m * 2^e of a Real48 and p chosen so that the result has
// twelve or thirteen digits: 0 <= p <= 26 or 1 <= -p <= 50.
std::uint64_t ScaledDigits(std::uint64_t m, int e, int p) {
  if (p >= 0) {
    // m * 2^e / 10^p = m * 2^(e - p) / 5^p, and floor(floor(a / b) / c) = floor(a / (b * c)).
    const auto divisor = static_cast<std::uint64_t>(kPowersOfFive[p]);
    const int shift = e - p;
    if (shift >= 0) return static_cast<std::uint64_t>((static_cast<Uint128>(m) << shift) / divisor);
    return (m / divisor) >> -shift;
  }
  // m * 5^q * 2^(q + e) with q = -p; the product needs up to 156 bits, and at most 103 while 5^q
  // fits in 64. q + e is zero or negative for every exponent of the range that gets here (all 255
  // exponents go through the tests).
  const int q = -p;
  const int shift = -(q + e);
  if (q <= kLargestPowerOfFive64) {
    const Uint128 product = static_cast<Uint128>(m) * static_cast<std::uint64_t>(kPowersOfFive[q]);
    return static_cast<std::uint64_t>(product >> shift);
  }
  const Product192 product = MultiplyWide(m, kPowersOfFive[q]);
  if (shift >= 64) return static_cast<std::uint64_t>(product.high >> (shift - 64));
  return static_cast<std::uint64_t>(product.high << (64 - shift)) | (product.low >> shift);
}

// "00" to "99", each pair of digits of a number below 100 at twice its place.
constexpr std::array<char, 200> MakeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = MakeDigitPairs();

// The count lowest decimal digits of value, two at a time from the right.
void WriteDigits(char* out, int count, std::uint64_t value) {
  for (; count >= 2; count -= 2) {
    std::memcpy(out + count - 2, &kDigitPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (count == 1) out[0] = static_cast<char>('0' + value % 10);
}

}  // namespace
}  // namespace numbers::internal

namespace numbers::internal {
namespace {

// The eleven significant digits that both forms show, as one whole number below 10^11, and the
// power of ten of the first of them: the value is about shown * 10^(decimalExponent - 10).
struct ShownDigits {
  bool negative;
  std::uint64_t shown;  // zero for zero
  int decimalExponent;
};

ShownDigits ShownDigitsOf(Real48 value) {
  const WideReal w = UnpackReal48(value);
  if (WideIsZero(w)) return {false, 0, 0};
  // The value lies in [2^b, 2^(b+1)), so its decimal exponent is floor(b log10 2) or one more.
  const int b = w.exponent;
  int decimalExponent = FloorLog10OfPowerOfTwo(b);
  std::uint64_t twelve =
      ScaledDigits(w.significand, b - (kSignificandBits - 1), decimalExponent - 11);
  // Thirteen digits: truncating again is the truncation at the larger exponent.
  const bool thirteen = twelve >= kTenToThe12;
  const std::uint64_t tenth = twelve / 10;
  twelve = thirteen ? tenth : twelve;
  decimalExponent += thirteen ? 1 : 0;
  std::uint64_t shown = twelve / 10 + (twelve % 10 >= 5 ? 1 : 0);
  if (shown == kTenToThe11) {
    shown = kTenToThe10;
    ++decimalExponent;
  }
  return {w.negative, shown, decimalExponent};
}

// Writes the 17 characters: the sign place, the eleven digits with the point after the first
// `whole` of them (1 to 3), "E" and the exponent with its sign and two digits.
RealText LayOut(const ShownDigits& digits, int whole, int exponent) {
  RealText text;
  char* out = text.chars;
  out[0] = digits.negative ? '-' : ' ';
  std::uint64_t power = kTenToThe10;
  for (int i = 1; i < whole; ++i) power /= 10;
  WriteDigits(out + 1, whole, digits.shown / power);
  out[1 + whole] = '.';
  WriteDigits(out + 2 + whole, 11 - whole, digits.shown % power);
  out[13] = 'E';
  out[14] = exponent < 0 ? '-' : '+';
  WriteDigits(out + 15, 2, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
  return text;
}

}  // namespace
}  // namespace numbers::internal

RealText FormatReal(Real48 value) {
  using namespace numbers::internal;
  const ShownDigits digits = ShownDigitsOf(value);
  return LayOut(digits, 1, digits.decimalExponent);
}

RealText FormatRealEngineering(Real48 value) {
  using namespace numbers::internal;
  const ShownDigits digits = ShownDigitsOf(value);
  // The exponent rounded down to a multiple of three; -39..38 gives -39..36.
  const int below = ((digits.decimalExponent % 3) + 3) % 3;
  return LayOut(digits, 1 + below, digits.decimalExponent - below);
}

IntegerText PadLeft(std::string_view text, int width) {
  IntegerText field;
  const int length =
      text.size() < IntegerText::kCapacity ? static_cast<int>(text.size()) : IntegerText::kCapacity;
  int blanks = width > length ? width - length : 0;
  if (blanks > IntegerText::kCapacity - length) blanks = IntegerText::kCapacity - length;
  for (int i = 0; i < blanks; ++i) field.chars[i] = ' ';
  for (int i = 0; i < length; ++i) field.chars[blanks + i] = text[static_cast<std::size_t>(i)];
  field.length = blanks + length;
  return field;
}

IntegerText FormatInteger(std::int32_t value, int width) {
  char digits[11];  // "-2147483648"
  int start = sizeof digits;
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  do {
    digits[--start] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[--start] = '-';
  return PadLeft(std::string_view(digits + start, sizeof digits - static_cast<std::size_t>(start)),
                 width);
}
