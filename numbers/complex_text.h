// The text form of a complex number: "RE IM", one or two numbers of the ParseReal syntax
// (text_forms.h) separated by blanks. The one reading of a number pair, for the calculator's
// typed lines and replayed steps, its --run data lines and the editor's store values; each
// caller states its rule in a PairRules.
//
// Blanks before the first word, between the words and after the last are passed over (a run of
// several is one separator). The first word must be a number; a second word, when there is one,
// must be a number too and is the imaginary part (0 when left out, unless the rule wants both);
// a third word is refused. The error position is 1-based in the whole text: the character where
// ParseReal stopped inside the offending word, the first character of a word that should not be
// there, or the length + 1 when the text ends too early. The value holds the parts that did read
// (0 for the others), so that a caller with a lenient rule can take them.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/complex.h"

enum class PairFault : std::uint8_t {
  kNone,
  kFirstNotNumber,   // no word at all, or the first is no number
  kSecondNotNumber,  // the second word is no number
  kSecondMissing,    // one word where the rule wants two
  kExtraWord,        // a word after the second
};

struct PairRules {
  bool tabsSeparate = false;    // a tab is a blank too (lines of a file)
  bool secondRequired = false;  // a lone number is refused
};

struct ComplexParse {
  Complex value;
  PairFault fault;
  int errorPosition;  // 0: valid
};

ComplexParse ParseComplex(std::string_view text, PairRules rules);
