#include "console/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "console/stop_signals.h"

namespace terminal_restore {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                            SIGBUS, SIGFPE,  SIGILL, SIGABRT, SIGSYS};

// Everything a handler reads is set up before the handlers are installed or while they are
// blocked, and never changes while they can run.
struct Saved {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;
  termios settings{};
  char reset[256] = {};
  std::size_t resetLength = 0;
};
Saved saved;

void WriteReset() {
  const char* data = saved.reset;
  std::size_t length = saved.resetLength;
  while (length > 0) {
    const ssize_t written = ::write(saved.fd, data, length);
    if (written <= 0) return;  // a terminal that hung up takes nothing more
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

void RestoreFromSignal(int signal) {
  if (saved.armed) {
    saved.armed = 0;
    WriteReset();
    ::tcsetattr(saved.fd, TCSANOW, &saved.settings);
  }
  // Let the signal do what it would have done without us.
  RaiseWithDefaultAction(signal);
}

void RestoreAtExit() { Restore(); }

// Blocks the handled signals while the saved state changes.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigemptyset(&all);
    for (const int signal : kSignals) sigaddset(&all, signal);
    ::sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

}  // namespace

void Arm(int fd) {
  static const bool exitHook = std::atexit(RestoreAtExit) == 0;
  (void)exitHook;
  SignalsBlocked blocked;
  saved.fd = fd;
  saved.resetLength = 0;
  if (::tcgetattr(fd, &saved.settings) != 0) return;
  struct sigaction action {};
  action.sa_handler = RestoreFromSignal;
  sigfillset(&action.sa_mask);  // one restoring at a time
  for (const int signal : kSignals) {
    // A signal the program was started to ignore (SIGHUP under nohup) stays ignored.
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
  saved.armed = 1;
}

void SetResetSequence(std::string_view bytes) {
  SignalsBlocked blocked;
  saved.resetLength = bytes.size() < sizeof saved.reset ? bytes.size() : sizeof saved.reset - 1;
  std::memcpy(saved.reset, bytes.data(), saved.resetLength);
}

void Restore() {
  SignalsBlocked blocked;
  if (!saved.armed) return;
  saved.armed = 0;
  WriteReset();
  ::tcsetattr(saved.fd, TCSANOW, &saved.settings);
}

void Disarm() {
  SignalsBlocked blocked;
  if (!saved.armed) return;
  saved.armed = 0;
  ::tcsetattr(saved.fd, TCSANOW, &saved.settings);
}

bool Armed() { return saved.armed != 0; }

}  // namespace terminal_restore
