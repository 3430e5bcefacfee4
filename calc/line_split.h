// The words of a calculator line.
//
// A line is at most 37 characters. A typed line is padded: upper-cased (a..z only), each tab a
// blank, with one blank appended when there is room. The first word runs from the first character
// up to the first blank at the second character or later (so one leading blank belongs to it), or
// to the end. The second word is taken from the line with two blanks appended (still at most 37
// characters): it begins just after the blank that ended the first word and runs up to the next
// blank after its own first character, or to the end; it may begin with a blank, and a line without
// a second word gives " ". A replayed step is split the same way, without padding.
#pragma once

#include <string_view>

#include "numbers/text_forms.h"

constexpr int kLineCapacity = 37;

// A line of at most 37 characters, held in place.
using LineText = FixedText<kLineCapacity>;

// The typed line upper-cased, its tabs made blanks, with one blank appended, into line.
void PadTypedLine(std::string_view typed, LineText& line);

struct LineWords {
  std::string_view first;
  std::string_view second;
};

// Splits line into its first and second word. The views point into extended, a buffer the caller
// keeps for as long as it uses them (the second word may reach into the appended blanks).
LineWords SplitLine(const LineText& line, LineText& extended);
