#include "console/clipboard.h"

#include <cstdint>

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Writes the base64 of text at out (with '=' padding) and gives the number of characters.
int PutBase64(std::string_view text, char* out) {
  int written = 0;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    const std::size_t left = text.size() - i;
    std::uint32_t group = static_cast<std::uint8_t>(text[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[i + 1])) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(text[i + 2]);
    out[written++] = kBase64[group >> 18 & 63];
    out[written++] = kBase64[group >> 12 & 63];
    out[written++] = left > 1 ? kBase64[group >> 6 & 63] : '=';
    out[written++] = left > 2 ? kBase64[group & 63] : '=';
  }
  return written;
}

}  // namespace

bool MakeClipboardSequence(std::string_view text, ClipboardSequence& sequence) {
  if (text.size() > ClipboardSequence::kTextCapacity) return false;
  constexpr std::string_view kStart = "\033]52;c;";
  int length = 0;
  for (const char c : kStart) sequence.chars[length++] = c;
  length += PutBase64(text, sequence.chars + length);
  sequence.chars[length++] = '\a';
  sequence.length = length;
  return true;
}
