// quirnel3: the calculator on the terminal whenever standard input is one, or on standard input
// and output when it is not (a script, a pipe), or one of the scripting modes that print results
// (script_modes.h). On a terminal the lines typed and the session are kept from one run to the
// next (kept_history.h, kept_session_file.h).

#include <csignal>

#include "calc/calculator.h"
#include "calc/kept_history.h"
#include "calc/kept_session_file.h"
#include "calc/script_modes.h"
#include "console/open_console.h"
#include "console/stop_signals.h"
#include "project_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: quirnel3 [--polar] -e LINE [-e LINE ...]\n"
    "       quirnel3 [--polar] --batch [FILE ...]\n"
    "       quirnel3 [--polar] --run NAME [DATA ...]\n"
    "       quirnel3 [--help | --version]\n"
    "A reverse-Polish calculator for complex numbers on an 80x25 text screen.\n"
    "Type H at its prompt for the list of commands, FIN to end.\n"
    "\n"
    "  -e LINE          carry out LINE as if typed at the prompt (repeatable), then\n"
    "                   print X1 as one line \"RE IM\"\n"
    "  -b, --batch      the same for the lines of the FILEs, or of standard input\n"
    "  --run NAME       load the save file NAME and replay its program once for each\n"
    "                   set of data read from the DATA files or standard input (one\n"
    "                   line for each data-entry pause; blank and # lines skipped),\n"
    "                   printing X1 after each replay\n"
    "  --polar          print amplitude and phase (radians) instead of RE IM\n"
    "  --step-limit N   end a replay that has carried out N steps without a\n"
    "                   data-entry pause (0: no limit; 10000000 unless given)\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "A refused line or failed replay is reported on standard error as\n"
    "\"quirnel3: line N: MESSAGE\" (\"data line N\" for --run), exit status 1; a save\n"
    "file that cannot be read or written, or an input that cannot be read, gives\n"
    "status 2. \"--\" ends the options.\n"
    "Without options, when standard input is not a terminal, lines are read from it\n"
    "and every screen is written to standard output as a frame of 25 rows followed\n"
    "by a line holding a form feed.\n"
    "Save files (NAME.QXF) are read and written in the current folder.\n";

}  // namespace

int main(int argc, char** argv) {
  const ProgramIdentity identity{"quirnel3", PROJECT_VERSION_TEXT, kUsage};
  ScriptOptions options;
  const int argumentsExit = ParseCommandLine(argc, argv, identity, options);
  if (argumentsExit >= 0) return argumentsExit;
  // A reader that goes away costs the output, never the work: the input is still carried out.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.mode != ScriptOptions::Mode::kScreen) {
    WatchStopSignals();
    return RunScript(options);
  }
  auto console = OpenConsole("quirnel3");
  if (console == nullptr) return 2;
  // SIGINT, SIGTERM and SIGHUP end a session on the terminal as FIN does: what it holds is kept,
  // the terminal restored, and only then does the program end by the signal.
  WatchStopSignals();
  StateFolder stateFolder;
  KeptHistory history(stateFolder, console->history());
  KeptSessionFile session(stateFolder);
  if (console->interactive()) session.Load();
  Calculator calculator(*console);
  calculator.OfferKeptSession(session.offered());
  calculator.TellAtTitle(session.titleNote());
  const int exitCode = calculator.Run();
  if (console->interactive()) session.Save(calculator);
  history.Save();
  const bool outputFinished = console->FinishOutput();
  console.reset();  // the terminal is itself again before anything more is said
  stateFolder.Report();
  session.Report();
  if (StopSignalArrived() != 0) EndByStopSignal();
  return outputFinished ? exitCode : 1;
}
