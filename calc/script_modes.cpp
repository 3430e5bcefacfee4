#include "calc/script_modes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "calc/calculator.h"
#include "console/fd_output.h"
#include "console/line_source.h"
#include "console/program_arguments.h"
#include "console/script_console.h"
#include "console/stop_signals.h"
#include "numbers/text_forms.h"

namespace {

constexpr const char* kProgram = "quirnel3";

int Refuse(const char* why, const char* argument) {
  return RefuseArgument(ProgramIdentity{kProgram, nullptr, nullptr}, why, argument);
}

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

const char* ModeOption(ScriptOptions::Mode mode) {
  switch (mode) {
    case ScriptOptions::Mode::kLines: return "-e";
    case ScriptOptions::Mode::kBatch: return "--batch";
    case ScriptOptions::Mode::kRun: return "--run";
    default: return "";
  }
}

}  // namespace

int ParseScriptOptions(int argc, char** argv, ScriptOptions& options) {
  using Mode = ScriptOptions::Mode;
  options.items = argv + 1;
  options.itemCount = 0;
  bool optionsEnded = false;  // after "--" every argument is a file
  // Each mode is named once; -e may be repeated.
  auto setMode = [&options](Mode mode, const char* argument) {
    if (options.mode != Mode::kScreen && !(options.mode == Mode::kLines && mode == Mode::kLines)) {
      std::fprintf(stderr, "%s: '%s' cannot be used with '%s'\nTry '%s --help'.\n", kProgram,
                   argument, ModeOption(options.mode), kProgram);
      return false;
    }
    options.mode = mode;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    char* argument = argv[i];
    const bool option = !optionsEnded && argument[0] == '-' && argument[1] != '\0';
    if (!option) {
      if (options.mode != Mode::kBatch && options.mode != Mode::kRun) {
        return Refuse("unknown argument", argument);
      }
      options.items[options.itemCount++] = argument;
    } else if (Is(argument, "--")) {
      optionsEnded = true;
    } else if (Is(argument, "-e")) {
      if (i + 1 >= argc) return Refuse("a line must follow", argument);
      if (!setMode(Mode::kLines, argument)) return 2;
      options.items[options.itemCount++] = argv[++i];
    } else if (Is(argument, "--batch") || Is(argument, "-b")) {
      if (!setMode(Mode::kBatch, argument)) return 2;
    } else if (Is(argument, "--run")) {
      if (i + 1 >= argc) return Refuse("a save file name must follow", argument);
      if (!setMode(Mode::kRun, argument)) return 2;
      options.saveName = argv[++i];
    } else if (Is(argument, "--polar")) {
      options.polar = true;
    } else {
      return Refuse("unknown argument", argument);
    }
  }
  if (options.polar && options.mode == Mode::kScreen) {
    return Refuse("-e, --batch or --run must come with", "--polar");
  }
  return -1;
}

namespace {

// One scripting run: the calculator on the script console, the results on standard output and
// the messages on standard error.
class ScriptRun {
 public:
  explicit ScriptRun(const ScriptOptions& options)
      : options_(options), console_(lines_), calculator_(console_), out_(STDOUT_FILENO),
        err_(STDERR_FILENO) {}

  int Run();

 private:
  bool CheckFiles();
  void RunLines();
  bool LoadProgram();
  void RunReplays();
  // Runs one replay; false when no replay took place (the data had ended) or none may follow.
  bool RunOneReplay(int replay);
  // Takes the next data line, passing over blank lines and lines starting with "#".
  bool NextDataLine(TypedLine& line);

  void WriteResult();
  void WriteNumbers(Complex value);
  // "quirnel3: WHERE: MESSAGE" on standard error; where names a line of the LineSource.
  void Report(std::string_view where, int lineNumber, const char* file, std::string_view message);
  void ReportTakenMessage();  // the message of a refused line, if the last one had one
  int ExitCode();

  const ScriptOptions& options_;
  LineSource lines_;
  ScriptConsole console_;
  Calculator calculator_;
  FdOutput out_;
  FdOutput err_;
  bool refused_ = false;      // a line was refused or a replay failed: exit code 1
  int fileExitCode_ = 0;      // 2 when a save file or a file of lines could not be used
};

int ScriptRun::Run() {
  if (!CheckFiles()) return 2;
  if (options_.mode == ScriptOptions::Mode::kRun) {
    if (!LoadProgram()) return 2;
    lines_.UseFiles(options_.items, options_.itemCount);
    RunReplays();
  } else {
    if (options_.mode == ScriptOptions::Mode::kLines) {
      lines_.UseArguments(options_.items, options_.itemCount);
    } else {
      lines_.UseFiles(options_.items, options_.itemCount);
    }
    RunLines();
    WriteResult();
  }
  return ExitCode();
}

// Every file named is readable before anything runs, so that a mistyped name costs no half run.
bool ScriptRun::CheckFiles() {
  if (options_.mode == ScriptOptions::Mode::kLines) return true;
  for (int i = 0; i < options_.itemCount; ++i) {
    const char* name = options_.items[i];
    if (NamesStandardInput(name)) continue;
    struct stat status;
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    const int error = fd < 0 ? errno : ::fstat(fd, &status) != 0 ? errno
                                     : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (fd >= 0) ::close(fd);
    if (error != 0) {
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, name, std::strerror(error));
      return false;
    }
  }
  return true;
}

