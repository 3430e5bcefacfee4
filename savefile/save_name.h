// The names of save files. ParseSaveName is the one place that turns what a user gave (a word of
// a calculator's line, an answer at a name prompt, a command-line argument) into a SaveName: the
// ".QXF" extension, the 12-character cut, the case of a line and the rule of which texts name a
// file all live here. A SaveName holds only a valid name, so the file API (save_file.h), which
// takes nothing else, never checks a name again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

constexpr std::string_view kSaveExtension = ".QXF";

// The file name of a save file in the current folder: 1 to 12 bytes of well-formed UTF-8 with no
// control character (C0, DEL, C1) and no '/'. Made only by ParseSaveName and FindSaveFile; a
// SaveName made by default is ".QXF", the file name that the empty name gives.
class SaveName {
 public:
  static constexpr int kCapacity = 12;

  SaveName() : chars_{'.', 'Q', 'X', 'F'}, length_(4) {}

  std::string_view view() const { return std::string_view(chars_, length_); }
  // The name ended by a NUL byte, as the system calls take it.
  const char* c_str() const { return chars_; }
  bool operator==(const SaveName& other) const { return view() == other.view(); }

 private:
  friend struct SaveNameMaker;  // save_name.cpp
  char chars_[kCapacity + 1];
  std::uint8_t length_;
};

// How the text given is taken.
enum class NameLength : std::uint8_t {
  kCut,       // SAV and LOAD: a name of more than 12 characters is cut to 12; "" gives ".QXF"
  kAtMost12,  // the editor: a name of 1 to 12 characters, any other refused (never cut)
};
enum class NameCase : std::uint8_t {
  kAsGiven,   // a name typed at a prompt or given as an argument
  kUpperCase  // a..z become A..Z, as on a calculator's line
};

// Why a text names no file.
enum class NameFault : std::uint8_t {
  kNone,
  kHoldsSlash,  // it would lead into another folder: save files are in the current folder
  kNotText,     // not well-formed UTF-8, or it holds a control character (C0, DEL or C1)
  kLength,      // with kAtMost12: empty, or longer than 12 characters
};

struct SaveNameParse {
  std::optional<SaveName> name;  // held exactly when fault is kNone
  NameFault fault;
};

// The name given, less a trailing ".QXF" in any case of its letters, with ".QXF" appended and the
// whole cut to 12 characters: ABCDEFGH and ABCDEFGH.qxf give ABCDEFGH.QXF, ABCDEFGHIJ gives
// ABCDEFGHIJ.Q, and a name of 12 characters or more gets no extension. The whole text given is
// checked, also what a cut drops. A cut never splits a UTF-8 character: it ends before one that
// does not fit whole.
SaveNameParse ParseSaveName(std::string_view given, NameLength length,
                            NameCase nameCase = NameCase::kAsGiven);

// The file to read for a formed name: the name itself when anything of that name is in the
// current folder; else the one entry of the current folder whose name differs from it only in
// the case of ASCII letters; with none or several, the name itself (which is then not found).
SaveName FindSaveFile(const SaveName& formed);
