// The text forms of numbers, shared by the calculator and the editor so that a number reads and
// shows the same in both.
//
// ParseReal   [blanks] [+|-] (digits [. digits*] | . digits*) [(E|e) [+|-] (digits | $ hexdigits)]
//             with nothing after it, of any length. Limits: exponent part within -63..63; k =
//             exponent minus the number of digits after the point at most 38; the value at most
//             the largest Real48 once rounded to 40 bits (a text that rounds to the largest Real48
//             reads as it). A value that rounds below the range reads as 0; a negative zero reads
//             as 0. Correctly rounded (nearest, ties to even) for any number of digits.
// ParseInteger [blanks] [+|-] (digits | $ hexdigits), nothing after it; decimal magnitudes up to
//             2^31 - 1 (so "-2147483648" is invalid), hexadecimal the full 32-bit two's-complement
//             pattern, which "-" negates in 32 bits ("-$80000000" is the most negative value).
// Both give the value 0 and the 1-based position of the first character that breaks the syntax
// (length + 1 when the text ends too early) for an invalid text, and position 0 for a valid one.
// A text whose syntax holds but which breaks a limit gives the length + 1; a syntax error found
// anywhere is reported in preference to a broken limit. ParseInteger also tells which of the two
// it was. Neither faults.
//
// FormatReal  17 characters: sign place ("-" or blank), d.dddddddddd, "E", exponent sign, two
//             exponent digits. The eleven digits are the first eleven significant digits of the
//             exact value, rounded by the twelfth alone. Zero is " 0.0000000000E+00".
// FormatRealEngineering  the same eleven digits in the same 17 characters, with an exponent
//             that is a multiple of three and one, two or three digits before the point:
//             " 470.00000000E-03", " 47.000000000E+03", " 4.7000000000E+03". Zero is as above.
// FormatInteger  decimal digits with "-" for negatives, blanks in front up to the width; a longer
//             text is never cut.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/real48.h"

// a..z turned into A..Z in the eight characters of a word, each in a byte of its own, every other
// byte (those from 0x80 on included) as it was: the one upper-casing of the programs. A byte's low
// seven bits plus 0x1F reach 0x80 from "a" on, plus 0x05 from the character after "z" on, and
// neither sum carries into the next byte, so the order of the bytes does not matter.
constexpr std::uint64_t UpperCaseEight(std::uint64_t chars) {
  constexpr std::uint64_t kEach = 0x0101'0101'0101'0101;
  const std::uint64_t low = chars & (0x7F * kEach);
  const std::uint64_t fromA = low + 0x1F * kEach;
  const std::uint64_t pastZ = low + 0x05 * kEach;
  const std::uint64_t lowerCase = fromA & ~pastZ & ~chars & (0x80 * kEach);
  return chars ^ (lowerCase >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

// One character through the same rule.
constexpr char UpperCaseCharacter(char c) {
  return static_cast<char>(UpperCaseEight(static_cast<unsigned char>(c)));
}

// A text of at most N characters held in place: a length byte, then N character bytes, of which
// those past the length have no meaning. Assign, Append and UpperCase keep them zero where they
// were zero, so a text made empty ({} or MakeText) and changed only by them holds zeros there; a
// save file's bytes past a text are kept by its record image alone (save_record.h). The one text
// type of the programs' fixed-size state: labels and steps, entry lines, calculator lines, file
// names.
template <int N>
struct FixedText {
  static_assert(N > 0 && N <= 255, "the length must fit its byte");
  static constexpr int kCapacity = N;
  std::uint8_t length;
  char chars[N];

  std::string_view view() const { return std::string_view(chars, length); }
  bool empty() const { return length == 0; }
  bool operator==(std::string_view text) const { return view() == text; }
  // Replaces the text by its first N characters; the bytes past the new length are cleared.
  void Assign(std::string_view text) {
    const std::size_t kept = std::min<std::size_t>(text.size(), N);
    length = static_cast<std::uint8_t>(kept);
    if (kept != 0) std::memmove(chars, text.data(), kept);  // an empty view may hold no pointer
    std::memset(chars + kept, 0, N - kept);
  }
  // Appends one character while there is room.
  void Append(char c) {
    if (length < N) chars[length++] = c;
  }
  // Turns a..z into A..Z; every other character, letters beyond a..z included, stays.
  void UpperCase() {
    for (int at = 0; at < length; at += 8) {
      const auto count = static_cast<std::size_t>(std::min(8, length - at));
      std::uint64_t word = 0;
      std::memcpy(&word, chars + at, count);
      word = UpperCaseEight(word);
      std::memcpy(chars + at, &word, count);
    }
  }
};

// A FixedText holding text cut to N characters, every other byte zero.
template <int N>
FixedText<N> MakeText(std::string_view text) {
  FixedText<N> result{};
  result.Assign(text);
  return result;
}

struct RealParse {
  Real48 value;
  int errorPosition;  // 0: valid
};

// What broke an integer text: its syntax, or (with the syntax sound) the limit of its magnitude.
enum class IntegerFault : std::uint8_t { kNone, kSyntax, kLimit };

struct IntegerParse {
  std::int32_t value;
  int errorPosition;   // 0: valid
  IntegerFault fault;  // kNone exactly when errorPosition is 0
};

RealParse ParseReal(std::string_view text);
IntegerParse ParseInteger(std::string_view text);

struct RealText {
  static constexpr int kLength = 17;
  char chars[kLength];
  std::string_view view() const { return std::string_view(chars, kLength); }
};

struct IntegerText {
  static constexpr int kCapacity = 96;  // enough for any field width the programs use
  char chars[kCapacity];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};

RealText FormatReal(Real48 value);
RealText FormatRealEngineering(Real48 value);

// The shortest decimal text that ParseReal reads back to the same bits, at most 14 significant
// digits, in the E form of FormatReal without its sign place: "-" for a negative value, one
// digit, ".", at least one more digit, "E", the exponent's sign and two digits ("1.0E+00",
// "-1.25E-07", "0.0E+00"). Of two such texts of the fewest digits, the nearer to the value.
struct ExactText {
  static constexpr int kCapacity = 20;  // "-" d "." 13 digits "E+dd"
  char chars[kCapacity];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};
ExactText FormatRealExact(Real48 value);
IntegerText FormatInteger(std::int32_t value, int width);

// The field rule of every width-formatted output: text right-aligned in a field of at least width
// characters, blanks in front, the text never cut (the field holds at most IntegerText::kCapacity
// characters; a width beyond it gives fewer blanks).
IntegerText PadLeft(std::string_view text, int width);
