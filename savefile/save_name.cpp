/*
 * Forms save file names and finds the files they stand for, keeping no state between calls. A
 * given name becomes a file name in MakeSaveFileName, and FindSaveFile then looks for the result
 * in the current folder. The folder is scanned only when the exact name is absent, so an exact
 * match wins over one in another case.
 */
#include "savefile/save_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsControlByte(char c) {
  // Where char is signed, bytes above 127 are negative and would count as below 0x20 without this
  // cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

SystemName SystemNameOf(const SaveFileName& name) {
  // The zero fill supplies the ending NUL: at most 12 of the 13 places are copied over.
  SystemName result{};
  std::memcpy(result.chars, name.chars, name.length);
  return result;
}

SaveFileName MakeSaveFileName(std::string_view name) {
  SaveFileName result = MakeText<SaveFileName::kCapacity>(name);
  // The cut can fall inside the extension: ABCDEFGHIJ becomes ABCDEFGHIJ.Q.
  for (const char c : kSaveExtension) result.Append(c);
  return result;
}

SaveFileName MakeSaveFileNameOnLine(std::string_view name) {
  SaveFileName upper = MakeText<SaveFileName::kCapacity>(name);
  upper.UpperCase();
  return MakeSaveFileName(upper.view());
}

std::string_view WithoutSaveExtension(std::string_view name) {
  if (name.size() < kSaveExtension.size()) return name;
  const std::string_view tail = name.substr(name.size() - kSaveExtension.size());
  if (!SameIgnoringAsciiCase(tail, kSaveExtension)) return name;
  return name.substr(0, name.size() - kSaveExtension.size());
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool NamesAFile(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c == '/' || IsControlByte(c)) return false;
  }
  return true;
}

SaveFileName FindSaveFile(const SaveFileName& formed) {
  struct stat status;
  const SystemName exact = SystemNameOf(formed);
  if (!NamesAFile(formed.view()) ||
      fstatat(AT_FDCWD, exact.chars, &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
    return formed;
  }
  DIR* const folder = opendir(".");
  if (folder == nullptr) return formed;
  SaveFileName found = formed;
  int matches = 0;
  for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
    if (!SameIgnoringAsciiCase(formed.view(), entry->d_name)) continue;
    // Counting goes on past the first match, because a second one makes the choice ambiguous and
    // formed is returned.
    if (++matches == 1) found.Assign(entry->d_name);
  }
  closedir(folder);
  return matches == 1 ? found : formed;
}
