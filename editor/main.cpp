// plovan3: the save-file editor. Without a mode option it runs its menus on the terminal, or in
// stream mode when standard input is not a terminal; --export, --import and --edit work on the
// text form of a save file (text_commands.h).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "console/open_console.h"
#include "console/shown_text.h"
#include "console/stop_signals.h"
#include "editor/arguments.h"
#include "editor/editor.h"
#include "editor/kept_text.h"
#include "editor/plovan3_help.h"  // kPlovan3Help, made from tests/e2e/fixtures/plovan3-help.txt
#include "editor/save_text.h"
#include "editor/text_commands.h"
#include "project_version.h"

namespace {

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

// Edits not written when the session ended by a signal, or on a terminal that went away: they are
// kept as text beside the save file (kept_text.h), never written over it.
void KeepUnwrittenEdits(const EditorState& state, const SaveText& text) {
  const ShownText name(state.fileName.view());
  KeptText kept;
  if (!KeepBytes(state.fileName, text.chars, text.length, kept)) {
    std::fprintf(stderr, "plovan3: the edits not written to %s could not be kept: %s\n", name.chars,
                 std::strerror(errno));
    return;
  }
  const ShownText path(kept.path());
  std::fprintf(stderr, "plovan3: the edits not written to %s are kept in %s\n", name.chars,
               path.chars);
  std::fprintf(stderr, "plovan3: to write them: plovan3 --import %s %s\n", path.chars, name.chars);
}

int RunMenus(const EditorCommand& command, bool outputClosed) {
  std::unique_ptr<Console> console = OpenConsole("plovan3");
  if (console == nullptr) return 2;
  // SIGINT, SIGTERM and SIGHUP end the session at its next read, so that what it holds is kept
  // and the terminal restored before the program ends by the signal.
  WatchStopSignals();
  console->EndInputOnStopSignal();
  Editor editor(*console);
  int exitCode = editor.Run(command.name ? &*command.name : nullptr);
  const bool keepEdits = exitCode != 0 && (console->interactive() || StopSignalArrived() != 0);
  SaveText unwritten;
  if (keepEdits) WriteSaveText(RecordToWrite(editor.state()), unwritten);
  const bool outputLost = !console->FinishOutput() || (outputClosed && !console->interactive());
  console.reset();  // the terminal is itself again before anything more is said
  if (keepEdits) {
    KeepUnwrittenEdits(editor.state(), unwritten);
  } else if (exitCode != 0) {
    std::fprintf(stderr, "plovan3: the input ended with changes not written to %s\n",
                 ShownText(editor.state().fileName.view()).chars);
  }
  if (outputLost) {
    std::fprintf(stderr, "plovan3: the screens could not all be written to standard output\n");
    exitCode = 1;
  }
  if (StopSignalArrived() != 0) EndByStopSignal();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away costs the output, never the work: the input is still carried out
  // and an edit asked for is still written back.
  std::signal(SIGPIPE, SIG_IGN);
  EditorCommand command;
  const int argumentsExit =
      ReadEditorArguments(argc, argv, {PROJECT_VERSION_TEXT, kPlovan3Help}, command);
  if (argumentsExit >= 0) return argumentsExit;
  const bool outputClosed = HoldClosedOutputs();
  switch (command.mode) {
    case EditorMode::kExport: return ExportSaveFile(command.name->file, outputClosed);
    case EditorMode::kImport: return ImportSaveFile(command.textPath, command.name->file);
    case EditorMode::kEdit: {
      // A stop signal ends the edit once the editor has ended; the edited text is kept and the
      // temporary folder removed before the program ends by the signal.
      WatchStopSignals();
      const int exitCode = EditSaveFile(command.name->file);
      if (StopSignalArrived() != 0) EndByStopSignal();
      return exitCode;
    }
    case EditorMode::kMenus: break;
  }
  return RunMenus(command, outputClosed);
}
