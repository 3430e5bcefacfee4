/*
 * Copies text for display, putting '?' for each byte that is neither printable ASCII nor part of a
 * well-formed UTF-8 character other than a control. Text that does not fit is cut between
 * characters, and the result ends in a NUL unless capacity is 0.
 */
#include "console/shown_text.h"

namespace {

// The length of the well-formed UTF-8 character starting text[at] that is no control character,
// or 0.
std::size_t PrintableUtf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // U+0080..U+009F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // A lower second byte would be an overlong form of a value below U+0800.
    if (lead == 0xE0) low = 0xA0;
    // Higher second bytes would encode the surrogates, U+D800 to U+DFFF.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

void CopyShownText(std::string_view text, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  std::size_t put = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = c >= 0x20 && c < 0x7F ? 1 : 0;
    if (c >= 0x80) length = PrintableUtf8Length(text, at);
    if (length == 0) {
      if (put + 1 >= capacity) break;
      out[put++] = '?';
      ++at;
      continue;
    }
    // One place stays free for the NUL: with capacity 4, a three-byte character fits only when put
    // is 0.
    if (put + length >= capacity) break;
    for (std::size_t i = 0; i < length; ++i) out[put++] = text[at + i];
    at += length;
  }
  out[put] = '\0';
}
