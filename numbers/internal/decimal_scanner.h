// The one reading of decimal texts (internal to numbers/): a cursor over a text that finds its
// words and reads their signs, runs of digits, points and exponent marks, for ParseReal,
// ParseInteger and ParseComplex alike. Runs of digits are read eight characters at a time where
// the text holds eight more, and one by one otherwise; both give the same.
//
// The short decimals, [+|-] digits [. digits] or [+|-] . digits with at most 15 digits in all and
// no exponent, the form of nearly every number typed or given as data, are read and converted by
// the same cursor in one pass (TakeShortImage), with one IEEE product; every other word is read
// into its pieces and converted by the general way of ParseReal, which gives the same bits for the
// short ones. The digits and the point of a short decimal are read from one window where they fit
// in it (ReadDigitsInWindow), the rest of a longer word by character.
//
// The conversion of a short decimal: the digits lie below 10^15 < 2^53, so they are a double
// exactly, and their product with the double nearest 10^-n (n at most 15 digits after the point)
// errs by less than 2^-52 relative, two rounding errors of at most 2^-53 (x87 code, which rounds
// the product to 64 bits and then 53, adds 2^-64): less than 2.01 units of the last bit of the
// product, even at the foot of a binade. Where no midpoint between two 40-bit values lies within 4
// such units of the product, the exact quotient lies on the same side of every midpoint as the
// product, and rounding the product to 40 bits gives the correctly rounded Real48. The rest (about
// one in a thousand) are left to the general reading. The values lie between 10^-15 and 10^15,
// inside the range.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/internal/exact.h"
#include "numbers/internal/narrow.h"

namespace numbers::internal {

constexpr int kShortDecimalDigits = 15;

// The doubles nearest 10^-n.
constexpr double kShortScales[kShortDecimalDigits + 1] = {1e0,   1e-1,  1e-2,  1e-3, 1e-4,  1e-5,
                                                          1e-6,  1e-7,  1e-8,  1e-9, 1e-10, 1e-11,
                                                          1e-12, 1e-13, 1e-14, 1e-15};
// Units of the last bit of the product within which a midpoint leaves the rounding in doubt.
constexpr std::uint64_t kShortProductMargin = 4;

// The digits of one short decimal after its sign: all of them as one whole number, how many
// there are and how many follow the point, and the character that ends the word (a blank or the
// end of the text).
struct ShortDigits {
  std::uint64_t value;
  int count;
  int scale;
  double unit;  // the double nearest 10^-scale
  const char* stop;
};

inline bool IsWordBlank(char c, bool tabsSeparate) {
  return c == ' ' || (tabsSeparate && c == '\t');
}

// The run of decimal digits from at appended to digits (wrapping past 19 digits); at stops
// after it.
inline std::uint64_t TakeDigitRun(const char*& at, const char* end, std::uint64_t digits) {
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit > 9) break;
    digits = digits * 10 + digit;
  }
  return digits;
}

// A word read as far as at: the value of its digits from first, and its point (nullptr before
// one is seen).
struct DigitsSoFar {
  const char* first;
  const char* at;
  const char* point;
  std::uint64_t value;
};

// The digits of a word read on from so far, one character after the other, to the end of the
// word in [at, end); false when the word is of another form.
inline bool FinishDigitsByCharacter(DigitsSoFar so, const char* end, bool tabsSeparate,
                                    ShortDigits& digits) {
  const char* at = so.at;
  const char* point = so.point;
  digits.value = TakeDigitRun(at, end, so.value);
  if (point == nullptr && at != end && *at == '.') {
    point = at++;
    digits.value = TakeDigitRun(at, end, digits.value);
  }
  if (at != end && !IsWordBlank(*at, tabsSeparate)) return false;
  digits.count = static_cast<int>((at - so.first) - (point != nullptr ? 1 : 0));
  if (digits.count == 0 || digits.count > kShortDecimalDigits) return false;
  digits.scale = point != nullptr ? static_cast<int>(at - point - 1) : 0;
  digits.unit = kShortScales[digits.scale];
  digits.stop = at;
  return true;
}

// The digits of the word from at (after its sign) in [at, end), one character after the other.
inline bool ReadDigitsByCharacter(const char* at, const char* end, bool tabsSeparate,
                                  ShortDigits& digits) {
  return FinishDigitsByCharacter(DigitsSoFar{at, at, nullptr, 0}, end, tabsSeparate, digits);
}

// ---- Eight characters in one word ------------------------------------------------------------
// A window holds eight characters of a text in text order: the first in the lowest byte, on
// every host. Its bytes are tested and converted all at once, and every step is exact for each
// byte on its own: a sum or product that could carry from one byte into the next either cannot
// carry (the bounds are given beside it) or carries only upwards from a byte that already ends
// the word, into bytes past the end that are never looked at.

constexpr std::uint64_t kEachByte = 0x0101'0101'0101'0101;

