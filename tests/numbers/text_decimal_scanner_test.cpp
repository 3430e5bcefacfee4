// The eight-character reading of a short decimal's digits against the reading by character: the
// same digits, count, scale and end wherever the word fits in a window, the same when the
// characters finish a longer word, and a refusal only where the characters refuse too. Every
// text lies in a buffer of its own exact size, so that a read past its end is a fault under the
// address sanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "numbers/complex_text.h"
#include "numbers/internal/decimal_scanner.h"
#include "numbers/text_forms.h"

namespace {

using numbers::internal::DigitsSoFar;
using numbers::internal::FinishDigitsByCharacter;
using numbers::internal::ReadDigitsByCharacter;
using numbers::internal::ReadDigitsInWindow;
using numbers::internal::ShortDigits;
using numbers::internal::WindowReading;

// A copy of text in a heap block of exactly its size.
class ExactBuffer {
 public:
  explicit ExactBuffer(std::string_view text)
      : size_(text.size()), bytes_(new char[text.size() == 0 ? 1 : text.size()]) {
    text.copy(bytes_.get(), size_);
  }
  const char* begin() const { return bytes_.get(); }
  const char* end() const { return bytes_.get() + size_; }

 private:
  std::size_t size_;
  std::unique_ptr<char[]> bytes_;
};

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
    }
  }
  return shown;
}

// Both readings from every start in the text, with and without tabs as blanks. The window reads
// every word the characters read whose digits and point take at most seven characters (one more
// for what ends the word); it refuses only words the characters refuse, and leaves a longer word
// unfinished after its first eight characters, for the characters to finish the same.
void ExpectSameReadings(std::string_view text) {
  if (text.size() < 8) return;  // the window reading is for texts of eight or more
  const ExactBuffer buffer(text);
  for (const char* at = buffer.begin(); at != buffer.end(); ++at) {
    for (const bool tabs : {false, true}) {
      ShortDigits byCharacter{}, inWindow{};
      const bool read = ReadDigitsByCharacter(at, buffer.end(), tabs, byCharacter);
      const bool fits = read && byCharacter.stop - at <= 7;
      DigitsSoFar so{};
      const WindowReading reading = ReadDigitsInWindow(at, buffer.end(), tabs, inWindow, so);
      std::string where = Shown(text);
      where += " from " + std::to_string(at - buffer.begin());
      where += tabs ? " with tabs" : "";
      SCOPED_TRACE(where);
      ASSERT_EQ(reading == WindowReading::kRead, fits);
      if (reading == WindowReading::kRefused) {
        EXPECT_FALSE(read);
      }
      if (reading == WindowReading::kUnfinished) {
        ASSERT_EQ(so.at, at + 8);
        ASSERT_EQ(FinishDigitsByCharacter(so, buffer.end(), tabs, inWindow), read);
      }
      if (!read || reading == WindowReading::kRefused) continue;
      EXPECT_EQ(inWindow.value, byCharacter.value);
      EXPECT_EQ(inWindow.count, byCharacter.count);
      EXPECT_EQ(inWindow.scale, byCharacter.scale);
      EXPECT_EQ(inWindow.unit, byCharacter.unit);
      EXPECT_EQ(inWindow.stop, byCharacter.stop);
    }
  }
}

// Bytes that border on the digits, the point and the blanks in value or in the low seven bits,
// and those that can carry into a neighbour in the window's tests.
constexpr unsigned char kOddBytes[] = {0x00, '\t', '\n', ' ',  '+',  '-',         '/',
                                       ':',  'E',  'e',  0x10, 0x19, 0x2E ^ 0x80, 0x80,
                                       0x8A, 0xA0, 0xB0, 0xB9, 0xFF};

char RandomCharacter(std::mt19937_64& random) {
  const unsigned pick = random() % 16;
  if (pick < 9) return static_cast<char>('0' + random() % 10);
  if (pick < 11) return '.';
  if (pick < 13) return random() % 2 == 0 ? ' ' : '\t';
  return static_cast<char>(kOddBytes[random() % sizeof kOddBytes]);
}

TEST(ShortDecimalWindow, GeneratedWordsReadAsByCharacter) {
  std::mt19937_64 random(2042);
  for (int i = 0; i < 40'000; ++i) {
    std::string text;
    const int length = 8 + static_cast<int>(random() % 21);  // from every start: words of 0-20
    for (int k = 0; k < length; ++k) text += RandomCharacter(random);
    ExpectSameReadings(text);
    if (HasFailure()) return;
  }
}

TEST(ShortDecimalWindow, WordsOfShortDecimalsAtEveryDistanceFromTheEnd) {
  const std::string words[] = {"1",  "-7.25", "8.5269",  "-3.8044",  "12.3456",
                               ".5", "5.",    "1234567", "12345678", "0.000001",
                               ".",  "-",     "+.",      "99.99999"};
  for (const std::string& word : words) {
    for (const std::string before : {"", " ", "  +", "1.5 "}) {
      for (const std::string after :
           {"", " ", "\t", " 2", "\t2.25", "  3.1416  ", "x", "\t\t\t\t"}) {
        ExpectSameReadings(before + word + after);
        ExpectSameReadings("        " + before + word + after);
      }
    }
  }
}

TEST(ShortDecimalWindow, EveryByteAtEveryPlaceOfTheWindow) {
  for (const std::string base :
       {"1234567 89", "1.234567 8", "123456.7 ", ".1234567", "12 34 5.6"}) {
    for (std::size_t place = 0; place < 9 && place < base.size(); ++place) {
      for (unsigned byte = 0; byte < 256; ++byte) {
        std::string text = base;
        text[place] = static_cast<char>(byte);
        ExpectSameReadings(text);
        if (HasFailure()) return;
      }
    }
  }
}

// Through the public readings: a pair read with windows, each word alone by character (six or
// seven characters), in a buffer that ends where the text does.
TEST(ShortDecimalWindow, PairsReadAsTheirWordsAlone) {
  std::mt19937_64 random(1105);
  for (int i = 0; i < 20'000; ++i) {
    std::string words[2];
    for (std::string& word : words) {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%s%u.%04u", random() % 2 == 0 ? "-" : "",
                    static_cast<unsigned>(random() % 10), static_cast<unsigned>(random() % 10000));
      word = digits;
    }
    const bool tabs = random() % 2 == 0;
    const std::string text = words[0] + (tabs ? "\t" : " ") + words[1];
    const ExactBuffer buffer(text);
    const ComplexParse pair = ParseComplex(std::string_view(buffer.begin(), text.size()),
                                           PairRules{.tabsSeparate = tabs});
    const RealParse re = ParseReal(words[0]), im = ParseReal(words[1]);
    ASSERT_EQ(pair.fault, PairFault::kNone) << text;
    ASSERT_EQ(re.errorPosition + im.errorPosition, 0) << text;
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(pair.value.re.bytes), 6),
              std::string_view(reinterpret_cast<const char*>(re.value.bytes), 6))
        << text;
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(pair.value.im.bytes), 6),
              std::string_view(reinterpret_cast<const char*>(im.value.bytes), 6))
        << text;
    if (HasFailure()) return;
  }
}

}  // namespace