int ScriptRun::ExitCode() {
  const bool outputLost = !out_.Flush();
  err_.Flush();
  if (lines_.failedFile() != nullptr) {
    std::fprintf(stderr, "%s: %s: %s\n", kProgram, lines_.failedFile(),
                 std::strerror(lines_.failedErrno()));
    fileExitCode_ = 2;
  }
  if (StopSignalArrived() != 0) EndByStopSignal();
  if (fileExitCode_ != 0) return fileExitCode_;
  return refused_ || outputLost ? 1 : 0;
}

// -e and --batch: the cycles of the main loop without the title screen, until FIN or the end of
// the lines.
void ScriptRun::RunLines() {
  while (calculator_.RunCycle()) {
    ReportTakenMessage();
    if (StopSignalArrived() != 0) return;
  }
  ReportTakenMessage();
}

void ScriptRun::ReportTakenMessage() {
  std::string_view message;
  if (!console_.TakeMessage(message)) return;
  Report("line", lines_.lineNumber(), lines_.fileName(), message);
}

// A save file that SAV or LOAD could not use: the message names it, and the exit code is 2.
bool IsFileMessage(std::string_view message) {
  return message == "FILE NOT FOUND" || message == "FILE ERROR";
}

void ScriptRun::Report(std::string_view where, int lineNumber, const char* file,
                       std::string_view message) {
  refused_ = true;
  out_.Flush();  // the results so far come first where both outputs meet
  err_.Write(kProgram);
  err_.Write(": ");
  err_.Write(where);
  if (lineNumber > 0) {
    err_.Write(" ");
    err_.Write(FormatInteger(lineNumber, 0).view());
  }
  if (file != nullptr) {
    err_.Write(" of ");
    err_.Write(file);
  }
  err_.Write(": ");
  err_.Write(message);
  if (IsFileMessage(message)) {
    err_.Write(": ");
    err_.Write(calculator_.lastFileName().view());
    fileExitCode_ = 2;
  }
  err_.Write("\n");
  err_.Flush();
}

void ScriptRun::WriteResult() {
  const OperandStack& stack = calculator_.state().stack;
  if (stack.depth > 0) WriteNumbers(stack.entries[stack.depth]);
}

// "RE IM", or with --polar "AMPLITUDE PHASE"; each number in the calculator's form without its
// leading blank.
void ScriptRun::WriteNumbers(Complex value) {
  Real48 first = value.re;
  Real48 second = value.im;
  if (options_.polar) {
    ClearArithmeticFault();
    const Polar polar = PolarForm(value);
    const bool fault = ArithmeticFaultRaised();
    ClearArithmeticFault();
    if (fault) {
      out_.Write("ARITHMETIC ERROR\n");
      Report("polar form", 0, nullptr, "ARITHMETIC ERROR");
      return;
    }
    first = polar.amplitude;
    second = polar.phase;
  }
  const RealText firstText = FormatReal(first);
  const RealText secondText = FormatReal(second);
  std::string_view a = firstText.view();
  std::string_view b = secondText.view();
  if (a.front() == ' ') a.remove_prefix(1);
  if (b.front() == ' ') b.remove_prefix(1);
  out_.Write(a);
  out_.Write(" ");
  out_.Write(b);
  out_.Write("\n");
}

