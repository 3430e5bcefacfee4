// The text form of a save file, for reading, diffing and editing outside the editor's menus:
//
//   # comment lines and blank lines are allowed anywhere
//   step "MEM "                        the program steps in order, one a line, up to the end step
//   store 0 "POLIMP" 1.5E+00 -2.0E+00  stores 0 to 9: the label, then the value
//   store 12 3.25E+02 0.0E+00          a numbered store 10 to 50
//
// A quoted text holds a step's or a label's exact bytes: printable ASCII as itself except for
// \" and \\, every other byte as \xHH. A value is one number (the imaginary part 0) or two, as
// the calculator reads a number entry. The written text opens with comment lines, the last of
// which counts the program's data-entry steps ("@"); then it holds every step, the labels and
// values of stores 0 to 9, and every numbered store that is not 0+0i, in that order; each value
// part is the shortest decimal that reads back to the same bits (FormatRealExact).
//
// Reading a text gives the record that it describes, every byte of no meaning zero: the steps,
// then the end step "! " unless the text holds 100 steps; a store not listed is 0+0i with an
// empty label. Writing the record read gives the text again; reading the text written for a
// record gives back its program, every store and every label bit for bit.
#pragma once

#include <cstddef>
#include <string_view>

#include "savefile/save_record.h"

// A text of the form, held in place: the longest a record gives is about 12 KB.
struct SaveText {
  static constexpr std::size_t kCapacity = 1 << 15;
  char chars[kCapacity];
  std::size_t length;
  std::string_view view() const { return std::string_view(chars, length); }
};

void WriteSaveText(const SaveRecord& record, SaveText& text);

// What is wrong with a text: the line (1-based) and why, for the message "LINE: WHY".
struct TextFault {
  int line;  // 0: the text is sound
  char why[96];
};

// Reads the whole text into record; on a fault record holds nothing that should be used.
TextFault ReadSaveText(std::string_view text, SaveRecord& record);
