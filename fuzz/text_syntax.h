// A plain reading of the syntax of typed numbers, written separately from numbers/ so that the
// fuzz targets can check ParseReal and ParseInteger against it:
//   real     [blanks] [+|-] (digits [. digits*] | . digits*) [(E|e) [+|-] (digits | $ hexdigits)]
//   integer  [blanks] [+|-] (digits | $ hexdigits)
// with nothing after. The reader finds where the syntax breaks (1-based; length + 1 when the text
// ends too early) and hands back the parts; the limits are the caller's.
#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
inline int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// A run of digits read as a magnitude, saturating (`huge` set) instead of overflowing.
struct Magnitude {
  std::uint64_t value = 0;
  bool huge = false;
  void Add(int base, int digit) {
    if (value >
        (UINT64_MAX - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) {
      huge = true;
      return;
    }
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
};

class SyntaxReader {
 public:
  explicit SyntaxReader(std::string_view text) : text_(text) {}

  std::size_t at() const { return at_; }
  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool Accept(char c) {
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void SkipBlanks() {
    while (Accept(' ')) {
    }
  }
  // Optional sign; true when it was a minus.
  bool Sign() {
    if (Accept('-')) return true;
    Accept('+');
    return false;
  }
  // Where the syntax breaks at the current character: its 1-based position, or length + 1.
  int BreakHere() const { return static_cast<int>(at_) + 1; }

  // digits | $ hexdigits, read into m; returns 0 or the error position.
  int Whole(Magnitude& m, bool& hex) {
    hex = Accept('$');
    const int base = hex ? 16 : 10;
    const std::size_t start = at_;
    while (!AtEnd() && (hex ? IsHexDigit(Peek()) : IsDigit(Peek()))) {
      m.Add(base, HexValue(text_[at_]));
      ++at_;
    }
    return at_ == start ? BreakHere() : 0;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
