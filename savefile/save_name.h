// The names of save files: how a name given becomes a file name, which names name a file, and
// how a formed name finds the file that LOAD, --run and the editor read. The one place of the
// ".QXF" extension, of the 12-character cut and of ASCII case folding for names.
#pragma once

#include <string_view>

#include "numbers/text_forms.h"

// The file name of a save file, at most 12 characters.
using SaveFileName = FixedText<12>;

constexpr std::string_view kSaveExtension = ".QXF";

// The name ended by a NUL byte, as the system calls take it.
struct SystemName {
  char chars[SaveFileName::kCapacity + 1];
};
SystemName SystemNameOf(const SaveFileName& name);

// The name given, ".QXF" appended, the whole cut to 12 characters (a name of 12 characters or
// more gets no extension).
SaveFileName MakeSaveFileName(std::string_view name);
// The same for a name written on a line, which is upper-cased with the rest of the line (a..z).
SaveFileName MakeSaveFileNameOnLine(std::string_view name);

// The name without a trailing ".QXF" in any case of its letters.
std::string_view WithoutSaveExtension(std::string_view name);

// True when the two texts differ at most in the case of ASCII letters.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

// Save files live directly in the current folder: a name holding '/' (which would lead into
// another folder), a NUL byte (which would cut it short to another name) or any other control
// byte (0..31 and 127, which a listing would carry to the terminal as commands), or a name that
// is empty, "." or "..", names no file. Bytes above 127 (Latin-1 letters, UTF-8) are kept.
bool NamesAFile(std::string_view name);

// The file to read for a formed name: the name itself when anything of that name is in the
// current folder (or it names no file); else the one entry of the current folder whose name
// differs from it only in the case of ASCII letters; with none or several, the name itself
// (which is then not found).
SaveFileName FindSaveFile(const SaveFileName& formed);
