// ParseReal and ParseInteger: one pass over the syntax that gathers the pieces of the number, then
// the limit checks, then the conversion (for ParseReal after the one pass of a short decimal,
// numbers/internal/short_decimal.h, which takes most texts). Every syntax error is reported at the
// 1-based position of the character where scanning stopped (the length + 1 when the text ran out),
// every broken limit at the length + 1.
#include <cstdint>
#include <string_view>

#include "numbers/internal/short_decimal.h"
#include "numbers/internal/text_decimal.h"
#include "numbers/internal/wide_real.h"
#include "numbers/text_forms.h"

namespace numbers::internal {
namespace {

// Counts that can grow with the length of the text stop growing here, far beyond every limit.
constexpr std::int32_t kSaturation = 1'000'000;

constexpr std::int64_t kWholeNumberCeiling = std::int64_t{1} << 40;

constexpr int kMaxExponentPart = 63;

// The largest Real48 is 2^127 - 2^87; a whole number from 2^127 - 2^86 on rounds above it. Digits
// are compared with this bound, so a text of digits that rounds to the largest Real48 is accepted,
// as a sum or product that rounds to it is.
constexpr Uint128 kDigitsBound = (Uint128{1} << 127) - (Uint128{1} << 86);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of base 10 or 16, or -1.
int DigitValue(char c, int base) {
  if (IsDigit(c)) return c - '0';
  if (base != 16) return -1;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A cursor over the text. ErrorPosition() is the 1-based position of the character at the cursor
// (the length + 1 at the end), where a syntax error is reported.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return index_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[index_]; }
  void Advance() { ++index_; }
  int ErrorPosition() const { return static_cast<int>(index_) + 1; }
  int EndPosition() const { return static_cast<int>(text_.size()) + 1; }

  void SkipBlanks() {
    while (Peek() == ' ') Advance();
  }
  // Consumes a "+" or "-"; true for "-".
  bool TakeSign() {
    const char c = Peek();
    if (c != '+' && c != '-') return false;
    Advance();
    return c == '-';
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    Advance();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t index_ = 0;
};

// One or more digits in the given base (10 or 16) as a magnitude that stops growing at 2^40,
// beyond every limit of an exponent or an integer; false when there is no digit at the cursor.
bool TakeWholeNumber(Scanner& scan, int base, std::int64_t* magnitude) {
  std::int64_t value = 0;
  int count = 0;
  for (;;) {
    const int digit = DigitValue(scan.Peek(), base);
    if (digit < 0) break;
    value = value * base + digit;
    if (value > kWholeNumberCeiling) value = kWholeNumberCeiling;
    scan.Advance();
    ++count;
  }
  *magnitude = value;
  return count > 0;
}

// The pieces of a real number text that passed the syntax.
struct RealPieces {
  bool negative = false;
  Uint128 digits = 0;           // all digits as one whole number, the point ignored
  bool digitsTooLarge = false;  // that number rounds above the largest Real48
  std::int32_t digitsAfterPoint = 0;
  std::int32_t exponent = 0;  // saturated at +-kSaturation
};

// Below 10^18 the next digit still fits 64 bits, and far below kDigitsBound: the common case
// takes one 64-bit step.
constexpr Uint128 kShortDigitsBound = 1'000'000'000'000'000'000;

void AppendDigit(RealPieces& pieces, char c) {
  if (pieces.digits < kShortDigitsBound) {
    pieces.digits = static_cast<std::uint64_t>(pieces.digits) * 10 + static_cast<unsigned>(c - '0');
    return;
  }
  if (pieces.digitsTooLarge) return;
  if (pieces.digits > kDigitsBound / 10) {
    pieces.digitsTooLarge = true;
    return;
  }
  pieces.digits = pieces.digits * 10 + static_cast<unsigned>(c - '0');
  if (pieces.digits >= kDigitsBound) pieces.digitsTooLarge = true;
}

// The digits with their optional point; false when neither a digit nor a point stands at the
// cursor.
bool TakeMantissa(Scanner& scan, RealPieces& pieces) {
  bool any = false;
  while (IsDigit(scan.Peek())) {
    AppendDigit(pieces, scan.Peek());
    scan.Advance();
    any = true;
  }
  if (!scan.Take('.')) return any;
  while (IsDigit(scan.Peek())) {
    AppendDigit(pieces, scan.Peek());
    if (pieces.digitsAfterPoint < kSaturation) ++pieces.digitsAfterPoint;
    scan.Advance();
  }
  return true;
}

// "E" or "e", an optional sign, then decimal digits or "$" and hexadecimal digits. Returns false
// on a syntax error, with the cursor at the offending character.
bool TakeExponent(Scanner& scan, RealPieces& pieces) {
  if (!scan.Take('E') && !scan.Take('e')) return true;
  const bool negative = scan.TakeSign();
  const int base = scan.Take('$') ? 16 : 10;
  std::int64_t magnitude = 0;
  if (!TakeWholeNumber(scan, base, &magnitude)) return false;
  if (magnitude > kSaturation) magnitude = kSaturation;
  pieces.exponent = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

RealParse RealError(int position) { return RealParse{kRealZero, position}; }

}  // namespace
}  // namespace numbers::internal

RealParse ParseReal(std::string_view text) {
  using namespace numbers::internal;
  // The common short decimals in one pass; the rest, and every fault, the general way.
  std::uint64_t image = 0;
  const auto readOne = [&image](auto shortForm) {
    shortForm.SkipBlanks();
    return !shortForm.AtEnd() && shortForm.TakeImage(image) && shortForm.AtEnd();
  };
  if (ReadShortDecimals(text.data(), text.data() + text.size(), false, readOne)) {
    return RealParse{FromImage(image), 0};
  }
  Scanner scan(text);
  RealPieces pieces;
  scan.SkipBlanks();
  pieces.negative = scan.TakeSign();
  if (!TakeMantissa(scan, pieces)) return RealError(scan.ErrorPosition());
  if (!TakeExponent(scan, pieces)) return RealError(scan.ErrorPosition());
  if (!scan.AtEnd()) return RealError(scan.ErrorPosition());

  const std::int32_t k = pieces.exponent - pieces.digitsAfterPoint;
  if (pieces.exponent < -kMaxExponentPart || pieces.exponent > kMaxExponentPart ||
      k < kMinDecimalScale || k > kMaxDecimalScale || pieces.digitsTooLarge) {
    return RealError(scan.EndPosition());
  }
  const WideReal value = DecimalToWide(pieces.negative, pieces.digits, k);
  if (!WideIsZero(value) && value.exponent > kMaxExponent) return RealError(scan.EndPosition());
  return RealParse{PackReal48(value), 0};  // in range or flushed to zero: no fault
}

IntegerParse ParseInteger(std::string_view text) {
  using namespace numbers::internal;
  constexpr std::int64_t kLargestDecimal = 0x7FFF'FFFF;
  constexpr std::int64_t kLargestPattern = 0xFFFF'FFFF;
  Scanner scan(text);
  scan.SkipBlanks();
  const bool negative = scan.TakeSign();
  const bool hexadecimal = scan.Take('$');
  std::int64_t magnitude = 0;
  if (!TakeWholeNumber(scan, hexadecimal ? 16 : 10, &magnitude) || !scan.AtEnd()) {
    return IntegerParse{0, scan.ErrorPosition(), IntegerFault::kSyntax};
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
