#include "editor/text_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/shown_text.h"
#include "editor/dialog.h"
#include "editor/save_text.h"
#include "savefile/fd_io.h"

namespace {

// A text file as read: the longest text taken is 256 KB, comments and all.
struct TextFile {
  static constexpr long kLimit = 1 << 18;
  char chars[kLimit + 1];  // one byte more tells a longer file
  std::size_t length;
  std::string_view view() const { return std::string_view(chars, length); }
};

int Say(int code, const char* format, const char* subject, const char* detail = "") {
  std::fprintf(stderr, "plovan3: ");
  std::fprintf(stderr, format, subject, detail);
  std::fprintf(stderr, "\n");
  return code;
}

// The save file that NAME names, found as the file prompt finds it, and read.
bool ReadNamedSaveFile(const char* name, SaveFileName& file, SaveRecord& record) {
  file = FindSaveFile(MakeSaveFileName(name));
  const FileStatus status = ReadSaveFile(file, record);
  if (status == FileStatus::kOk) return true;
  const char* why = "%s: cannot be read as a save file of 2042 bytes";
  if (status == FileStatus::kNotFound) why = "%s: no such save file";
  if (status == FileStatus::kTooLong) why = "%s: longer than a save file of 2042 bytes; not read";
  Say(2, why, ShownText(file.view()).chars);
  return false;
}

// Reads a whole text file (never through a link) or standard input; false after a message.
bool ReadTextFile(const char* path, TextFile& text, int& code) {
  const bool standardInput = std::strcmp(path, "-") == 0;
  const int fd = standardInput ? STDIN_FILENO : open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  code = 2;
  if (fd < 0) return Say(2, "%s: %s", ShownText(path).chars, std::strerror(errno)) == 0;
  const long got = ReadAll(fd, text.chars, TextFile::kLimit + 1);
  const int error = errno;
  if (!standardInput) close(fd);
  if (got < 0) return Say(2, "%s: %s", ShownText(path).chars, std::strerror(error)) == 0;
  text.length = static_cast<std::size_t>(got);
  if (got <= TextFile::kLimit) return true;
  code = 1;
  return Say(1, "%s: a text longer than %s bytes is not taken", ShownText(path).chars, "262144") ==
         0;
}

// The record of a text, or a message naming the text's file and line.
bool ReadRecordOfText(const char* path, const TextFile& text, SaveRecord& record) {
  const TextFault fault = ReadSaveText(text.view(), record);
  if (fault.line == 0) return true;
  std::fprintf(stderr, "plovan3: %s:%d: %s\n", ShownText(path).chars, fault.line, fault.why);
  return false;
}

// Writes the record as the save file; false after a message that says why not.
bool WriteNamedSaveFile(const SaveFileName& file, const SaveRecord& record) {
  if (access(SystemNameOf(file).chars, F_OK) == 0) {
    const int refusal = WhyNotWritable(file);
    if (refusal != 0)
      return Say(2, "%s: cannot be written: %s", ShownText(file.view()).chars,
                 std::strerror(refusal)) == 0;
  }
  const FileStatus written = WriteSaveFile(file, record);
  if (written == FileStatus::kOk) return true;
  return Say(2,
             written == FileStatus::kDamaged
                 ? "%s: the write failed partway and the old bytes could not be put back: the "
                   "file is damaged"
                 : "%s: could not be written; the file is as it was",
             ShownText(file.view()).chars) == 0;
}

}  // namespace

int ExportSaveFile(const char* name, bool outputClosed) {
  SaveFileName file{};
  SaveRecord record;
  if (!ReadNamedSaveFile(name, file, record)) return 2;
  SaveText text;
  WriteSaveText(record, text);
  if (outputClosed) return Say(1, "cannot write to standard output: %s", "it is closed");
  if (!WriteAll(STDOUT_FILENO, text.chars, static_cast<long>(text.length))) {
    return Say(1, "cannot write to standard output: %s", std::strerror(errno));
  }
  return 0;
}

int ImportSaveFile(const char* textPath, const char* name) {
  TextFile text;
  int code = 0;
  if (!ReadTextFile(textPath, text, code)) return code;
  SaveRecord record;
  if (!ReadRecordOfText(textPath, text, record)) return 1;
  const SaveFileName file = FindSaveFile(MakeSaveFileName(name));
  return WriteNamedSaveFile(file, record) ? 0 : 2;
}

