// ParseInteger on any text, checked against a plain reading of the syntax: the same verdict, the
// same error position, and for a valid text the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/text_syntax.h"
#include "numbers/text_forms.h"

namespace {

IntegerParse Reference(std::string_view text) {
  fuzz::SyntaxReader in(text);
  in.SkipBlanks();
  const bool negative = in.Sign();
  fuzz::Magnitude m;
  bool hex = false;
  if (int error = in.Whole(m, hex)) return {0, error, IntegerFault::kSyntax};
  if (!in.AtEnd()) return {0, in.BreakHere(), IntegerFault::kSyntax};
  const int pastEnd = static_cast<int>(text.size()) + 1;
  // Decimal up to 2^31 - 1; hexadecimal fills at most the 32 bits of the pattern.
  if (m.huge || m.value > (hex ? 0xFFFFFFFFull : 0x7FFFFFFFull))
    return {0, pastEnd, IntegerFault::kLimit};
  std::uint32_t pattern = static_cast<std::uint32_t>(m.value);
  if (negative) pattern = ~pattern + 1u;
  return {static_cast<std::int32_t>(pattern), 0, IntegerFault::kNone};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IntegerParse got = ParseInteger(text);
  const IntegerParse want = Reference(text);
  if (got.errorPosition != want.errorPosition || got.value != want.value ||
      got.fault != want.fault) {
    std::fprintf(
        stderr, "ParseInteger(\"%.*s\") gave value %d position %d fault %d; expected %d, %d, %d\n",
        static_cast<int>(size), text.data(), got.value, got.errorPosition,
        static_cast<int>(got.fault), want.value, want.errorPosition, static_cast<int>(want.fault));
    std::abort();
  }
  return 0;
}
