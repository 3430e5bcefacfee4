// A small program over OpenConsole() for the tests: it reads lines and answers each on screen, so
// that a test can drive the console the program would get, in a pipe or in a real terminal.
//
// Lines it understands (anything else is reported as "LINE <length> [<text>]"):
//   KEY          reads one key: "KEY <code>" (Enter 10, a key without a character -1)
//   WAIT <ms>    waits, then "WAITED <ms>"
//   MAX <n>      later line reads take n characters where they are typed
//   CLEAR        clears the screen
//   MOVE <c> <r> moves the cursor
//   ROWS <n>     writes "ROW 1" to "ROW <n>", one a line
//   STACK <n>    redraws the screen as the calculator does, with n stack lines from row 3
//   SPIN         asks StopRequested() until it answers true: "STOPPED after <n> asks"
//   PAUSE        reads a line that Ctrl-C and Esc stop: "PAUSE STOPPED", or "PAUSE" and the line
//   BYTES        reads a line and writes its bytes in hexadecimal: "BYTES 41 e9"
//   EXIT         ends through exit(0);  CRASH  raises SIGSEGV
// A Ctrl-C at a read writes "INTERRUPT"; the end of input ends the program with code 0.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/open_console.h"
#include "console/stop_signals.h"

namespace {

bool Starts(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word;
}

int Number(std::string_view text) { return std::atoi(std::string(text).c_str()); }

void Report(Console& console, const char* format, long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  console.Write(text);
}

// Answers one line; false when the program is to end.
bool Answer(Console& console, std::string_view line, int& maxChars) {
  if (line == "KEY") {
    console.Write("KEY? ");
    int key = 0;
    switch (console.ReadKey(key)) {
      case ReadStatus::kOk: Report(console, "KEY %ld\n", key); return true;
      case ReadStatus::kInterrupt: console.Write("INTERRUPT\n"); return true;
      case ReadStatus::kEndOfInput: return false;
    }
  }
  if (line == "PAUSE" || line == "BYTES") {
    TypedLine typed;
    const ReadStatus status = console.ReadLine(
        maxChars, typed, line == "PAUSE" ? LineKeys::kStopping : LineKeys::kEditing);
    if (status == ReadStatus::kEndOfInput) return false;
    if (status == ReadStatus::kInterrupt) {
      console.Write(line == "PAUSE" ? "PAUSE STOPPED\n" : "BYTES INTERRUPT\n");
      return true;
    }
    if (line == "PAUSE") {
      console.Write("PAUSE ");
      return Answer(console, typed.view(), maxChars);
    }
    console.Write("BYTES");
    for (const char c : typed.view()) Report(console, " %02lx", static_cast<unsigned char>(c));
    console.Write("\n");
    return true;
  }
  if (Starts(line, "WAIT ")) {
    const int ms = Number(line.substr(5));
    console.Wait(ms);
    Report(console, "WAITED %ld\n", ms);
  } else if (Starts(line, "MAX ")) {
    maxChars = Number(line.substr(4));
  } else if (line == "CLEAR") {
    console.Clear();
  } else if (Starts(line, "MOVE ")) {
    const std::string_view args = line.substr(5);
    const std::size_t blank = args.find(' ');
    console.MoveTo(Number(args.substr(0, blank)), Number(args.substr(blank + 1)));
  } else if (Starts(line, "ROWS ")) {
    for (long row = 1; row <= Number(line.substr(5)); ++row) Report(console, "ROW %ld\n", row);
  } else if (Starts(line, "STACK ")) {
    const int depth = Number(line.substr(6));
    console.Clear();
    console.Write("\n\n");
    for (long entry = depth; entry >= 1; --entry)
      Report(console, " %ld.0000000000E+00 0.0000000000E+00\n", entry);
    for (int blank = 0; blank < 22 - depth; ++blank) console.Write("\n");
    console.MoveTo(1, 1);
  } else if (line == "SPIN") {
    long asks = 1;
    while (!console.StopRequested()) ++asks;
    Report(console, "STOPPED after %ld asks\n", asks);
  } else if (line == "EXIT") {
    std::exit(0);
  } else if (line == "CRASH") {
    std::raise(SIGSEGV);
  } else {
    Report(console, "LINE %ld [", static_cast<long>(line.size()));
    console.Write(line);
    console.Write("]\n");
  }
  return true;
}

}  // namespace

int main() {
  std::unique_ptr<Console> console = OpenConsole("console_probe");
  if (console == nullptr) return 2;
  console->Write("CONSOLE PROBE\n");
  int maxChars = TypedLine::kCapacity;
  TypedLine line;
  for (;;) {
    console->Write("> ");
    const ReadStatus status = console->ReadLine(maxChars, line);
    if (status == ReadStatus::kEndOfInput) {
      console.reset();
      if (StopSignalArrived() != 0) EndByStopSignal();  // a hangup ends the reads
      return 0;
    }
    if (status == ReadStatus::kInterrupt) {
      console->Write("INTERRUPT\n");
      continue;
    }
    if (!Answer(*console, line.view(), maxChars)) return 0;
  }
}
