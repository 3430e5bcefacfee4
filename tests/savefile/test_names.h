// The save name of a text that names a file, for tests that need one; a text that names no file
// throws, which fails the test.
#pragma once

#include <string_view>

#include "savefile/save_name.h"

inline SaveName TestName(std::string_view given) {
  return ParseSaveName(given, NameLength::kCut).name.value();
}
