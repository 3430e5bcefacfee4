// The one upper-casing: every byte value at every place of the eight, beside bytes of every kind,
// turns as the rule of one character says (a..z to A..Z, every other byte as it was), and a
// FixedText of any length turns its text and no byte past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "numbers/text_forms.h"

namespace {

char ByRule(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

TEST(UpperCase, EveryByteAtEveryPlaceTurnsByItself) {
  std::mt19937_64 random(2601);
  for (int byte = 0; byte < 256; ++byte) {
    for (int place = 0; place < 8; ++place) {
      for (int trial = 0; trial < 16; ++trial) {
        std::uint64_t word = random();
        word = (word & ~(std::uint64_t{0xFF} << (8 * place))) |
               (static_cast<std::uint64_t>(byte) << (8 * place));
        const std::uint64_t upper = UpperCaseEight(word);
        for (int i = 0; i < 8; ++i) {
          const auto in = static_cast<unsigned char>(word >> (8 * i));
          const auto out = static_cast<char>(upper >> (8 * i));
          ASSERT_EQ(out, ByRule(in)) << "byte " << int{in} << " at " << i;
        }
      }
    }
    EXPECT_EQ(UpperCaseCharacter(static_cast<char>(byte)),
              ByRule(static_cast<unsigned char>(byte)));
  }
}

TEST(UpperCase, AFixedTextTurnsItsTextAlone) {
  for (int length = 0; length <= 37; ++length) {
    FixedText<37> text{};
    std::string typed;
    for (int i = 0; i < length; ++i) typed += static_cast<char>("az{`@Z\xE9 1"[i % 9]);
    text.Assign(typed);
    for (int i = length; i < 37; ++i) text.chars[i] = 'q';
    text.UpperCase();
    std::string expected;
    for (const char c : typed) expected += ByRule(static_cast<unsigned char>(c));
    EXPECT_EQ(text.view(), expected);
    for (int i = length; i < 37; ++i) EXPECT_EQ(text.chars[i], 'q') << length;
  }
}

}  // namespace
