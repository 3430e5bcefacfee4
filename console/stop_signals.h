// SIGINT, SIGTERM and SIGHUP for the programs that run without a terminal: the signal only marks
// that a stop was asked, so that the program can first write out what it has made so far and
// then end by the same signal (its parent sees it ended by that signal). A blocking read is
// interrupted by the signal rather than resumed.
#pragma once

#include <csignal>

// Installs the handlers; a signal that the program was started to ignore stays ignored.
void WatchStopSignals();
// The same for SIGHUP alone, for a program on a terminal: a hangup only marks that the terminal
// is gone, so that the program ends by its ordinary way out, keeping what it keeps.
void WatchHangup();
// The signal that asked for a stop, or 0: asked before every replayed step, so it is a read of
// the flag that the handlers set.
namespace stop_signals {
extern volatile std::sig_atomic_t arrived;
}
inline int StopSignalArrived() { return stop_signals::arrived; }
// Ends the program by the signal that arrived (call after writing out the output).
[[noreturn]] void EndByStopSignal();
// Gives signal its default action back and raises it (async-signal-safe): the program ends as it
// would have without a handler, with a core dump for the crash signals.
void RaiseWithDefaultAction(int signal);
