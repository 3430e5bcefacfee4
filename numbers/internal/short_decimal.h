// The short decimals (internal to numbers/): [+|-] digits [. digits] or [+|-] . digits, at most
// 15 digits in all and no exponent, the form of nearly every number typed or given as data. They
// are read in one pass and converted with one IEEE division, beside the general reading of
// ParseReal, which takes every other text and gives the same bits for these.
//
// The conversion: the digits lie below 10^15 < 2^53, so they are a double exactly, and their
// product with the double nearest 10^-n (n at most 15 digits after the point) errs by less than
// 2^-52 relative, two rounding errors of at most 2^-53 (x87 code, which rounds the product to 64
// bits and then 53, adds 2^-64): less than 2.01 units of the last bit of the product, even at the
// foot of a binade. Where no midpoint between two 40-bit values lies within 4 such units of the
// product, the exact quotient lies on the same side of every midpoint as the product, and rounding
// the product to 40 bits gives the correctly rounded Real48. The rest (about one in a thousand)
// are left to the general reading. The values lie between 10^-15 and 10^15, inside the range.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "numbers/internal/exact.h"

namespace numbers::internal {

constexpr int kShortDecimalDigits = 15;

// The doubles nearest 10^-n.
constexpr double kShortScales[kShortDecimalDigits + 1] = {1e0,   1e-1,  1e-2,  1e-3, 1e-4,  1e-5,
                                                          1e-6,  1e-7,  1e-8,  1e-9, 1e-10, 1e-11,
                                                          1e-12, 1e-13, 1e-14, 1e-15};
// Units of the last bit of the product within which a midpoint leaves the rounding in doubt.
constexpr std::uint64_t kShortProductMargin = 4;

// A cursor over one text that reads short decimals word by word; a word ends at a blank (and a
// tab, where tabs separate) or at the end of the text.
class ShortDecimalReader {
 public:
  ShortDecimalReader(const char* begin, const char* end, bool tabsSeparate)
      : at_(begin), end_(end), tabs_(tabsSeparate) {}

  bool AtEnd() const { return at_ == end_; }
  void SkipBlanks() {
    while (at_ != end_ && IsBlank(*at_)) ++at_;
  }

  // Reads the word at the cursor as a short decimal and gives the image of its Real48; false (the
  // cursor then means nothing) when the word is of another form or its value lies near a midpoint.
  bool TakeImage(std::uint64_t& image) {
    const bool negative = *at_ == '-';
    if (negative || *at_ == '+') ++at_;
    const char* const first = at_;
    std::uint64_t digits = TakeDigits(0);  // wraps past 19 digits, and is then refused below
    const char* point = nullptr;
    if (at_ != end_ && *at_ == '.') {
      point = at_++;
      digits = TakeDigits(digits);
    }
    if (at_ != end_ && !IsBlank(*at_)) return false;
    const std::ptrdiff_t count = (at_ - first) - (point != nullptr ? 1 : 0);
    if (count == 0 || count > kShortDecimalDigits) return false;
    if (digits == 0) {
      image = 0;  // a zero has no sign
      return true;
    }
    const std::ptrdiff_t scale = point != nullptr ? at_ - point - 1 : 0;
    const double magnitude = ToDouble(digits) * kShortScales[scale];
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(negative ? -magnitude : magnitude);
    if (NearMidpoint<kDroppedBits>(bits, kShortProductMargin)) return false;
    // Adding half a unit carries into the kept bits exactly when the dropped ones are above half.
    const std::uint64_t rounded = bits + (std::uint64_t{1} << (kDroppedBits - 1));
    image = ImageOfDoubleBits(rounded, BiasedExponentOfDoubleBits(rounded));
    return true;
  }

 private:
  bool IsBlank(char c) const { return c == ' ' || (tabs_ && c == '\t'); }

  // The run of decimal digits at the cursor appended to digits; the cursor stops after it.
  std::uint64_t TakeDigits(std::uint64_t digits) {
    for (; at_ != end_; ++at_) {
      const unsigned digit = static_cast<unsigned char>(*at_) - unsigned{'0'};
      if (digit > 9) break;
      digits = digits * 10 + digit;
    }
    return digits;
  }

  const char* at_;
  const char* end_;
  bool tabs_;
};

}  // namespace numbers::internal
