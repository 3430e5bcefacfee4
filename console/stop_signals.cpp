/*
 * The handler only stores the signal's number in a flag, which the program polls; EndByStopSignal
 * later restores the default action and raises that signal again.
 */
#include "console/stop_signals.h"

#include <csignal>
#include <cstdlib>

volatile std::sig_atomic_t stop_signals::arrived = 0;

namespace {

void NoteSignal(int signal) { stop_signals::arrived = signal; }

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal the program was started to ignore stays ignored.
void Watch(int signal) {
  struct sigaction old {};
  // Passing no new action only queries the current one; nohup, for example, leaves SIGHUP ignored.
  if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read that waits returns EINTR
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

void WatchStopSignals() {
  for (const int signal : kStopSignals) Watch(signal);
}

void WatchHangup() { Watch(SIGHUP); }

void EndByStopSignal() {
  const int signal = stop_signals::arrived != 0 ? stop_signals::arrived : SIGTERM;
  RaiseWithDefaultAction(signal);
  // Reached only if the raise did not end the process: SIGINT (2) gives 130. No atexit handlers
  // run.
  std::_Exit(128 + signal);
}

void RaiseWithDefaultAction(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  // A signal is blocked while its own handler runs; raised then, it would stay pending.
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  ::raise(signal);
}
