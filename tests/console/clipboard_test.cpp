// The clipboard escape: the base64 of the text with its padding, and the limit of its length.
#include "console/clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClipboardSequence, Base64OfTheTextBetweenTheEscapeAndBel) {
  struct Case {
    std::string_view text;
    std::string_view base64;
  };
  const Case cases[] = {
      {"", ""},
      {"A", "QQ=="},
      {"AB", "QUI="},
      {"ABC", "QUJD"},
      {"3.0E+00 -4.5E+00", "My4wRSswMCAtNC41RSswMA=="},
  };
  for (const Case& c : cases) {
    ClipboardSequence sequence;
    ASSERT_TRUE(MakeClipboardSequence(c.text, sequence)) << c.text;
    EXPECT_EQ(sequence.view(), "\033]52;c;" + std::string(c.base64) + "\a") << c.text;
  }
}

TEST(ClipboardSequence, ATextBeyondTheCapacityIsRefused) {
  ClipboardSequence sequence;
  const std::string longest(ClipboardSequence::kTextCapacity, '9');
  ASSERT_TRUE(MakeClipboardSequence(longest, sequence));
  EXPECT_EQ(sequence.length, sequence.kCapacity);
  EXPECT_FALSE(MakeClipboardSequence(longest + "9", sequence));
}

}  // namespace
