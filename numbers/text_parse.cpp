// ParseReal and ParseInteger: one pass of the decimal scanner (numbers/internal/decimal_scanner.h)
// over the syntax that gathers the pieces of the number, then the limit checks, then the conversion
// (for ParseReal after the scanner's reading of a short decimal, which takes most texts). Every
// syntax error is reported at the 1-based position of the character where scanning stopped (the
// length + 1 when the text ran out), every broken limit at the length + 1.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "numbers/internal/decimal_scanner.h"
#include "numbers/internal/text_decimal.h"
#include "numbers/internal/wide_real.h"
#include "numbers/text_forms.h"

namespace numbers::internal {
namespace {

// Whole numbers stop growing here, far beyond every limit of an exponent or an integer.
constexpr std::int64_t kWholeNumberCeiling = std::int64_t{1} << 40;
constexpr std::int64_t kExponentCeiling = 1'000'000;

constexpr int kMaxExponentPart = 63;

// The digits of a whole number whose value is exact in 64 bits, below the ceiling.
constexpr int kExactWholeDigits = 12;  // 10^12 > 2^40

// The value of c as a hexadecimal digit, or -1.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One or more digits in the given base (10 or 16) as a magnitude that stops growing at 2^40,
// beyond every limit of an exponent or an integer; false when there is no digit at the cursor.
template <typename Scanner>
bool TakeWholeNumber(Scanner& scan, int base, std::int64_t* magnitude) {
  if (base == 10) {
    bool leadingZero = false;
    for (; scan.Peek() == '0'; scan.Advance()) leadingZero = true;
    const DigitRun run = scan.TakeDigits();
    const auto value = static_cast<std::int64_t>(run.value);
    *magnitude =
        run.count > kExactWholeDigits ? kWholeNumberCeiling : std::min(value, kWholeNumberCeiling);
    return leadingZero || run.count > 0;
  }
  std::int64_t value = 0;
  int count = 0;
  for (int digit; (digit = HexDigitValue(scan.Peek())) >= 0; scan.Advance(), ++count) {
    value = std::min(value * 16 + digit, kWholeNumberCeiling);
  }
  *magnitude = value;
  return count > 0;
}

constexpr std::uint64_t kPowersOfTen[20] = {1,
                                            10,
                                            100,
                                            1'000,
                                            10'000,
                                            100'000,
                                            1'000'000,
                                            10'000'000,
                                            100'000'000,
                                            1'000'000'000,
                                            10'000'000'000,
                                            100'000'000'000,
                                            1'000'000'000'000,
                                            10'000'000'000'000,
                                            100'000'000'000'000,
                                            1'000'000'000'000'000,
                                            10'000'000'000'000'000,
                                            100'000'000'000'000'000,
                                            1'000'000'000'000'000'000,
                                            10'000'000'000'000'000'000u};

// The digits of a mantissa that fit 64 bits exactly.
constexpr int kExactDigits = 19;

// The pieces of a real number text that passed the syntax.
struct RealPieces {
  bool negative = false;
  std::string_view mantissa;  // the digits and the point as written
  DigitRun whole{0, 0};       // the digits before the point
  DigitRun fraction{0, 0};    // and after it
  std::int32_t exponent = 0;  // saturated at +-10^6
};

// The digits with their optional point; false when neither a digit nor a point stands at the
// cursor.
template <typename Scanner>
bool TakeMantissa(Scanner& scan, RealPieces& pieces) {
  const char* const first = scan.At();
  pieces.whole = scan.TakeDigits();
  const bool point = scan.Take('.');
  if (point) pieces.fraction = scan.TakeDigits();
  pieces.mantissa = std::string_view(first, static_cast<std::size_t>(scan.At() - first));
  return point || pieces.whole.count > 0;
}

// "E" or "e", an optional sign, then decimal digits or "$" and hexadecimal digits. Returns false
// on a syntax error, with the cursor at the offending character.
template <typename Scanner>
bool TakeExponent(Scanner& scan, RealPieces& pieces) {
  if (!scan.Take('E') && !scan.Take('e')) return true;
  const bool negative = scan.TakeSign();
  const int base = scan.Take('$') ? 16 : 10;
  std::int64_t magnitude = 0;
  if (!TakeWholeNumber(scan, base, &magnitude)) return false;
  magnitude = std::min(magnitude, kExponentCeiling);
  pieces.exponent = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// The value of the pieces with an unbounded exponent; tooLarge where the value lies so far
// beyond the range that it is not formed.
WideReal ValueOf(const RealPieces& pieces, bool& tooLarge) {
  tooLarge = false;
  const int count = pieces.whole.count + pieces.fraction.count;
  if (count > kExactDigits) {
    return MantissaToWide(pieces.negative, pieces.mantissa, pieces.exponent, tooLarge);
  }
  const std::uint64_t digits =
      pieces.whole.value * kPowersOfTen[pieces.fraction.count] + pieces.fraction.value;
  const int k = pieces.exponent - pieces.fraction.count;
  if (digits == 0 || k + count <= kZeroBelowPower) return WideZero();
  return DecimalToWide(pieces.negative, digits, k);
}

RealParse RealError(int position) { return RealParse{kRealZero, position}; }

// The general reading of a real number text (see ParseReal).
template <typename Scanner>
RealParse ReadReal(Scanner scan) {
  RealPieces pieces;
  scan.SkipBlanks();
  pieces.negative = scan.TakeSign();
  if (!TakeMantissa(scan, pieces)) return RealError(scan.Position());
  if (!TakeExponent(scan, pieces)) return RealError(scan.Position());
  if (!scan.AtEnd()) return RealError(scan.Position());

  const std::int64_t k = std::int64_t{pieces.exponent} - pieces.fraction.count;
  if (pieces.exponent < -kMaxExponentPart || pieces.exponent > kMaxExponentPart ||
      k > kMaxDecimalScale) {
    return RealError(scan.EndPosition());
  }
  bool tooLarge = false;
  const WideReal value = ValueOf(pieces, tooLarge);
  if (tooLarge || (!WideIsZero(value) && value.exponent > kMaxExponent)) {
    return RealError(scan.EndPosition());
  }
  return RealParse{PackReal48(value), 0};  // in range or flushed to zero: no fault
}

}  // namespace
}  // namespace numbers::internal

RealParse ParseReal(std::string_view text) {
  using namespace numbers::internal;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // The common short decimals in one pass; the rest, and every fault, the general way.
  std::uint64_t image = 0;
  const auto readShort = [&image](auto scan) {
    scan.SkipBlanks();
    return !scan.AtEnd() && scan.TakeShortImage(image) && scan.AtEnd();
  };
  if (ScanDecimals(begin, end, false, readShort)) return RealParse{FromImage(image), 0};
  return ScanDecimals(begin, end, false, [](auto scan) { return ReadReal(scan); });
}

IntegerParse ParseInteger(std::string_view text) {
  using namespace numbers::internal;
  constexpr std::int64_t kLargestDecimal = 0x7FFF'FFFF;
  constexpr std::int64_t kLargestPattern = 0xFFFF'FFFF;
  DecimalScanner<false> scan(text.data(), text.data() + text.size(), false);
  scan.SkipBlanks();
  const bool negative = scan.TakeSign();
  const bool hexadecimal = scan.Take('$');
  std::int64_t magnitude = 0;
  if (!TakeWholeNumber(scan, hexadecimal ? 16 : 10, &magnitude) || !scan.AtEnd()) {
    return IntegerParse{0, scan.Position(), IntegerFault::kSyntax};
  }
  if (magnitude > (hexadecimal ? kLargestPattern : kLargestDecimal)) {
    return IntegerParse{0, scan.EndPosition(), IntegerFault::kLimit};
  }
  // A hexadecimal pattern is the 32-bit two's complement; "-" negates it in 32 bits as well
  // ("-$80000000" stays the most negative value).
  std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
  if (negative) pattern = 0u - pattern;
  return IntegerParse{static_cast<std::int32_t>(pattern), 0, IntegerFault::kNone};
}