inline std::uint64_t InTextOrder(std::uint64_t loaded) {
  if constexpr (std::endian::native == std::endian::little) return loaded;
  std::uint64_t swapped = 0;
  for (int i = 0; i < 8; ++i) swapped |= ((loaded >> (8 * i)) & 0xFF) << (8 * (7 - i));
  return swapped;
}

// The eight characters from at (at < end) of a text that has eight or more before end, zeros for
// those past its end. Near the end the last eight are read and those before at shifted out, so
// that nothing outside the text is read.
inline std::uint64_t WindowAt(const char* at, const char* end) {
  const char* const from = end - at >= 8 ? at : end - 8;
  std::uint64_t loaded;
  std::memcpy(&loaded, from, sizeof loaded);
  return InTextOrder(loaded) >> (8 * (at - from));  // at - from is at most 7
}

// The top bit of each byte whose character is no decimal digit, correct up to and including the
// lowest two such bytes where the lower one is a point. A digit's byte xor 0x30 is its value, 0 to
// 9, and every other byte's is at least 10: its top bit is set, or the byte plus 0x76 reaches
// 0x80. The sum carries out of a byte only from 0x8A on, a byte that is itself no digit and no
// point, and into the bytes above it alone.
inline std::uint64_t NonDigitBytes(std::uint64_t values) {
  return (values | (values + 0x76 * kEachByte)) & (0x80 * kEachByte);
}