// The save file as named: a path or a file name as given, else the name (less an extension
// ".QXF") as LOAD forms it on a line, else as LOAD forms it from a name typed at its prompt (the
// case kept).
bool ScriptRun::LoadProgram() {
  const std::string_view base = WithoutSaveExtension(options_.saveName);
  const SaveFileName onLine = MakeSaveFileNameOnLine(base);
  const SaveFileName atPrompt = MakeSaveFileName(base.substr(0, SaveFileName::kCapacity));
  CalculatorState& state = calculator_.state();
  FileStatus status = ReadSaveFileAt(options_.saveName, state.recordImage);
  if (status == FileStatus::kNotFound) {
    status = ReadSaveFile(FindSaveFile(onLine), state.recordImage);
  }
  if (status == FileStatus::kNotFound) {
    status = ReadSaveFile(FindSaveFile(atPrompt), state.recordImage);
  }
  switch (status) {
    case FileStatus::kOk:
      CopyIn(state.recordImage, state.program, state.bank);
      return true;
    case FileStatus::kNotFound:
      std::fprintf(stderr, "%s: %s: no such save file (nor %.*s%s%.*s)\n", kProgram,
                   options_.saveName, static_cast<int>(onLine.length), onLine.chars,
                   onLine.view() == atPrompt.view() ? "" : ", nor ",
                   onLine.view() == atPrompt.view() ? 0 : static_cast<int>(atPrompt.length),
                   atPrompt.chars);
      return false;
    default:
      std::fprintf(stderr, "%s: %s: cannot be read as a save file of %d bytes\n", kProgram,
                   options_.saveName, kSaveRecordSize);
      return false;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the run of blanks (or, with blanks false, of other characters) from at ends.
std::size_t SkipRun(std::string_view text, std::size_t at, bool blanks) {
  while (at < text.size() && IsBlank(text[at]) == blanks) ++at;
  return at;
}

bool ScriptRun::NextDataLine(TypedLine& line) {
  while (lines_.Next(line)) {
    const std::string_view text = line.view();
    const std::size_t first = SkipRun(text, 0, true);
    if (first == text.size() || text[first] == '#') continue;
    return true;
  }
  return false;
}

// One or two numbers separated by blanks, the second the imaginary part (0 when left out).
bool ReadNumberPair(std::string_view text, Complex& value) {
  std::string_view words[3];
  int count = 0;
  for (std::size_t at = SkipRun(text, 0, true); at < text.size() && count < 3;) {
    const std::size_t end = SkipRun(text, at, false);
    words[count++] = text.substr(at, end - at);
    at = SkipRun(text, end, true);
  }
  if (count == 0 || count > 2) return false;
  const RealParse re = ParseReal(words[0]);
  const RealParse im = count == 2 ? ParseReal(words[1]) : RealParse{kRealZero, 0};
  if (re.errorPosition != 0 || im.errorPosition != 0) return false;
  value = Complex{re.value, im.value};
  return true;
}

// --run: one replay for each set of data, until the data ends; a program without a data-entry
// step runs once.
void ScriptRun::RunReplays() {
  for (int replay = 1; RunOneReplay(replay); ++replay) {
  }
}

bool ScriptRun::RunOneReplay(int replay) {
  CalculatorState& state = calculator_.state();
  state.stack.depth = 0;
  calculator_.BeginReplay();
  // The first failure of the replay, and the data line it came with (0: before any).
  char failureText[ScreenModel::kColumns];
  std::string_view failure;
  bool failed = false;
  int failedLine = 0;
  const char* failedFile = nullptr;
  int dataLines = 0;  // taken by this replay
  auto noteFailure = [&](std::string_view message) {
    if (failed) return;
    failed = true;
    std::memcpy(failureText, message.data(), message.size());
    failure = std::string_view(failureText, message.size());
    failedLine = dataLines > 0 ? lines_.lineNumber() : 0;
    failedFile = lines_.fileName();
  };
  bool dataEnded = false;
  for (;;) {
    const bool paused = calculator_.ReplayToPause();
    std::string_view message;
    if (console_.TakeMessage(message)) noteFailure(message);
    if (!paused || calculator_.ended() || StopSignalArrived() != 0) break;
    TypedLine line;
    if (!NextDataLine(line)) {
      dataEnded = true;
      break;
    }
    ++dataLines;
    if (failed && failedLine == 0) {  // the failure came before this set's first data line
      failedLine = lines_.lineNumber();
      failedFile = lines_.fileName();
    }
    Complex value;
    if (!ReadNumberPair(line.view(), value)) {
      noteFailure("NOT A NUMBER PAIR");
      continue;
    }
    calculator_.EnterData(value);
    if (console_.TakeMessage(message)) noteFailure(message);
  }
  state.autoMode = false;
  if (StopSignalArrived() != 0) return false;      // a replay cut short gives no result
  if (dataEnded && dataLines == 0) return false;  // no set of data was left for this replay
  if (dataEnded && !failed) {
    failed = true;
    failure = "DATA ENDS INSIDE A REPLAY";
    failedLine = lines_.lineNumber();
    failedFile = lines_.fileName();
  }
  if (failed) {
    out_.Write(failure);
    out_.Write("\n");
    if (failedLine > 0) {
      Report("data line", failedLine, failedFile, failure);
    } else {
      Report("replay", replay, nullptr, failure);
    }
  } else if (state.stack.depth > 0) {
    WriteNumbers(state.stack.entries[state.stack.depth]);
  } else {
    out_.Write("\n");
  }
  if (calculator_.ended() || StopSignalArrived() != 0) return false;
  return dataLines > 0 && !dataEnded;  // a program without a data-entry step runs once
}

}  // namespace

int RunScript(const ScriptOptions& options) {
  ScriptRun run(options);
  return run.Run();
}
