// The one reading of a calculator line. ClassifyLine decides, for a typed line (padded) and a
// replayed step (as stored) alike, what the line is: a lone minus, a number pair, a constant, a
// command of the table with its second word, a word typed in full, a label to recall, or a
// refusal with its kind. The calculator carries a line out by that reading, and a replay keeps
// the reading of each step while the step stays as it was.
//
// A typed line is read strictly: a word after a command that takes none, a third word after a
// command that takes one, a word after a number pair, and a first word that begins like a number
// (a digit or a point, or a sign before one) but is none are refused. A line "=" followed by a
// number pair is a constant. A replayed step keeps the lenient reading that stored programs have
// always had: what follows the words a step uses is passed over, a second word that is no number
// gives the imaginary part 0, and "=" is no constant there.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/line_split.h"
#include "calc/refusal.h"
#include "numbers/complex.h"

struct Command;

enum class LineOrigin : std::uint8_t { kTyped, kReplayed };

enum class LineClass : std::uint8_t {
  kLoneMinus,  // "- ": X2 minus X1
  kNumber,     // a number pair, in value
  kConstant,   // "=" and a number pair, in value; recorded as the number step in constantStep
  kCommand,    // a row of the command table, with its second word
  kFullWord,   // a word typed in full; a labeled store of that label is recalled instead
  kLabel,      // first is a label to recall
  kRefused,    // refused as refusal, for the reason in reasonParts
};

// The refusal and its reason are set for kRefused alone.
struct LineReading {
  LineClass kind;
  RefusalKind refusal;            // kRefused
  const Command* command;         // kCommand and kFullWord, else null
  Complex value;                  // kNumber and kConstant (0 else)
  std::string_view first;         // the first word (kCommand, kFullWord, kLabel; "-" or "" else)
  std::string_view second;        // the second word (kCommand; "" else)
  std::string_view constantStep;  // kConstant: the step it records while memorizing
  RefusalReason reason;           // kRefused
};

// Reads line. The views of the reading point into line and into extended, which the caller keeps
// for as long as it uses them; constantStep points into constantBuffer.
LineReading ClassifyLine(const LineText& line, LineOrigin origin, LineText& extended,
                         LineText& constantBuffer);
