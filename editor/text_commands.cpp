#include "editor/text_commands.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/shown_text.h"
#include "console/stop_signals.h"
#include "editor/dialog.h"
#include "editor/kept_text.h"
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
bool ReadNamedSaveFile(const SaveName& name, SaveName& file, SaveRecord& record,
                       FileIdentity* identity = nullptr) {
  file = FindSaveFile(name);
  const FileStatus status =
      identity != nullptr ? ReadSaveFile(file, record, *identity) : ReadSaveFile(file, record);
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
bool WriteNamedSaveFile(const SaveName& file, const SaveRecord& record) {
  if (access(file.c_str(), F_OK) == 0) {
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

int ExportSaveFile(const SaveName& name, bool outputClosed) {
  SaveName file;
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

int ImportSaveFile(const char* textPath, const SaveName& name) {
  TextFile text;
  int code = 0;
  if (!ReadTextFile(textPath, text, code)) return code;
  SaveRecord record;
  if (!ReadRecordOfText(textPath, text, record)) return 1;
  const SaveName file = FindSaveFile(name);
  return WriteNamedSaveFile(file, record) ? 0 : 2;
}

namespace {

// The private temporary folder of one edit, $TMPDIR/plovan3.XXXXXX (else under /tmp), that only
// the user may enter, and the text in it, NAME.QXF.txt. The folder is held under a lock while
// the edit runs, so that no clean-up of stale temporaries takes it meanwhile.
struct EditCopy {
  char folder[512];
  char path[600];
  int lock = -1;      // the folder, open and locked
  bool made = false;  // the folder was made, and so is this run's to remove
};

const char* TemporaryRoot() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp == nullptr || tmp[0] == '\0' ? "/tmp" : tmp;
}

// Folders of edits that ended without their clean-up (a plovan3 killed by SIGKILL, say): those of
// this naming that are the user's, an hour old and held by no running edit.
constexpr long kStaleEditSeconds = 3600;

void RemoveStaleEditCopies() {
  const int root = open(TemporaryRoot(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return;
  RemoveStaleTemporaries(root, "plovan3.", kStaleEditSeconds);
  close(root);
}

bool MakeEditCopy(const SaveName& file, const SaveText& text, EditCopy& copy) {
  const char* tmp = TemporaryRoot();
  const int length = std::snprintf(copy.folder, sizeof copy.folder, "%s/plovan3.XXXXXX", tmp);
  if (length >= static_cast<int>(sizeof copy.folder)) errno = ENAMETOOLONG;
  if (length >= static_cast<int>(sizeof copy.folder) || mkdtemp(copy.folder) == nullptr) {
    return Say(2, "cannot make a temporary folder in %s: %s", ShownText(tmp).chars,
               std::strerror(errno)) == 0;
  }
  copy.made = true;
  copy.lock = open(copy.folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (copy.lock >= 0) flock(copy.lock, LOCK_EX | LOCK_NB);
  std::snprintf(copy.path, sizeof copy.path, "%s/%.12s.txt", copy.folder,
                ShownText(file.view()).chars);
  const int fd = open(copy.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  const bool written = fd >= 0 && WriteAll(fd, text.chars, static_cast<long>(text.length));
  const int error = errno;
  if (fd >= 0 && close(fd) != 0 && written) {
    return Say(2, "%s: %s", ShownText(copy.path).chars, std::strerror(errno)) == 0;
  }
  if (!written) return Say(2, "%s: %s", ShownText(copy.path).chars, std::strerror(error)) == 0;
  return true;
}

int RemoveEntry(const char* path, const struct stat* /*status*/, int /*kind*/, FTW* /*where*/) {
  remove(path);
  return 0;
}

// Removes the folder with whatever the editor left in it (backups, swap files, folders of its
// own); nothing is followed through a symbolic link.
void RemoveEditCopy(EditCopy& copy) {
  if (copy.made) nftw(copy.folder, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
  copy.made = false;
  if (copy.lock >= 0) close(copy.lock);
  copy.lock = -1;
}

// The editor the user chose: $VISUAL, else $EDITOR, else vi.
const char* ChosenEditor() {
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "vi";
}

// Runs the editor on the file and waits for it; false after a message when it did not end well.
// The editor is run by the shell, as other programs run it, so that it may carry options
// ("emacs -nw"): its text is handed to the shell whole, as an argument, whatever its length.
// Meanwhile Ctrl-C and Ctrl-\ are the editor's, not this program's; SIGTERM and SIGHUP are passed
// on to it, and the edit ends with it.
bool RunEditor(const char* path) {
  const char* editor = ChosenEditor();
  static constexpr char kScript[] = "editor=$1; shift; eval \"$editor \\\"\\$1\\\"\"";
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
    execl("/bin/sh", "sh", "-c", kScript, "sh", editor, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  pid_t waited = child;
  if (child > 0) {
    int passedOn = 0;
    for (;;) {
      const int arrived = StopSignalArrived();
      if (arrived != 0 && arrived != passedOn) {
        kill(child, arrived);
        passedOn = arrived;
      }
      waited = waitpid(child, &status, 0);
      if (waited >= 0 || errno != EINTR) break;
    }
  }
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (child < 0 || waited < 0)
    return Say(2, "cannot start the editor %s: %s", ShownText(editor).chars,
               std::strerror(errno)) == 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (StopSignalArrived() != 0) return false;  // the signal passed on ended it: said by the caller
  char how[48];
  if (WIFEXITED(status)) {
    std::snprintf(how, sizeof how, "exit status %d", WEXITSTATUS(status));
  } else {
    std::snprintf(how, sizeof how, "signal %d", WTERMSIG(status));
  }
  return Say(1, "the editor %s ended with %s", ShownText(editor).chars, how) == 0;
}

// At a terminal: the answer to a question on standard error, y or n; Enter gives the default.
// Away from a terminal, at the end of input or on a stop signal the answer is n.
bool AnswersYes(const char* question, bool byDefault) {
  if (isatty(STDIN_FILENO) == 0) return false;
  for (;;) {
    std::fprintf(stderr, "%s", question);
    char answer[64];
    ssize_t got = 0;
    while ((got = read(STDIN_FILENO, answer, sizeof answer)) < 0 && errno == EINTR &&
           StopSignalArrived() == 0) {
    }
    if (got <= 0) return false;
    if (answer[0] == '\n') return byDefault;
    if (answer[0] == 'y' || answer[0] == 'Y') return true;
    if (answer[0] == 'n' || answer[0] == 'N') return false;
  }
}

// Writes the record back only to the file that was read, unchanged since: same device, inode,
// size and bytes. A file removed meanwhile is made again only when a user at the terminal says
// so. False after a message.
bool WriteBackToFileRead(const SaveName& file, const FileIdentity& identity, const SaveRecord& read,
                         const SaveRecord& record) {
  const ShownText name(file.view());
  mode_t found = 0;
  switch (LookAgain(file, identity, read, found)) {
    case FileAtName::kSame: break;
    case FileAtName::kRemoved:
      if (isatty(STDIN_FILENO) != 0) {
        std::fprintf(stderr, "plovan3: %s was removed while the text was edited.\n", name.chars);
      }
      if (!AnswersYes("Make it again from the text? [y/N] ", false)) {
        return Say(2, "%s: removed while the text was edited; not made again", name.chars) == 0;
      }
      break;
    case FileAtName::kChanged:
      return Say(2, "%s: changed while the text was edited; not written over", name.chars) == 0;
    case FileAtName::kOther:
      if (S_ISREG(found)) {
        return Say(2, "%s: another file took its place while the text was edited; not written",
                   name.chars) == 0;
      }
      return Say(2, "%s: %s now, not the file that was read; not written", name.chars,
                 DescribeFileType(found)) == 0;
    case FileAtName::kUnreadable:
      return Say(2, "%s: can no longer be read to see that it is the file read; not written",
                 name.chars) == 0;
  }
  return WriteNamedSaveFile(file, record);
}

// How an edit ended: its exit code, whether the text was not written back (it is then kept when
// it differs from the text exported), and the error of a text that is named on the kept text.
struct EditEnd {
  int code;
  bool notWritten;
  TextFault fault;
};

EditEnd EditCopyUntilDone(const SaveName& file, const FileIdentity& identity,
                          const SaveRecord& read, const SaveText& exported, const EditCopy& copy) {
  const ShownText name(file.view());
  for (;;) {
    const bool edited = RunEditor(copy.path);
    if (StopSignalArrived() != 0) {
      return {Say(1, "%s: the edit was ended by a signal; the file is as it was", name.chars),
              true,
              {}};
    }
    if (!edited) return {1, true, {}};
    TextFile text;
    int code = 0;
    if (!ReadTextFile(copy.path, text, code)) return {code, true, {}};
    SaveRecord record;
    // Away from a terminal the error is named on the kept text, which outlives this run.
    if (isatty(STDIN_FILENO) == 0) {
      const TextFault fault = ReadSaveText(text.view(), record);
      if (fault.line != 0) return {1, true, fault};
    } else if (!ReadRecordOfText(copy.path, text, record)) {
      if (AnswersYes("Edit the text again? [Y/n] ", true)) continue;
      return {Say(1, "%s: the text has an error; the file is as it was", name.chars), true, {}};
    }
    if (text.view() == exported.view()) {
      return {Say(0, "%s: the text is unchanged; the file is not written", name.chars), false, {}};
    }
    if (WriteBackToFileRead(file, identity, read, record)) return {0, false, {}};
    return {2, true, {}};
  }
}

// Whether the open text holds other bytes than the text exported.
bool DiffersFromExported(int fd, const SaveText& exported) {
  char start[SaveText::kCapacity + 1];
  const long got = ReadAll(fd, start, sizeof start);
  return got != static_cast<long>(exported.length) ||
         std::memcmp(start, exported.chars, exported.length) != 0;
}

// Keeps the edited text when it is not the text exported and says where; a text with an error
// is named with its line there, and the save file is said to be as it was. False when the text
// could be kept nowhere else: it then stays in the temporary folder, which is said.
bool KeepEditedText(const SaveName& file, const SaveText& exported, const EditCopy& copy,
                    const TextFault& fault) {
  const int fd = open(copy.path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return true;  // the editor took the text away: there is nothing to keep
  KeptText kept;
  const bool keep = DiffersFromExported(fd, exported);
  const bool keptWhole = keep && KeepFileContents(file, fd, kept);
  const int error = errno;
  close(fd);
  const char* shownPath = keptWhole ? kept.path() : copy.path;
  if (fault.line != 0) {
    std::fprintf(stderr, "plovan3: %s:%d: %s\n", ShownText(shownPath).chars, fault.line, fault.why);
    Say(1, "%s: the text has an error; the file is as it was", ShownText(file.view()).chars);
  }
  if (!keep) return true;
  if (!keptWhole) {
    Say(1, "the edited text could not be kept beside the save file: %s", std::strerror(error));
    Say(1, "the edited text stays in %s", ShownText(copy.path).chars);
    return false;
  }
  Say(0, "the edited text is kept in %s", ShownText(kept.path()).chars);
  return true;
}

}  // namespace

int EditSaveFile(const SaveName& name) {
  SaveName file;
  SaveRecord record;
  FileIdentity identity{};
  if (!ReadNamedSaveFile(name, file, record, &identity)) return 2;
  // Edits that could not be written would be lost: a file that cannot be written is not edited.
  const int refusal = WhyNotWritable(file);
  if (refusal != 0)
    return Say(2, "%s: cannot be written: %s", ShownText(file.view()).chars,
               std::strerror(refusal));
  SaveText text;
  WriteSaveText(record, text);
  RemoveStaleEditCopies();
  EditCopy copy{};
  if (!MakeEditCopy(file, text, copy)) {
    RemoveEditCopy(copy);
    return 2;
  }
  const EditEnd end = EditCopyUntilDone(file, identity, record, text, copy);
  if (end.notWritten && !KeepEditedText(file, text, copy, end.fault)) {
    // The only copy of the edit: the folder stays, unlocked, named on standard error.
    close(copy.lock);
    return end.code;
  }
  RemoveEditCopy(copy);
  return end.code;
}
