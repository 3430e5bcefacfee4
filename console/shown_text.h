// Texts from outside (file names, paths, arguments) made safe to write in a message on standard
// error: no byte of them may reach the terminal as a control character.
#pragma once

#include <cstddef>
#include <string_view>

// Copies text into out (capacity bytes, NUL-ended, cut when longer), with '?' for each control
// byte (0..31, 127), each byte that is not part of a well-formed UTF-8 character, and each
// character U+0080..U+009F (the C1 controls) in UTF-8.
void CopyShownText(std::string_view text, char* out, std::size_t capacity);

// The same, with a buffer of its own, for one message.
struct ShownText {
  explicit ShownText(std::string_view text) { CopyShownText(text, chars, sizeof chars); }
  char chars[4200];
};
