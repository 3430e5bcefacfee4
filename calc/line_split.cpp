#include "calc/line_split.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Tabs turned into blanks in eight characters at once: a byte that equals the tab character
// becomes 0 under the xor, and only a zero byte's low seven bits plus 0x7F leave its top bit
// clear with the byte's own top bit clear too.
std::uint64_t BlankTabs(std::uint64_t chars) {
  constexpr std::uint64_t kEach = 0x0101'0101'0101'0101;
  const std::uint64_t x = chars ^ ('\t' * kEach);
  const std::uint64_t tabs = ~(((x & (0x7F * kEach)) + 0x7F * kEach) | x) & (0x80 * kEach);
  return chars ^ ((tabs >> 7) * ('\t' ^ ' '));
}

// The next up to eight characters of text from at (at < text.size()), the first in the lowest
// byte on a little-endian host (in the order memcpy gives them either way), zeros past the end.
// Near the end of a text of eight or more, its last eight characters are read whole and the ones
// before at are shifted out.
std::uint64_t EightFrom(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  if (text.size() >= 8) {
    const std::size_t from = std::min(at, text.size() - 8);
    std::memcpy(&word, text.data() + from, sizeof word);
    const int shift = 8 * static_cast<int>(at - from);
    return std::endian::native == std::endian::little ? word >> shift : word << shift;
  }
  for (std::size_t i = at; i < text.size(); ++i) {
    const int place = std::endian::native == std::endian::little ? static_cast<int>(i - at)
                                                                 : static_cast<int>(7 - (i - at));
    word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * place);
  }
  return word;
}

// The eight characters of the padded line from at, upper-cased and each tab a blank: zeros past
// the text.
std::uint64_t PaddedEight(std::string_view typed, std::size_t at) {
  return at < typed.size() ? BlankTabs(UpperCaseEight(EightFrom(typed, at))) : 0;
}

}  // namespace

// Eight characters at a time, read and written as whole words where they can be: a copy of the
// line in small pieces read back as a whole stalls the processor longer than the work takes. The
// bytes past the text are zero.
void PadTypedLine(std::string_view typed, LineText& line) {
  typed = typed.substr(0, std::min<std::size_t>(typed.size(), kLineCapacity));
  constexpr std::size_t kWholeWords = kLineCapacity / 8 * 8;
  for (std::size_t at = 0; at < kWholeWords; at += 8) {
    const std::uint64_t word = PaddedEight(typed, at);
    std::memcpy(line.chars + at, &word, sizeof word);
  }
  const std::uint64_t last = PaddedEight(typed, kWholeWords);
  std::memcpy(line.chars + kWholeWords, &last, kLineCapacity - kWholeWords);
  line.length = static_cast<std::uint8_t>(typed.size());
  line.Append(' ');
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
