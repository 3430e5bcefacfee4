#include "numbers/complex_text.h"

#include "numbers/internal/decimal_scanner.h"
#include "numbers/text_forms.h"

namespace {

ComplexParse Fault(Complex value, PairFault fault, int position) {
  return ComplexParse{value, fault, position};
}

int PositionIn(std::size_t wordStart, int positionInWord) {
  return static_cast<int>(wordStart) + positionInWord;
}

// The common pair, one or two short decimals, read in one pass into the images of its parts; false
// for every other text, which the general reading then takes, faults and all.
bool ReadShortPair(std::string_view text, PairRules rules, std::uint64_t& re, std::uint64_t& im) {
  const auto readPair = [&](auto words) {
    words.SkipBlanks();
    if (words.AtEnd() || !words.TakeShortImage(re)) return false;
    words.SkipBlanks();
    if (words.AtEnd()) {
      im = 0;
      if (rules.secondRequired) return false;
    } else {
      if (!words.TakeShortImage(im)) return false;
      words.SkipBlanks();
      if (!words.AtEnd()) return false;
    }
    return true;
  };
  return numbers::internal::ScanDecimals(text.data(), text.data() + text.size(), rules.tabsSeparate,
                                         readPair);
}

// Kept out of line, so that the common pair is read without the registers this one needs.
[[gnu::noinline]] ComplexParse ReadAnyPair(std::string_view text, PairRules rules) {
  numbers::internal::DecimalScanner<false> words(text.data(), text.data() + text.size(),
                                                 rules.tabsSeparate);
  // The next word and its 0-based start; false at the end of the text.
  const auto next = [&words](std::string_view& word, std::size_t& start) {
    words.SkipBlanks();
    if (words.AtEnd()) return false;
    word = words.TakeWord(start);
    return true;
  };
  std::string_view word;
  std::size_t start = 0;
  Complex value = kComplexZero;
  if (!next(word, start)) return Fault(value, PairFault::kFirstNotNumber, words.EndPosition());
  const RealParse re = ParseReal(word);
  if (re.errorPosition != 0) {
    return Fault(value, PairFault::kFirstNotNumber, PositionIn(start, re.errorPosition));
  }
  value.re = re.value;
  if (!next(word, start)) {
    if (rules.secondRequired) return Fault(value, PairFault::kSecondMissing, words.EndPosition());
    return ComplexParse{value, PairFault::kNone, 0};
  }
  const RealParse im = ParseReal(word);
  if (im.errorPosition != 0) {
    return Fault(value, PairFault::kSecondNotNumber, PositionIn(start, im.errorPosition));
  }
  value.im = im.value;
  if (next(word, start)) return Fault(value, PairFault::kExtraWord, PositionIn(start, 1));
  return ComplexParse{value, PairFault::kNone, 0};
}

}  // namespace

ComplexParse ParseComplex(std::string_view text, PairRules rules) {
  using numbers::internal::FromImage;
  std::uint64_t re, im;
  if (ReadShortPair(text, rules, re, im)) {
    return ComplexParse{Complex{FromImage(re), FromImage(im)}, PairFault::kNone, 0};
  }
  return ReadAnyPair(text, rules);
}
