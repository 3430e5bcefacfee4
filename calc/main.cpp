// quirnel3: the calculator on the terminal whenever standard input is one, or on standard input
// and output when it is not (a script, a pipe), or one of the scripting modes that print results
// (script_modes.h). On a terminal the lines typed and the session are kept from one run to the
// next (kept_history.h, kept_session_file.h).

#include <csignal>

#include "calc/calculator.h"
#include "calc/kept_history.h"
#include "calc/kept_session_file.h"
#include "calc/quirnel3_help.h"  // kQuirnel3Help, made from tests/e2e/fixtures/quirnel3-help.txt
#include "calc/script_modes.h"
#include "console/open_console.h"
#include "console/stop_signals.h"
#include "project_version.h"

int main(int argc, char** argv) {
  const ProgramIdentity identity{"quirnel3", PROJECT_VERSION_TEXT, kQuirnel3Help};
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
  calculator.TellAtTitle(stateFolder.titleNotes());
  const int exitCode = calculator.Run();
  if (console->interactive()) session.Save(calculator);
  history.Save();
  const bool outputFinished = console->FinishOutput();
  console.reset();  // the terminal is itself again before anything more is said
  stateFolder.Report();
  // A session ended by a signal (a hangup, SIGTERM) ended by its ordinary way out; the parent
  // still learns that the signal ended it.
  if (StopSignalArrived() != 0) EndByStopSignal();
  return outputFinished ? exitCode : 1;
}
