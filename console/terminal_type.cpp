#include "console/terminal_type.h"

#include <curses.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <term.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/builtin_terminal_entry.h"  // made by tic at build time (CMakeLists.txt)

namespace {

// The built-in description (builtin_terminal.ti), for a TERM that is unset or unknown to the
// terminal database: an ANSI terminal that every terminal emulator in use understands.
constexpr const char* kBuiltinType = "quirnel3-ansi";
// The database's own vt100, should the built-in one not be installable.
constexpr const char* kDatabaseFallbackType = "vt100";

// While the terminal is set up, the built-in entry lies in a private folder that TERMINFO names,
// in both layouts of a terminal database (by first letter, and by its code in hexadecimal).
struct InstalledEntry {
  bool installed = false;
  char folder[PATH_MAX] = {};
  bool hadTerminfo = false;
  char previousTerminfo[PATH_MAX] = {};
};
InstalledEntry installed;

constexpr const char* kEntryFolders[] = {"q", "71"};

bool WriteEntry(const char* path) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = write(fd, kBuiltinTerminalEntry, sizeof kBuiltinTerminalEntry) ==
                       static_cast<ssize_t>(sizeof kBuiltinTerminalEntry);
  return close(fd) == 0 && written;
}

bool InstallBuiltinEntry() {
  const char* temporary = std::getenv("TMPDIR");
  if (temporary == nullptr || temporary[0] != '/') temporary = "/tmp";
  std::snprintf(installed.folder, sizeof installed.folder, "%s/quirnel3-terminal.XXXXXX", temporary);
  if (mkdtemp(installed.folder) == nullptr) return false;
  installed.installed = true;
  for (const char* sub : kEntryFolders) {
    char path[PATH_MAX + 64];
    std::snprintf(path, sizeof path, "%s/%s", installed.folder, sub);
    if (mkdir(path, 0700) != 0) return false;
    std::snprintf(path, sizeof path, "%s/%s/%s", installed.folder, sub, kBuiltinType);
    if (!WriteEntry(path)) return false;
  }
  const char* previous = std::getenv("TERMINFO");
  installed.hadTerminfo = previous != nullptr;
  if (previous != nullptr) std::snprintf(installed.previousTerminfo, sizeof installed.previousTerminfo, "%s", previous);
  return setenv("TERMINFO", installed.folder, 1) == 0;
}

bool SetUp(const char* type, int fd) {
  int error = 0;
  return setupterm(type, fd, &error) == OK;
}

void Warn(const char* program, const char* term, const char* used) {
  if (term == nullptr || *term == '\0') {
    std::fprintf(stderr, "%s: TERM is not set; using the %s terminal description\n", program, used);
  } else {
    std::fprintf(stderr, "%s: unknown terminal type '%s'; using the %s terminal description\n", program, term,
                 used);
  }
}

}  // namespace

bool ChooseTerminalType(const char* program, int fd, const char*& type) {
  const char* term = std::getenv("TERM");
  if (term != nullptr && *term != '\0' && SetUp(term, fd)) {
    type = term;
  } else if (InstallBuiltinEntry() && SetUp(kBuiltinType, fd)) {
    Warn(program, term, "built-in ANSI");
    type = kBuiltinType;
  } else if (ForgetBuiltinTerminalType(), SetUp(kDatabaseFallbackType, fd)) {
    Warn(program, term, kDatabaseFallbackType);
    type = kDatabaseFallbackType;
  } else {
    std::fprintf(stderr,
                 "%s: no terminal description for '%s'.\n"
                 "Set TERM to the type of your terminal, or give the input through a pipe or a file for\n"
                 "the stream mode (%s < lines.txt).\n",
                 program, term == nullptr ? "" : term, program);
    return false;
  }
  const char* cursorAddress = tigetstr("cup");
  const bool addressing = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (addressing) return true;
  std::fprintf(stderr,
               "%s: the terminal type '%s' cannot move the cursor, which the screen needs.\n"
               "Set TERM to the type of your terminal (such as TERM=xterm), or give the input through\n"
               "a pipe or a file for the stream mode (%s < lines.txt).\n",
               program, type, program);
  return false;
}

void ForgetBuiltinTerminalType() {
  if (!installed.installed) return;
  installed.installed = false;
  for (const char* sub : kEntryFolders) {
    char path[PATH_MAX + 64];
    std::snprintf(path, sizeof path, "%s/%s/%s", installed.folder, sub, kBuiltinType);
    unlink(path);
    std::snprintf(path, sizeof path, "%s/%s", installed.folder, sub);
    rmdir(path);
  }
  rmdir(installed.folder);
  if (installed.hadTerminfo) {
    setenv("TERMINFO", installed.previousTerminfo, 1);
  } else {
    unsetenv("TERMINFO");
  }
}
