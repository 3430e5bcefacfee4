#include "savefile/save_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "numbers/text_forms.h"

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseCharacter(a[i]) != UpperCaseCharacter(b[i])) return false;
  }
  return true;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at text[at] when it is no control character (C0,
// DEL, C1), else 0.
std::size_t TextCharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // U+0080..U+009F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuationByte(text[at + i])) return 0;
  }
  return length;
}

bool IsText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = TextCharacterLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string_view WithoutSaveExtension(std::string_view name) {
  if (name.size() < kSaveExtension.size()) return name;
  const std::string_view tail = name.substr(name.size() - kSaveExtension.size());
  if (!SameIgnoringAsciiCase(tail, kSaveExtension)) return name;
  return name.substr(0, name.size() - kSaveExtension.size());
}

}  // namespace

struct SaveNameMaker {
  // The name of well-formed text without '/', in the case asked, with the extension appended and
  // the whole cut to 12 bytes, up to the last whole character.
  static SaveName Make(std::string_view base, NameCase nameCase, std::string_view extension) {
    SaveName name;
    std::size_t kept = std::min<std::size_t>(base.size(), SaveName::kCapacity);
    while (kept > 0 && kept < base.size() && IsContinuationByte(base[kept])) --kept;
    if (kept < base.size()) extension = {};
    for (std::size_t i = 0; i < kept; ++i) {
      name.chars_[i] = nameCase == NameCase::kUpperCase ? UpperCaseCharacter(base[i]) : base[i];
    }
    name.length_ = static_cast<std::uint8_t>(kept);
    for (const char c : extension) {
      if (name.length_ < SaveName::kCapacity) name.chars_[name.length_++] = c;
    }
    name.chars_[name.length_] = '\0';
    return name;
  }
};

SaveNameParse ParseSaveName(std::string_view given, NameLength length, NameCase nameCase) {
  if (!IsText(given)) return {std::nullopt, NameFault::kNotText};
  if (given.find('/') != std::string_view::npos) return {std::nullopt, NameFault::kHoldsSlash};
  if (length == NameLength::kAtMost12 &&
      (given.empty() || given.size() > static_cast<std::size_t>(SaveName::kCapacity))) {
    return {std::nullopt, NameFault::kLength};
  }
  return {SaveNameMaker::Make(WithoutSaveExtension(given), nameCase, kSaveExtension),
          NameFault::kNone};
}

SaveName FindSaveFile(const SaveName& formed) {
  struct stat status;
  if (fstatat(AT_FDCWD, formed.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
    return formed;
  }
  DIR* const folder = opendir(".");
  if (folder == nullptr) return formed;
  SaveName found = formed;
  int matches = 0;
  for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
    if (!SameIgnoringAsciiCase(formed.view(), entry->d_name)) continue;
    // Differing only in the case of ASCII letters, the entry's name is as valid as the formed one.
    if (++matches == 1) found = SaveNameMaker::Make(entry->d_name, NameCase::kAsGiven, "");
  }
  closedir(folder);
  return matches == 1 ? found : formed;
}
