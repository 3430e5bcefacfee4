// quirnel3: the calculator on the terminal whenever standard input is one, or on standard input
// and output when it is not (a script, a pipe), or one of the scripting modes that print results
// (script_modes.h). On a terminal the lines typed are kept across sessions (kept_history.h).

#include <csignal>

#include "calc/calculator.h"
#include "calc/kept_history.h"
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
  if (!console->interactive()) WatchStopSignals();
  StateFolder stateFolder;
  KeptHistory history(stateFolder, console->history());
  Calculator calculator(*console);
  const int exitCode = calculator.Run();
  history.Save();
  const bool outputFinished = console->FinishOutput();
  console.reset();  // the terminal is itself again before anything more is said
  stateFolder.Report();
  // A terminal that hung up ended the session by its ordinary way out; the parent still learns
  // that the hangup ended it.
  if (StopSignalArrived() == SIGHUP) EndByStopSignal();
  return outputFinished ? exitCode : 1;
}