namespace {

// The temporary copy of the text that the user edits: NAME.QXF.txt in a folder of its own under
// $TMPDIR (or /tmp) that only the user may enter.
struct EditCopy {
  char folder[512];
  char path[600];
};

bool MakeEditCopy(const SaveFileName& file, const SaveText& text, EditCopy& copy) {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp == nullptr || tmp[0] == '\0') tmp = "/tmp";
  const int length = std::snprintf(copy.folder, sizeof copy.folder, "%s/plovan3.XXXXXX", tmp);
  if (length >= static_cast<int>(sizeof copy.folder)) errno = ENAMETOOLONG;
  if (length >= static_cast<int>(sizeof copy.folder) || mkdtemp(copy.folder) == nullptr) {
    return Say(2, "cannot make a temporary folder in %s: %s", ShownText(tmp).chars,
               std::strerror(errno)) == 0;
  }
  std::snprintf(copy.path, sizeof copy.path, "%s/%.12s.txt", copy.folder,
                ShownText(file.view()).chars);
  const int fd = open(copy.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  const bool written = fd >= 0 && WriteAll(fd, text.chars, static_cast<long>(text.length));
  if (fd >= 0 && close(fd) != 0) return false;
  if (!written) return Say(2, "%s: %s", ShownText(copy.path).chars, std::strerror(errno)) == 0;
  return true;
}

void RemoveEditCopy(const EditCopy& copy) {
  unlink(copy.path);
  rmdir(copy.folder);
}

// The editor the user chose: $VISUAL, else $EDITOR, else vi. It is run by the shell, as other
// programs run it, so that it may carry options ("emacs -nw").
const char* ChosenEditor() {
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "vi";
}

// Runs the editor on the file and waits for it; false after a message when it did not end well.
// Meanwhile Ctrl-C and Ctrl-\ are the editor's, not this program's.
bool RunEditor(const char* path) {
  const char* editor = ChosenEditor();
  char script[1024];
  std::snprintf(script, sizeof script, "%s \"$1\"", editor);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction oldInterrupt {};
  struct sigaction oldQuit {};
  sigaction(SIGINT, &ignore, &oldInterrupt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  const pid_t child = fork();
  if (child == 0) {
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    execl("/bin/sh", "sh", "-c", script, "sh", path, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  pid_t waited = child;
  if (child > 0) {
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (child < 0 || waited < 0)
    return Say(2, "cannot start the editor %s: %s", ShownText(editor).chars,
               std::strerror(errno)) == 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  char how[48];
  if (WIFEXITED(status)) {
    std::snprintf(how, sizeof how, "exit status %d", WEXITSTATUS(status));
  } else {
    std::snprintf(how, sizeof how, "signal %d", WTERMSIG(status));
  }
  return Say(1, "the editor %s ended with %s", ShownText(editor).chars, how) == 0;
}

// At a terminal: whether the user wants to edit the text again (Enter or y) or give up (n, or
// the end of input).
bool OffersAnotherEdit() {
  if (isatty(STDIN_FILENO) == 0) return false;
  for (;;) {
    std::fprintf(stderr, "Edit the text again? [Y/n] ");
    char answer[64];
    ssize_t got = 0;
    while ((got = read(STDIN_FILENO, answer, sizeof answer)) < 0 && errno == EINTR) {
    }
    if (got <= 0) return false;
    if (answer[0] == '\n' || answer[0] == 'y' || answer[0] == 'Y') return true;
    if (answer[0] == 'n' || answer[0] == 'N') return false;
  }
}

int EditCopyUntilValid(const SaveFileName& file, const SaveText& exported, const EditCopy& copy) {
  for (;;) {
    if (!RunEditor(copy.path)) return 1;
    TextFile text;
    int code = 0;
    if (!ReadTextFile(copy.path, text, code)) return code;
    SaveRecord record;
    if (ReadRecordOfText(copy.path, text, record)) {
      if (text.view() == exported.view()) {
        return Say(0, "%s: the text is unchanged; the file is not written",
                   ShownText(file.view()).chars);
      }
      return WriteNamedSaveFile(file, record) ? 0 : 2;
    }
    if (!OffersAnotherEdit()) {
      return Say(1, "%s: the text has an error; the file is as it was",
                 ShownText(file.view()).chars);
    }
  }
}

}  // namespace

int EditSaveFile(const char* name) {
  SaveFileName file{};
  SaveRecord record;
  if (!ReadNamedSaveFile(name, file, record)) return 2;
  // Edits that could not be written would be lost: a file that cannot be written is not edited.
  const int refusal = WhyNotWritable(file);
  if (refusal != 0)
    return Say(2, "%s: cannot be written: %s", ShownText(file.view()).chars,
               std::strerror(refusal));
  SaveText text;
  WriteSaveText(record, text);
  EditCopy copy{};
  if (!MakeEditCopy(file, text, copy)) return 2;
  const int code = EditCopyUntilValid(file, text, copy);
  RemoveEditCopy(copy);
  return code;
}
