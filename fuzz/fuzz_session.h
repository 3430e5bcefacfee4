// What the program fuzz targets share: a private working folder for the save files they write,
// the reading of a fuzz input as a script of lines and keys, and checks of the state's texts.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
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

// The folder that holds the scratch folder "work" and nothing else, so that a file written
// through a name leading out of the scratch folder ("../X") is seen.
inline char* OuterFolder() {
  static char inMemory[] = "/dev/shm/qx-fuzz-XXXXXX";
  static char onDisk[] = "/tmp/qx-fuzz-XXXXXX";
  static char* folder = nullptr;
  if (folder != nullptr) return folder;
  folder = mkdtemp(inMemory);
  if (folder == nullptr) folder = mkdtemp(onDisk);
  if (folder == nullptr) Fail("cannot make a scratch folder");
  return folder;
}

// Moves into a fresh scratch folder once, so that the save files a session writes land there (in
// /dev/shm where there is one, as the programs flush each file they write to the disk), and
// removes it at exit.
inline void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  const std::string work = std::string(OuterFolder()) + "/work";
  if (mkdir(work.c_str(), 0700) != 0 || chdir(work.c_str()) != 0)
    Fail("cannot enter a scratch folder");
  std::atexit([] {
    EmptyScratchFolder();
    if (chdir("..") == 0) rmdir("work");
    rmdir(OuterFolder());
  });
}

inline bool HoldsControlByte(std::string_view name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return true;
  }
  return false;
}

// Every file in the scratch folder bears a name the programs form for a save file: the name given
// with ".QXF" appended, or cut to 12 bytes (up to 3 fewer where a UTF-8 character would not fit
// whole), with no control byte; and nothing was written
// beside the scratch folder. A file under any other name was written where the user never asked
// (a name cut short by a NUL byte, say, or one leading into another folder).
inline void ExpectOnlySaveFileNames() {
  DIR* folder = opendir(".");
  if (folder == nullptr) Fail("cannot list the scratch folder");
  while (dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const bool formed =
        (name.size() <= SaveName::kCapacity && name.size() + 3 >= SaveName::kCapacity) ||
        (name.size() >= 4 && name.substr(name.size() - 4) == ".QXF");
    if (!formed || HoldsControlByte(name)) {
      std::fprintf(stderr, "file written under the name \"%s\"\n", entry->d_name);
      Fail("a file under a name that is no save-file name");
    }
  }
  closedir(folder);
  DIR* outer = opendir(OuterFolder());
  if (outer == nullptr) Fail("cannot list the folder of the scratch folder");
  while (dirent* entry = readdir(outer)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && name != "work") {
      std::fprintf(stderr, "file written beside the scratch folder: \"%s\"\n", entry->d_name);
      Fail("a file written outside the current folder");
    }
  }
  closedir(outer);
}

// The script of a session: the input split at line ends. A piece beginning with \x03 is Ctrl-C,
// with \x04 the end of input, with \x1b a key: the next byte, or a key without a character when
// there is none. Any other piece is a typed line, as it is: names holding '/', '.' and control
// bytes are fuzzed too (names.dict offers them).
inline void QueueScript(std::string_view data, TestConsole& console) {
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    const std::string piece(data.substr(0, end));
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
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

// The paths on libFuzzer's command line made absolute before it uses them: the targets move into
// their scratch folder, and a relative corpus folder, artifact prefix or dictionary (which the
// processes of -fork=N also take from this command line) would then name a place inside it.
inline void MakePathArgumentsAbsolute(int* argc, char*** argv) {
  static std::string kept[64];
  static char* arguments[64];
  char folder[4096];
  if (*argc >= 64 || getcwd(folder, sizeof folder) == nullptr) return;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    const std::size_t equals = argument.find('=');
    const bool option = !argument.empty() && argument[0] == '-';
    const std::size_t at = option ? equals + 1 : 0;
    const bool path_option =
        option && equals != std::string::npos &&
        (argument.rfind("-artifact_prefix=", 0) == 0 ||
         argument.rfind("-exact_artifact_path=", 0) == 0 || argument.rfind("-dict=", 0) == 0 ||
         argument.rfind("-features_dir=", 0) == 0);
    if (i > 0 && (!option || path_option) && at < argument.size() && argument[at] != '/') {
      argument.insert(at, std::string(folder) + "/");
    }
    kept[i] = argument;
    arguments[i] = kept[i].data();
  }
  arguments[*argc] = nullptr;
  *argv = arguments;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::MakePathArgumentsAbsolute(argc, argv);
  return 0;
}
