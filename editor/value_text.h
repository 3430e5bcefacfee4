// The text of a store value in the text form of a save file: each part as the shortest decimal
// that reads back (ParseReal) to the same 40-bit number, in the calculator's E form: a sign for
// a negative, one digit, a point and more digits when there are more, "E", the exponent's sign
// and two digits. Zero is "0E+00". At most 14 significant digits are ever needed.
#pragma once

#include <string_view>

#include "numbers/real48.h"

struct ValueText {
  static constexpr int kCapacity = 24;
  char chars[kCapacity];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};

ValueText ShortestValueText(Real48 value);
