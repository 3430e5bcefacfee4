// The shortest text is found by trial: the exact decimal digits of the value are worked out, and
// for 1, 2, ... significant digits the two candidates that enclose the value (the digits cut, and
// one unit of the last digit more) are read back with ParseReal, the nearer one first. ParseReal
// is correctly rounded, so the first that gives back the same bits is the shortest text there is.
#include "editor/value_text.h"

#include <cstdint>
#include <cstring>

#include "numbers/text_forms.h"

namespace {

constexpr int kMaxDigits = 17;  // 14 always suffice for 40 bits

// The exact decimal digits of a value m * 2^e (m < 2^40, -168 <= e <= 87) as a whole number N
// with value = N * 10^scale. N lives in base 10^9 words, least significant first.
struct ExactDigits {
  static constexpr int kWords = 60;  // m * 5^168 has fewer than 440 bits, about 132 digits
  char digits[kWords * 9];
  int count;  // significant digits, the first not zero
  int scale;
};

ExactDigits DigitsOf(std::uint64_t m, int e) {
  std::uint32_t words[ExactDigits::kWords] = {};
  int used = 0;
  for (; m != 0; m /= 1'000'000'000) words[used++] = static_cast<std::uint32_t>(m % 1'000'000'000);
  // m * 2^e = m * 5^-e * 10^e for e < 0.
  const std::uint32_t factor = e >= 0 ? 2 : 5;
  for (int i = 0; i < (e >= 0 ? e : -e); ++i) {
    std::uint64_t carry = 0;
    for (int w = 0; w < used; ++w) {
      const std::uint64_t product = std::uint64_t{words[w]} * factor + carry;
      words[w] = static_cast<std::uint32_t>(product % 1'000'000'000);
      carry = product / 1'000'000'000;
    }
    if (carry != 0) words[used++] = static_cast<std::uint32_t>(carry);
  }
  ExactDigits exact{};
  exact.scale = e >= 0 ? 0 : e;
  int at = 0;
  for (int w = used - 1; w >= 0; --w) {
    for (std::uint32_t unit = 100'000'000; unit != 0; unit /= 10) {
      const char digit = static_cast<char>('0' + words[w] / unit % 10);
      if (at == 0 && digit == '0') continue;
      exact.digits[at++] = digit;
    }
  }
  exact.count = at;
  return exact;
}

// "d.dddE+XX" from n digits and the decimal exponent of the first.
ValueText Compose(bool negative, const char* digits, int n, int exponent) {
  ValueText text{};
  auto put = [&text](char c) { text.chars[text.length++] = c; };
  if (negative) put('-');
  put(digits[0]);
  if (n > 1) put('.');
  for (int i = 1; i < n; ++i) put(digits[i]);
  put('E');
  put(exponent < 0 ? '-' : '+');
  const int magnitude = exponent < 0 ? -exponent : exponent;
  put(static_cast<char>('0' + magnitude / 10));
  put(static_cast<char>('0' + magnitude % 10));
  return text;
}

bool ReadsBackAs(const ValueText& text, Real48 value) {
  const RealParse parsed = ParseReal(text.view());
  return parsed.errorPosition == 0 && std::memcmp(parsed.value.bytes, value.bytes, 6) == 0;
}

// The first n digits plus one unit of the last; a carry out of the first digit gives "1" and
// raises the exponent.
int RoundUp(char* digits, int n, int& exponent) {
  for (int i = n - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return n;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  ++exponent;
  return n;
}

}  // namespace

ValueText ShortestValueText(Real48 value) {
  std::uint8_t image[6];
  StoreReal48(value, image);
  if (image[0] == 0) return Compose(false, "0", 1, 0);
  const bool negative = (image[5] & 0x80) != 0;
  std::uint64_t m = std::uint64_t{1} << 39;
  for (int i = 1; i <= 5; ++i)
    m |= std::uint64_t{i == 5 ? image[i] & 0x7Fu : image[i]} << (8 * (i - 1));
  const ExactDigits exact = DigitsOf(m, image[0] - 129 - 39);
  const int exponent = exact.count - 1 + exact.scale;
  for (int n = 1; n <= kMaxDigits; ++n) {
    char cut[kMaxDigits];
    for (int i = 0; i < n; ++i) cut[i] = i < exact.count ? exact.digits[i] : '0';
    char up[kMaxDigits];
    std::memcpy(up, cut, sizeof cut);
    int upExponent = exponent;
    RoundUp(up, n, upExponent);
    const bool upIsNearer = n < exact.count && exact.digits[n] >= '5';
    const ValueText down = Compose(negative, cut, n, exponent);
    const ValueText above = Compose(negative, up, n, upExponent);
    const ValueText& first = upIsNearer ? above : down;
    const ValueText& second = upIsNearer ? down : above;
    if (ReadsBackAs(first, value)) return first;
    if (ReadsBackAs(second, value)) return second;
  }
  return Compose(negative, exact.digits, kMaxDigits, exponent);  // not reached
}
