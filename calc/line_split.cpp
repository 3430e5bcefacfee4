#include "calc/line_split.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// a..z turned into A..Z in eight characters at once, every other byte (those from 0x80 on
// included) as it was: a byte's low seven bits plus 0x1F reach 0x80 from "a" on, plus 0x05 from
// the character after "z" on, and neither sum carries into the next byte.
std::uint64_t UpperCaseEight(std::uint64_t chars) {
  constexpr std::uint64_t kEach = 0x0101'0101'0101'0101;
  const std::uint64_t low = chars & (0x7F * kEach);
  const std::uint64_t fromA = low + 0x1F * kEach;
  const std::uint64_t pastZ = low + 0x05 * kEach;
  const std::uint64_t lowerCase = fromA & ~pastZ & ~chars & (0x80 * kEach);
  return chars ^ (lowerCase >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

}  // namespace

// The characters go through a zeroed buffer of whole eight-character words, as MakeText leaves
// the bytes past the text zero.
LineText PadTypedLine(std::string_view typed) {
  constexpr std::size_t kWords = (kLineCapacity + 7) / 8;
  std::uint64_t words[kWords] = {};
  const std::size_t kept = std::min<std::size_t>(typed.size(), kLineCapacity);
  std::memcpy(words, typed.data(), kept);
  for (std::uint64_t& word : words) word = UpperCaseEight(word);
  LineText line;
  std::memcpy(line.chars, words, kLineCapacity);
  line.length = static_cast<std::uint8_t>(kept);
  line.Append(' ');
  return line;
}

LineWords SplitLine(const LineText& line, LineText& extended) {
  extended = line;
  extended.Append(' ');
  extended.Append(' ');
  const std::string_view text = extended.view();
  const int n = line.length;

  // The first word ends at the first blank from the second character on; the second word starts
  // one place after that blank, or two places after the end of a first word that filled the line.
  int firstEnd = n;
  int secondStart = n + 1;
  for (int i = 1; i < n; ++i) {
    if (line.chars[i] == ' ') {
      firstEnd = i;
      secondStart = i + 1;
      break;
    }
  }
  LineWords words{text.substr(0, static_cast<std::size_t>(firstEnd)), std::string_view()};
  if (secondStart >= extended.length) return words;
  int secondEnd = secondStart + 1;
  while (secondEnd < extended.length && text[static_cast<std::size_t>(secondEnd)] != ' ')
    ++secondEnd;
  words.second = text.substr(static_cast<std::size_t>(secondStart),
                             static_cast<std::size_t>(secondEnd - secondStart));
  return words;
}
