// What the program fuzz targets share: a private working folder for the save files they write,
// the reading of a fuzz input as a script of lines and keys, and checks of the state's texts.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/test_console.h"
#include "savefile/save_file.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
inline void Expect(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// Removes every file a former run left in the scratch folder, so that each input runs alone.
inline void EmptyScratchFolder() {
  DIR* folder = opendir(".");
  if (folder == nullptr) Fail("cannot list the scratch folder");
  while (dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") unlink(entry->d_name);
  }
  closedir(folder);
}

// Moves into a fresh temporary folder once, so that the save files a session writes land there
// (in /dev/shm where there is one, as the programs flush each file they write to the disk), and
// removes it at exit.
inline void EnterScratchFolder() {
  static char inMemory[] = "/dev/shm/qx-fuzz-XXXXXX";
  static char onDisk[] = "/tmp/qx-fuzz-XXXXXX";
  static char* folder = nullptr;
  if (folder != nullptr) return;
  folder = mkdtemp(inMemory);
  if (folder == nullptr) folder = mkdtemp(onDisk);
  if (folder == nullptr || chdir(folder) != 0) Fail("cannot enter a scratch folder");
  std::atexit([] {
    EmptyScratchFolder();
    rmdir(folder);
  });
}

// Every file in the scratch folder bears a name the programs form for a save file: the name given
// with ".QXF" appended, or cut to 12 characters. A file under any other name was written where
// the user never asked (a name cut short by a NUL byte, say).
inline void ExpectOnlySaveFileNames() {
  DIR* folder = opendir(".");
  if (folder == nullptr) Fail("cannot list the scratch folder");
  while (dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const bool formed = name.size() == SaveFileName::kCapacity ||
                        (name.size() >= 4 && name.substr(name.size() - 4) == ".QXF");
    if (!formed) {
      std::fprintf(stderr, "file written under the name \"%s\"\n", entry->d_name);
      Fail("a file under a name that is no save-file name");
    }
  }
  closedir(folder);
}

// The script of a session: the input split at line ends. A piece beginning with \x03 is Ctrl-C,
// with \x04 the end of input, with \x1b a key: the next byte, or a key without a character when
// there is none. Any other piece is a typed line. A "/" becomes "_", so that no file name leaves
// the scratch folder.
inline void QueueScript(std::string_view data, TestConsole& console) {
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    std::string piece(data.substr(0, end));
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    for (char& c : piece) {
      if (c == '/') c = '_';
    }
    if (!piece.empty() && piece[0] == '\x03') {
      console.Interrupt();
    } else if (!piece.empty() && piece[0] == '\x04') {
      console.EndOfInput();
    } else if (!piece.empty() && piece[0] == '\x1b') {
      console.Key(piece.size() > 1 ? static_cast<unsigned char>(piece[1]) : kKeyOther);
    } else {
      console.Line(piece);
    }
  }
}

inline void ExpectText(const Str12& text, const char* what) {
  Expect(text.length <= Str12::kCapacity, what);
}
inline void ExpectTexts(const StepList& steps, int last, const StoreBank& bank) {
  for (int s = 1; s <= last; ++s) ExpectText(steps.steps[s], "a step longer than 12 characters");
  for (const Str12& label : bank.labels) ExpectText(label, "a label longer than 12 characters");
}

// The cursor stays on the 80x25 screen (column 81: just past the last column of a row).
inline void ExpectCursorOnScreen(const Console& console) {
  const ScreenModel& s = console.screen();
  Expect(s.cursorColumn() >= 1 && s.cursorColumn() <= ScreenModel::kColumns + 1 &&
             s.cursorRow() >= 1 && s.cursorRow() <= ScreenModel::kRows,
         "cursor off the screen");
}

inline bool ReadWholeFile(const char* name, std::string& bytes) {
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return false;
  bytes.clear();
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return true;
}

inline void WriteWholeFile(const char* name, std::string_view bytes) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) Fail("cannot write a file in the scratch folder");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace fuzz
