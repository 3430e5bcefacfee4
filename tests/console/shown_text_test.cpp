// Texts from outside made safe for a message: what passes as it is and what becomes '?'.
#include "console/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownText, ControlBytesAndIllFormedUtf8BecomeQuestionMarks) {
  const struct {
    std::string_view text;
    std::string_view shown;
  } cases[] = {
      {"POLY.QXF", "POLY.QXF"},
      {"\x1b[2J.QXF", "?[2J.QXF"},
      {std::string_view("A\0B", 3), "A?B"},
      {"\t\r\n\x7f", "????"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"\xc2\x9b"
       "2J",
       "??2J"},                  // U+009B, the C1 CSI, in UTF-8
      {"\xc2\xa0", "\xc2\xa0"},  // U+00A0, the first character past the C1 controls
      {"\xe9t\xe9", "?t?"},      // Latin-1 bytes: no UTF-8
      {"\x9b", "?"},             // a lone C1 byte
      {"\xc3", "?"},             // a character cut short
      {"\xe2\x82", "??"},
      {"\xc0\xaf", "??"},            // an overlong '/'
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xf4\x90\x80\x80", "????"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownText(c.text).chars, std::string(c.shown)) << std::string(c.text);
  }
}

TEST(ShownText, ALongTextIsCutWithoutSplittingACharacter) {
  char out[6];
  CopyShownText(
      "ab\xe2\x82\xac"
      "cd",
      out, sizeof out);
  EXPECT_EQ(std::string(out), "ab\xe2\x82\xac");
  CopyShownText("abcd\xe2\x82\xac", out, sizeof out);
  EXPECT_EQ(std::string(out), "abcd");
  CopyShownText("abcdefgh", out, sizeof out);
  EXPECT_EQ(std::string(out), "abcde");
}

}  // namespace
