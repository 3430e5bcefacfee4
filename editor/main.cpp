// plovan3: the save-file editor. Without a mode option it runs its menus on the terminal, or in
// stream mode when standard input is not a terminal; --export, --import and --edit work on the
// text form of a save file (text_commands.h).
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "console/open_console.h"
#include "editor/arguments.h"
#include "editor/editor.h"
#include "editor/text_commands.h"
#include "project_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: plovan3 [NAME]\n"
    "       plovan3 --export NAME\n"
    "       plovan3 --import TEXT NAME\n"
    "       plovan3 --edit NAME\n"
    "       plovan3 [--help | --version]\n"
    "\n"
    "plovan3 shows and edits one save file (.QXF) of the quirnel3 calculator at a\n"
    "time: its program steps, its labeled stores 0-9 and its numbered stores 10-50.\n"
    "It asks for the file name without the extension (NAME opens that file at\n"
    "once); the answer FIN ends it.\n"
    "\n"
    "On a terminal it draws an 80x25 screen. When standard input is not a terminal\n"
    "it runs in stream mode: each line of standard input is one typed line or one\n"
    "key (the first character of the line, Enter for an empty line), and before\n"
    "every read the screen is written to standard output as 25 lines followed by a\n"
    "line holding a form feed. The end of the input ends the program with exit\n"
    "code 0, or 1 when edits were not written.\n"
    "\n"
    "  --export NAME       write the save file as text to standard output\n"
    "  --import TEXT NAME  write the save file from the text in the file TEXT (-:\n"
    "                      standard input); a text with an error writes nothing\n"
    "  --edit NAME         edit the text in $VISUAL or $EDITOR (vi), then write\n"
    "                      the save file when the text is valid\n"
    "  --help              show this text and exit\n"
    "  --version           show the version and exit\n";

// A standard stream that the program was started without would be taken by the next file
// opened (a save file, say), and the screens or messages would go into it. Standard output and
// error are then held by /dev/null; the answer tells whether standard output was closed.
bool HoldClosedOutputs() {
  bool outputClosed = false;
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    if (fd == STDOUT_FILENO) outputClosed = true;
    const int held = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
  return outputClosed;
}

int RunMenus(const EditorCommand& command, bool outputClosed) {
  std::unique_ptr<Console> console = OpenConsole("plovan3");
  if (console == nullptr) return 2;
  Editor editor(*console);
  int exitCode = editor.Run(command.name);
  const bool outputLost = !console->FinishOutput() || (outputClosed && !console->interactive());
  console.reset();  // the terminal is itself again before anything more is said
  if (exitCode != 0) {
    std::fprintf(stderr, "plovan3: the input ended with changes not written to %s\n",
                 ShownName(editor.state().fileName).chars);
  }
  if (outputLost) {
    std::fprintf(stderr, "plovan3: the screens could not all be written to standard output\n");
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away costs the output, never the work: the input is still carried out
  // and an edit asked for is still written back.
  std::signal(SIGPIPE, SIG_IGN);
  EditorCommand command;
  const int argumentsExit = ReadEditorArguments(argc, argv, {PROJECT_VERSION_TEXT, kUsage}, command);
  if (argumentsExit >= 0) return argumentsExit;
  const bool outputClosed = HoldClosedOutputs();
  switch (command.mode) {
    case EditorMode::kExport: return ExportSaveFile(command.name, outputClosed);
    case EditorMode::kImport: return ImportSaveFile(command.textPath, command.name);
    case EditorMode::kEdit: return EditSaveFile(command.name);
    case EditorMode::kMenus: break;
  }
  return RunMenus(command, outputClosed);
}
