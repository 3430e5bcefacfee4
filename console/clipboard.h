// The terminal escape that sets the clipboard: OSC 52 with the text in base64, ended by BEL. A
// terminal (or tmux with `set-clipboard on`) that allows it puts the text on its clipboard; one
// that does not ignores the sequence.
#pragma once

#include <string_view>

struct ClipboardSequence {
  // "ESC ] 52 ; c ;", the base64 of at most kTextCapacity bytes, BEL.
  static constexpr int kTextCapacity = 96;
  static constexpr int kCapacity = 7 + (kTextCapacity + 2) / 3 * 4 + 1;
  char chars[kCapacity];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};

// The sequence for text; false (and nothing made) for a text longer than kTextCapacity.
bool MakeClipboardSequence(std::string_view text, ClipboardSequence& sequence);
