#include "calc/line_split.h"

LineText PadTypedLine(std::string_view typed) {
  LineText line = MakeText<kLineCapacity>(typed);
  line.UpperCase();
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
