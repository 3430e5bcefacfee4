// The names of save files: formed from a name given, refused when they hold what a name in the
// current folder may not.
#include "savefile/save_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The extension is added before the cut, so it is what gets lost: "ABCDEFGHIJ.QXF" has 14
// characters and keeps only ".Q". Eight characters are the most that leave it whole.
TEST(SaveFileNameRule, AppendsTheExtensionAndCutsTo12) {
  const struct {
    std::string_view name;
    std::string_view file_name;
  } cases[] = {
      {"ABCDEFGH", "ABCDEFGH.QXF"},
      {"PROG", "PROG.QXF"},
      {"prog", "prog.QXF"},
      {"ABCDEFGHIJ", "ABCDEFGHIJ.Q"},
      {"ABCDEFGHIJK", "ABCDEFGHIJK."},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},
      {"", ".QXF"},
  };
  for (const auto& c : cases) {
    const SaveFileName name = MakeSaveFileName(c.name);
    EXPECT_EQ(name.view(), c.file_name) << "name \"" << c.name << "\"";
  }
}

// MakeSaveFileName keeps the case given; this variant changes it, and the cut to 12 holds here
// too.
TEST(SaveFileNameRule, ANameOnALineIsUpperCasedFirst) {
  EXPECT_EQ(MakeSaveFileNameOnLine("poly").view(), "POLY.QXF");
  EXPECT_EQ(MakeSaveFileNameOnLine("abcdefghijklmn").view(), "ABCDEFGHIJKL");
  EXPECT_EQ(MakeSaveFileNameOnLine("\xe9t\xe9").view(), "\xe9T\xe9.QXF") << "only a..z change";
}

// Only a complete extension at the very end comes off: "POLY.QXFX" has more behind it and "QXF"
// lacks the dot.
TEST(SaveFileNameRule, TheExtensionComesOffInAnyCase) {
  for (const char* given : {"POLY.QXF", "POLY.qxf", "POLY.QxF", "POLY"}) {
    EXPECT_EQ(WithoutSaveExtension(given), "POLY") << given;
  }
  EXPECT_EQ(WithoutSaveExtension("POLY.QXFX"), "POLY.QXFX");
  EXPECT_EQ(WithoutSaveExtension("QXF"), "QXF");
  EXPECT_EQ(WithoutSaveExtension(".QXF"), "");
}

TEST(SaveFileNameRule, OnlyNamesWithoutSlashOrControlBytesNameAFile) {
  // The name with a NUL byte needs its length spelled out, as a plain literal would end at "A" and
  // be a good name. Bytes from 0x80 up are allowed, so they must not be mistaken for control bytes
  // where char is signed and they are negative.
  const struct {
    std::string_view name;
    bool names;
  } cases[] = {
      {"POLY.QXF", true},
      {".QXF", true},
      {"caf\xc3\xa9.QXF", true},
      {"\xe9T\xe9.QXF", true},
      {"../X.QXF", false},
      {"A/B.QXF", false},
      {std::string_view("A\0B.QXF", 7), false},
      {"\x1b[2J.QXF", false},
      {"A\nB.QXF", false},
      {"A\x7f.QXF", false},
      {"\xe2\x82\xac.QXF", true},
      {"", false},
      {".", false},
      {"..", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesAFile(c.name), c.names) << "name \"" << std::string(c.name) << "\"";
  }
}

}  // namespace
