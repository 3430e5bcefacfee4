// ParseReal on any text, checked against a plain reading of the syntax: the same verdict and
// error position; for a valid text a value within one unit of the last place of the decimal value
// (half a unit for up to 12 significant digits), with the sign typed; zero and every invalid text
// as six zero bytes. Texts within a hair of the ends of the range may go either way. A text without
// blanks reads the same as both parts of a number pair.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/text_syntax.h"
#include "numbers/complex_text.h"
#include "numbers/text_forms.h"
#include "tests/numbers/real48_conversions.h"

namespace {

const long double kLargest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
const long double kSmallest = std::ldexp(1.0L, -128);
const long double kBand = std::ldexp(1.0L, -38);  // relative width of the undecided borders

enum class Verdict { kValid, kInvalid, kEither };

struct Expected {
  Verdict verdict;
  int errorPosition;      // for kInvalid
  long double value = 0;  // for kValid: the decimal value, rounded only by long double
  bool negative = false;
  int significantDigits = 0;
};

Expected Reference(std::string_view text) {
  fuzz::SyntaxReader in(text);
  in.SkipBlanks();
  const bool negative = in.Sign();
  std::string digits;
  long long fractionDigits = 0;
  auto readDigits = [&](bool fraction) {
    while (fuzz::IsDigit(in.Peek())) {
      digits += in.Peek();
      fractionDigits += fraction;
      in.Accept(in.Peek());
    }
  };
  if (fuzz::IsDigit(in.Peek())) {
    readDigits(false);
    if (in.Accept('.')) readDigits(true);
  } else if (in.Accept('.')) {
    readDigits(true);
  } else {
    return {Verdict::kInvalid, in.BreakHere()};
  }
  bool exponentNegative = false;
  fuzz::Magnitude exponent;
  bool hex = false;
  if (in.Accept('E') || in.Accept('e')) {
    exponentNegative = in.Sign();
    if (int error = in.Whole(exponent, hex)) return {Verdict::kInvalid, error};
  }
  if (!in.AtEnd()) return {Verdict::kInvalid, in.BreakHere()};

  const int pastEnd = static_cast<int>(text.size()) + 1;
  const Expected invalid{Verdict::kInvalid, pastEnd};
  // A hexadecimal exponent that fills 32 bits might be read as a negative pattern.
  if (hex && (exponent.huge || exponent.value > 0x7FFFFFFF)) return {Verdict::kEither, pastEnd};
  if (exponent.huge || exponent.value > 63) return invalid;
  const long long e = exponentNegative ? -static_cast<long long>(exponent.value)
                                       : static_cast<long long>(exponent.value);
  const long long k = e - fractionDigits;
  if (k > 38) return invalid;

  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : digits.substr(first);
  Expected valid{Verdict::kValid, 0};
  valid.negative = negative;
  if (significant.empty()) return valid;  // zero
  const std::string decimal = significant + "e" + std::to_string(k);
  valid.value = std::strtold(decimal.c_str(), nullptr);
  valid.significantDigits = static_cast<int>(significant.find_last_not_of('0') + 1);
  const long double v = valid.value;
  if (v > kLargest * (1 + kBand)) return invalid;
  if (v >= kLargest * (1 - kBand)) return {Verdict::kEither, pastEnd};
  if (v >= kSmallest * (1 - kBand) && v <= kSmallest * (1 + kBand)) return {Verdict::kEither, 0};
  return valid;
}

bool AllZeroBytes(Real48 x) {
  for (std::uint8_t b : x.bytes) {
    if (b != 0) return false;
  }
  return true;
}

[[noreturn]] void Fail(std::string_view text, const RealParse& got, const char* what) {
  std::fprintf(stderr, "ParseReal(\"%.*s\"): %s (position %d, value %.20Lg, bytes",
               static_cast<int>(text.size()), text.data(), what, got.errorPosition,
               RealToLongDouble(got.value));
  for (std::uint8_t b : got.value.bytes) std::fprintf(stderr, " %02X", b);
  std::fprintf(stderr, ")\n");
  std::abort();
}

// The word twice as a pair gives both parts as ParseReal gives the word, or refuses the first.
void CheckAsPair(std::string_view text, const RealParse& got) {
  if (text.find_first_of(" \t") != std::string_view::npos) return;
  const std::string line = std::string(text) + "\t" + std::string(text);
  const ComplexParse pair = ParseComplex(line, PairRules{.tabsSeparate = true});
  if (got.errorPosition != 0) {
    if (pair.fault != PairFault::kFirstNotNumber) Fail(text, got, "refused, but not as a pair");
    return;
  }
  if (pair.fault != PairFault::kNone || !RealBitsEqual(pair.value.re, got.value) ||
      !RealBitsEqual(pair.value.im, got.value)) {
    Fail(text, got, "read otherwise as both parts of a pair");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RealParse got = ParseReal(text);
  const Expected want = Reference(text);
  CheckAsPair(text, got);
  if (got.errorPosition != 0 && !AllZeroBytes(got.value)) Fail(text, got, "invalid but not zero");
  if (RealIsZero(got.value) && !AllZeroBytes(got.value)) Fail(text, got, "a zero with stray bytes");
  switch (want.verdict) {
    case Verdict::kEither:
      if (got.errorPosition != 0 && got.errorPosition != want.errorPosition) {
        Fail(text, got, "wrong error position at the edge of the range");
      }
      return 0;
    case Verdict::kInvalid:
      if (got.errorPosition != want.errorPosition) {
        std::fprintf(stderr, "expected error position %d\n", want.errorPosition);
        Fail(text, got, "wrong error position");
      }
      return 0;
    case Verdict::kValid: break;
  }
  if (got.errorPosition != 0) Fail(text, got, "a valid text refused");
  const long double v = want.value;
  if (v < kSmallest) {
    if (!RealIsZero(got.value)) Fail(text, got, "a value under the range is not zero");
    return 0;
  }
  if (RealIsZero(got.value)) Fail(text, got, "a value in the range read as zero");
  if (RealIsNegative(got.value) != want.negative) Fail(text, got, "wrong sign");
  const long double unit = std::ldexp(1.0L, got.value.bytes[0] - 129 - 39);
  const long double error = std::fabs(std::fabs(RealToLongDouble(got.value)) - v);
  const long double slack = v * std::ldexp(1.0L, -62);  // the reference's own rounding
  const long double allowed = (want.significantDigits <= 12 ? unit / 2 : unit) + slack;
  if (error > allowed) {
    std::fprintf(stderr, "expected %.25Lg, off by %.3Lg units\n", v, error / unit);
    Fail(text, got, "value not rounded closely enough");
  }
  return 0;
}
