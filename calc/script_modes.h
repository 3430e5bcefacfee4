// The scripting modes of quirnel3, which give results instead of screens:
//   -e LINE [-e LINE ...]    the lines given, each processed as at the prompt;
//   --batch, -b [FILE ...]   the same for the lines of the files, or of standard input;
//   --run NAME [DATA ...]    the program of the save file NAME replayed once for each set of data
//                            read from the DATA files or standard input, one data line for each
//                            data-entry pause; each replay on an empty stack, the stores carried
//                            over; blank lines and lines starting with "#" skipped;
//   --lines                  the lines of standard input, each processed as at the prompt and
//                            answered at once by one line: X1 (empty for an empty stack), the
//                            message of a refusal with its reason, the rows of a help page, or
//                            at a data-entry pause the prompt for its data; no screen, no escape
//                            byte, no prompt;
//                            the lines are kept in the history when standard input is a terminal,
//                            and the session with --keep-session; status 0 at FIN or the end;
//   --polar                  results as amplitude and phase (radians, in (-pi, pi]);
//   --eng                    each number with an exponent that is a multiple of three;
//   --exact                  each number as the shortest text that reads back to its bits;
//   --step-limit N           a replay that carries out N steps without a data pause is ended,
//                            as a refusal of its line or a failure of its replay.
// A replay is ended the same way at a SAV or LOAD past the kFileLimit such steps it has carried
// out without a data pause (ScriptOptions::kFileLimit).
// The calculator runs without drawing: no title screen, no frame, nothing of a screen is made.
// -e and --batch print X1 once at the end, --run after each replay, as one line "RE IM" (the
// calculator's number forms without their leading blank), nothing (an empty line for --run)
// when the stack is empty. A key read takes Enter; a name prompt takes the next line.
// Each refused line, or failed replay, writes "quirnel3: WHERE: MESSAGE" to standard error
// (WHERE is "line N" or "data line N", with " of FILE" for a named file), and --run prints the
// message in place of that replay's numbers. Exit status (ExitStatus, refusal.h): 0; 1 after a
// refused line, a failed replay or lost output; 2 for a command line that names no mode
// properly, for a save file of --run or a file of lines or data that cannot be opened (nothing
// is run then), for a read of the lines or data that fails (the work stops there; -e and
// --batch print no result), and for a save file that LOAD or SAV could not use (named in its
// message; the rest is carried out). A stop signal ends the run at once, with no result for the
// work it cut short.
#pragma once

#include <vector>

#include "console/program_arguments.h"

struct ScriptOptions {
  enum class Mode { kScreen, kLines, kBatch, kRun, kLineByLine };
  Mode mode = Mode::kScreen;  // kScreen: no scripting option, the terminal or the stream mode
  bool polar = false;
  bool exact = false;              // numbers as FormatRealExact gives them
  bool engineering = false;        // numbers as FormatRealEngineering gives them
  bool keepSession = false;        // --lines: the session kept as on the terminal
  const char* saveName = nullptr;  // --run NAME
  // The steps a replay may carry out without a data pause before it is ended (0: no limit).
  long long stepLimit = 10'000'000;
  // The SAV and LOAD a replay may carry out without a data pause. A program runs at most 100
  // steps before its end unless it starts itself again (or LOADs a program that goes on): past
  // 100 it is a loop that replaces or reads files without taking data, which the step limit
  // would let run for an hour of disk writes. 100 replacements take a tenth of a second.
  static constexpr int kFileLimit = 100;
  // The -e lines, or the FILE or DATA arguments, in their order.
  char** items = nullptr;
  int itemCount = 0;
  std::vector<char*> lines;  // where the -e lines are gathered
};

// Reads the whole command line. Answers -1 when the program is to run (options tells how), else
// the exit code to end with: that of --help or --version once printed, or 2 for a command line
// refused on standard error.
int ParseCommandLine(int argc, char** argv, const ProgramIdentity& program, ScriptOptions& options);

// Runs the scripting mode of options (not kScreen) and answers the exit code.
int RunScript(const ScriptOptions& options);