// The whole number of the digit values that fill the top bytes of aligned, the first the most
// significant, below them zeros (leading zero digits). The digits are joined in pairs, fours and
// the eight: each step multiplies a field by 10, 100 or 10^4 and adds its neighbour, and no field
// outgrows its width (99 < 2^8, 9999 < 2^16, 10^8 < 2^32).
inline std::uint64_t EightDigitsValue(std::uint64_t aligned) {
  const std::uint64_t pairs = aligned * 10 + (aligned >> 8);  // byte 2i: digits 2i and 2i + 1
  constexpr std::uint64_t kPairs = 0x0000'00FF'0000'00FF;
  constexpr std::uint64_t kHundredAndMillion = 100 + (std::uint64_t{1'000'000} << 32);
  constexpr std::uint64_t kOneAndTenThousand = 1 + (std::uint64_t{10'000} << 32);
  return ((pairs & kPairs) * kHundredAndMillion + ((pairs >> 16) & kPairs) * kOneAndTenThousand) >>
         32;
}

// The bytes of values with the one at index taken out and those above it moved down over it.
inline std::uint64_t WithoutPoint(std::uint64_t values, unsigned index) {
  const std::uint64_t fromPoint = ~std::uint64_t{0} << (8 * index);  // index is at most 7
  return values ^ ((values ^ (values >> 8)) & fromPoint);
}

// The character at index of the window whose bytes are xor 0x30 in values.
inline char CharacterAt(std::uint64_t values, unsigned index) {
  return static_cast<char>(((values >> (8 * index)) & 0xFF) ^ 0x30);
}

inline unsigned FirstMarked(std::uint64_t topBits) {
  return static_cast<unsigned>(std::countr_zero(topBits)) / 8;
}

enum class WindowReading : std::uint8_t {
  kRead,        // the word ends inside the window
  kRefused,     // the word is of another form
  kUnfinished,  // its digits, or digits and point, fill the window, and the word goes on
};

// The digits of the word from at (after its sign; at < end) read from one window of a text of
// eight characters or more. Unfinished, so holds the reading of the window's eight characters,
// to be finished by character.
inline WindowReading ReadDigitsInWindow(const char* at, const char* end, bool tabsSeparate,
                                        ShortDigits& digits, DigitsSoFar& so) {
  const std::uint64_t values = WindowAt(at, end) ^ (0x30 * kEachByte);  // a digit's value
  const std::uint64_t nonDigits = NonDigitBytes(values);
  if (nonDigits == 0) {
    so = DigitsSoFar{at, at + 8, nullptr, EightDigitsValue(values)};
    return WindowReading::kUnfinished;
  }
  const unsigned run = FirstMarked(nonDigits);  // at most 7
  unsigned stop = run;
  std::uint64_t joined = values;
  if (CharacterAt(values, run) == '.') {
    const std::uint64_t afterPoint = nonDigits & (nonDigits - 1);
    joined = WithoutPoint(values, run);
    if (afterPoint == 0) {
      so = DigitsSoFar{at, at + 8, at + run, EightDigitsValue(joined << 8)};
      return WindowReading::kUnfinished;
    }
    stop = FirstMarked(afterPoint);
  }
  if (at + stop != end && !IsWordBlank(CharacterAt(values, stop), tabsSeparate)) {
    return WindowReading::kRefused;
  }
  const unsigned scale = stop == run ? 0 : stop - run - 1;
  digits.unit = kShortScales[scale];
  const unsigned count = run + scale;
  if (count == 0) return WindowReading::kRefused;
  digits.value = EightDigitsValue(joined << (64 - 8 * count));  // count is at most 7
  digits.count = static_cast<int>(count);
  digits.scale = static_cast<int>(scale);
  digits.stop = at + stop;
  return WindowReading::kRead;
}

// ---- The scanner -----------------------------------------------------------------------------

// A run of decimal digits: its value (exact up to 19 digits, wrapping beyond) and how many.
struct DigitRun {
  std::uint64_t value;
  int count;
};

// The value of eight digit characters in a window whose bytes xor 0x30 are all digit values.
inline bool TakeEightDigits(std::uint64_t window, std::uint64_t& value) {
  const std::uint64_t values = window ^ (0x30 * kEachByte);
  if (NonDigitBytes(values) != 0) return false;
  value = value * 100'000'000 + EightDigitsValue(values);
  return true;
}

// A cursor over one text [begin, end); a word ends at a blank (and a tab, where tabs separate) or
// at the end of the text. Positions are 1-based in the whole text: the character at the cursor,
// the length + 1 at the end. With kWindows, for a text of eight characters or more, the digits of
// a short decimal are read a window at a time where they fit.
template <bool kWindows>
class DecimalScanner {
 public:
  DecimalScanner(const char* begin, const char* end, bool tabsSeparate)
      : begin_(begin), at_(begin), end_(end), tabs_(tabsSeparate) {}

  bool AtEnd() const { return at_ == end_; }
  bool AtWordEnd() const { return at_ == end_ || IsWordBlank(*at_, tabs_); }
  char Peek() const { return at_ == end_ ? '\0' : *at_; }
  void Advance() { ++at_; }
  const char* At() const { return at_; }
  int Position() const { return static_cast<int>(at_ - begin_) + 1; }
  int EndPosition() const { return static_cast<int>(end_ - begin_) + 1; }

  void SkipBlanks() {
    while (at_ != end_ && IsWordBlank(*at_, tabs_)) ++at_;
  }
  // The word from the cursor to its end (the cursor after it), and its 0-based start.
  std::string_view TakeWord(std::size_t& start) {
    start = static_cast<std::size_t>(at_ - begin_);
    const char* const first = at_;
    while (!AtWordEnd()) ++at_;
    return std::string_view(first, static_cast<std::size_t>(at_ - first));
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  // Consumes a "+" or "-"; true for "-".
  bool TakeSign() {
    const char c = Peek();
    if (c != '+' && c != '-') return false;
    ++at_;
    return c == '-';
  }
  // The run of decimal digits at the cursor, eight a step while the text holds eight more.
  DigitRun TakeDigits() {
    const char* const first = at_;
    std::uint64_t value = 0;
    while (end_ - at_ >= 8 && TakeEightDigits(WindowAt(at_, end_), value)) at_ += 8;
    value = TakeDigitRun(at_, end_, value);
    return DigitRun{value, static_cast<int>(at_ - first)};
  }

  // Reads the word at the cursor as a short decimal and gives the image of its Real48; false (the
  // cursor then means nothing) when the word is of another form or its value lies near a midpoint.
  // The cursor is at a character of the text (not at its end).
  bool TakeShortImage(std::uint64_t& image) {
    // The sign is taken without a branch: a data file's signs come in no order.
    const bool negative = *at_ == '-';
    at_ += (negative | (*at_ == '+')) ? 1 : 0;
    if (at_ == end_) return false;
    ShortDigits digits;
    if (!ReadShortDigits(digits)) return false;
    at_ = digits.stop;
    if (digits.value == 0) {
      image = 0;  // a zero has no sign
      return true;
    }
    std::uint64_t rounded;
    if (!RoundDoubleBits(ToDouble(digits.value) * digits.unit, 2 * kShortProductMargin, rounded))
      return false;
    image = ImageOfPositiveDoubleBits(rounded) | (negative ? kImageSignBit : 0);
    return true;
  }

 private:
  bool ReadShortDigits(ShortDigits& digits) const {
    if constexpr (!kWindows) return ReadDigitsByCharacter(at_, end_, tabs_, digits);
    DigitsSoFar so;
    switch (ReadDigitsInWindow(at_, end_, tabs_, digits, so)) {
      case WindowReading::kRead: return true;
      case WindowReading::kRefused: return false;
      case WindowReading::kUnfinished: return FinishDigitsByCharacter(so, end_, tabs_, digits);
    }
    return false;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
  bool tabs_;
};

// What scan gives with the scanner that suits the text [begin, end): windows for a text of eight
// characters or more.
template <typename Scan>
auto ScanDecimals(const char* begin, const char* end, bool tabsSeparate, Scan scan) {
  if (end - begin >= 8) return scan(DecimalScanner<true>(begin, end, tabsSeparate));
  return scan(DecimalScanner<false>(begin, end, tabsSeparate));
}

}  // namespace numbers::internal
