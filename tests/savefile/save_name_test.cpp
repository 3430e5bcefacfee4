// The names of save files: the one parse of a name given, into the file name it forms or the
// reason it names no file.
#include "savefile/save_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr NameLength kCut = NameLength::kCut;
constexpr NameLength kAtMost12 = NameLength::kAtMost12;
constexpr NameCase kAsGiven = NameCase::kAsGiven;
constexpr NameCase kUpper = NameCase::kUpperCase;

std::string Hex(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x ", static_cast<unsigned char>(c));
    shown += byte;
  }
  return shown;
}

TEST(SaveNameParse, FormsTheFileNameOrSaysWhyThereIsNone) {
  const struct {
    std::string_view given;
    NameLength length;
    NameCase nameCase;
    std::string_view file;  // empty: no name
    NameFault fault;
  } cases[] = {
      // The extension appended, the whole cut to 12.
      {"ABCDEFGH", kCut, kAsGiven, "ABCDEFGH.QXF", NameFault::kNone},
      {"prog", kCut, kAsGiven, "prog.QXF", NameFault::kNone},
      {"ABCDEFGHIJ", kCut, kAsGiven, "ABCDEFGHIJ.Q", NameFault::kNone},
      {"ABCDEFGHIJK", kCut, kAsGiven, "ABCDEFGHIJK.", NameFault::kNone},
      {"ABCDEFGHIJKL", kCut, kAsGiven, "ABCDEFGHIJKL", NameFault::kNone},
      {"ABCDEFGHIJKLMNO", kCut, kAsGiven, "ABCDEFGHIJKL", NameFault::kNone},
      {"", kCut, kAsGiven, ".QXF", NameFault::kNone},
      // A name given with its extension, in any case, names the file it names without it.
      {"POLY.QXF", kCut, kAsGiven, "POLY.QXF", NameFault::kNone},
      {"poly.qxf", kCut, kAsGiven, "poly.QXF", NameFault::kNone},
      {"POLY.QxF", kCut, kUpper, "POLY.QXF", NameFault::kNone},
      {"ABCDEFGHIJ.QXF", kCut, kAsGiven, "ABCDEFGHIJ.Q", NameFault::kNone},
      {".QXF", kCut, kAsGiven, ".QXF", NameFault::kNone},
      {"A.QXF.QXF", kCut, kAsGiven, "A.QXF.QXF", NameFault::kNone},
      {"POLY.QXFX", kCut, kAsGiven, "POLY.QXFX.QX", NameFault::kNone},
      {"QXF", kCut, kAsGiven, "QXF.QXF", NameFault::kNone},
      // The case of a line: a..z only.
      {"poly", kCut, kUpper, "POLY.QXF", NameFault::kNone},
      {"abcdefghijklmn", kCut, kUpper, "ABCDEFGHIJKL", NameFault::kNone},
      {"\xc3\xa9t\xc3\xa9", kCut, kUpper, "\xc3\xa9T\xc3\xa9.QXF", NameFault::kNone},
      // UTF-8 names; a cut ends before a character that does not fit whole.
      {"\xc3\x89T\xc3\x89", kCut, kAsGiven, "\xc3\x89T\xc3\x89.QXF", NameFault::kNone},
      {"\xe2\x82\xac", kCut, kAsGiven, "\xe2\x82\xac.QXF", NameFault::kNone},
      {"ABCDEFGHIJK\xc3\x89", kCut, kAsGiven, "ABCDEFGHIJK", NameFault::kNone},
      {"ABCDEFGHIJ\xe2\x82\xac", kCut, kAsGiven, "ABCDEFGHIJ", NameFault::kNone},
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", kCut, kAsGiven,
       "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", NameFault::kNone},
      // Names of files in another folder.
      {"A/B", kCut, kAsGiven, "", NameFault::kHoldsSlash},
      {"./RLC", kCut, kAsGiven, "", NameFault::kHoldsSlash},
      {"../X", kAtMost12, kAsGiven, "", NameFault::kHoldsSlash},
      {"/", kCut, kAsGiven, "", NameFault::kHoldsSlash},
      {"ABCDEFGHIJKLM/", kCut, kAsGiven, "", NameFault::kHoldsSlash},
      // Texts that are not text: C0, DEL, C1 (as UTF-8 and as a lone byte), bytes of no UTF-8.
      {std::string_view("A\0B", 3), kCut, kAsGiven, "", NameFault::kNotText},
      {"A\nB", kCut, kAsGiven, "", NameFault::kNotText},
      {"\x1b[2J", kCut, kAsGiven, "", NameFault::kNotText},
      {"A\x7f", kCut, kAsGiven, "", NameFault::kNotText},
      {"A\xc2\x9b\x32J", kCut, kAsGiven, "", NameFault::kNotText},
      {"A\xc2\x85", kCut, kAsGiven, "", NameFault::kNotText},
      {"A\x9b\x32J", kCut, kAsGiven, "", NameFault::kNotText},
      {"\xe9T\xe9", kCut, kAsGiven, "", NameFault::kNotText},
      {"\xc3", kCut, kAsGiven, "", NameFault::kNotText},
      {"\xc0\xaf", kCut, kAsGiven, "", NameFault::kNotText},
      {"\xed\xa0\x80", kCut, kAsGiven, "", NameFault::kNotText},
      {"\xf4\x90\x80\x80", kCut, kAsGiven, "", NameFault::kNotText},
      {"ABCDEFGHIJKLMN\x1b", kCut, kAsGiven, "", NameFault::kNotText},
      // The editor's length: 1 to 12 characters as given, never cut.
      {"NAME2.QXF", kAtMost12, kAsGiven, "NAME2.QXF", NameFault::kNone},
      {"ABCDEFGHIJKL", kAtMost12, kAsGiven, "ABCDEFGHIJKL", NameFault::kNone},
      {"ABCDEFGHIJKLM", kAtMost12, kAsGiven, "", NameFault::kLength},
      {"ABCDEFGHI.QXF", kAtMost12, kAsGiven, "", NameFault::kLength},
      {"", kAtMost12, kAsGiven, "", NameFault::kLength},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.given));
    const SaveNameParse parsed = ParseSaveName(c.given, c.length, c.nameCase);
    EXPECT_EQ(parsed.fault, c.fault);
    ASSERT_EQ(parsed.name.has_value(), !c.file.empty());
    if (!parsed.name) continue;
    EXPECT_EQ(parsed.name->view(), c.file);
    EXPECT_EQ(std::string(parsed.name->c_str()), c.file) << "NUL-ended";
  }
}

TEST(SaveNameParse, ADefaultNameIsTheFileOfTheEmptyName) {
  EXPECT_EQ(SaveName().view(), ".QXF");
  EXPECT_EQ(SaveName(), ParseSaveName("", NameLength::kCut).name.value());
}

}  // namespace
