#include "calc/script_modes.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/kept_history.h"
#include "calc/kept_session_file.h"
#include "calc/state_folder.h"
#include "console/fd_output.h"
#include "console/line_source.h"
#include "console/script_console.h"
#include "console/shown_text.h"
#include "console/stop_signals.h"
#include "numbers/complex_text.h"
#include "numbers/text_forms.h"

namespace {

constexpr const char* kProgram = "quirnel3";

// The refusal of a replay ended by one of its limits.
RefusalKind LimitRefusal(Calculator::ReplayEnd end) {
  return end == Calculator::ReplayEnd::kFileLimit ? RefusalKind::kFileLimit
                                                  : RefusalKind::kStepLimit;
}

// One scripting run: the calculator without a screen, the results on standard output and the
// messages on standard error.
class ScriptRun final : public RefusalListener {
 public:
  explicit ScriptRun(const ScriptOptions& options)
      : options_(options),
        console_(lines_),
        calculator_(console_, Calculator::Drawing::kNone),
        out_(STDOUT_FILENO),
        err_(STDERR_FILENO) {
    calculator_.ListenForRefusals(this);
    if (options.engineering) calculator_.SetDisplay(DisplayMode::kEngineering);
    calculator_.RefuseNamePrompts();
  }

  int Run();
  void Refused(const Refusal& refusal) override;
  void PageShown(std::span<const std::string_view> rows) override;

 private:
  // The first refusal of a --run replay, and the data line it came with (0: before any).
  struct ReplayFailure {
    bool failed = false;
    RefusalKind kind = RefusalKind::kInvalidCommand;
    int line = 0;
    const char* file = nullptr;
    ReasonText reason{};
  };

  bool OpenFiles();
  void RunLines();
  int RunLineMode();
  void RunLineByLine(LineHistory* history);
  bool lineByLine() const { return options_.mode == ScriptOptions::Mode::kLineByLine; }
  // --lines: the one line that answers a line, once nothing else (a refusal, a page) has.
  void Answer();
  bool LoadProgram();
  void RunReplays();
  // Runs one replay; false when no replay took place (the data had ended) or none may follow.
  bool RunOneReplay(int replay);
  void NoteReplayFailure(RefusalKind kind, std::string_view reason = {});
  // Passes over the data lines of the data-entry steps that a replay ended by a failed step did
  // not reach, so that the next replay takes the next set.
  void PassOverSet();
  // The text of the next line of a file that holds one (--batch lines, --run data): blank lines
  // and lines whose first character other than a blank or tab is "#" are passed over, and the
  // blanks and tabs around the text are no part of it. False at the end of the lines.
  bool NextFileLine(std::string_view& text);

  void WriteResult();
  void WriteNumbers(Complex value);
  // Puts the text of one number at out, which has room for ExactText::kCapacity characters, and
  // gives its length, at most that; nothing past the text is written.
  std::size_t PutNumber(Real48 value, char* out) const;
  // Every message on standard error goes out here, as one line "quirnel3: PARTS", the results
  // written so far before it.
  void Say(std::initializer_list<std::string_view> parts);
  // "quirnel3: WHERE: MESSAGE[: FILE][: REASON]" for a refusal; where names a line of the
  // LineSource.
  void Report(std::string_view where, int lineNumber, const char* file, RefusalKind kind,
              std::string_view reason = {});
  // The message of kind, with the save file's name where it is about one, and the line end.
  void WriteMessage(FdOutput& out, RefusalKind kind, std::string_view reason);
  void Worsen(ExitStatus status);
  int ExitCode();

  const ScriptOptions& options_;
  std::vector<int> fds_;  // the descriptor of each file of lines or data, opened once
  LineSource lines_;
  ScriptConsole console_;
  Calculator calculator_;
  FdOutput out_;
  FdOutput err_;
  ExitStatus status_ = ExitStatus::kSuccess;
  bool inReplay_ = false;    // --run: refusals are noted for the replay, reported after it
  bool answered_ = false;    // --lines: the line being processed has had its answer
  int replayDataLines_ = 0;  // the data lines the replay going on has taken
  ReplayFailure replayFailure_;
};

int ScriptRun::Run() {
  if (!OpenFiles()) return ::ExitCode(ExitStatus::kCannotStart);
  if (lineByLine()) return RunLineMode();
  if (options_.mode == ScriptOptions::Mode::kRun) {
    if (!LoadProgram()) return ::ExitCode(ExitStatus::kCannotStart);
    lines_.UseFiles(options_.items, fds_.data(), options_.itemCount);
    RunReplays();
  } else {
    if (options_.mode == ScriptOptions::Mode::kLines) {
      lines_.UseArguments(options_.items, options_.itemCount);
    } else {
      lines_.UseFiles(options_.items, fds_.data(), options_.itemCount);
    }
    RunLines();
    // A run cut short by a signal or by a failed read gives no result, whatever state it
    // stopped in.
    if (StopSignalArrived() == 0 && lines_.failedFile() == nullptr) WriteResult();
  }
  return ExitCode();
}

// Every file named is opened before anything runs, so that a mistyped name costs no half run;
// each is then read through the descriptor opened here.
bool ScriptRun::OpenFiles() {
  if (options_.mode == ScriptOptions::Mode::kLines) return true;
  fds_.resize(static_cast<std::size_t>(options_.itemCount));
  int failed = 0;
  int error = 0;
  if (OpenInputFiles(options_.items, options_.itemCount, fds_.data(), failed, error)) return true;
  Say({ShownText(options_.items[failed]).chars, ": ", std::strerror(error)});
  return false;
}

void ScriptRun::Worsen(ExitStatus status) {
  if (::ExitCode(status) > ::ExitCode(status_)) status_ = status;
}

int ScriptRun::ExitCode() {
  if (!out_.Flush()) Worsen(ExitStatus::kRefused);
  err_.Flush();
  if (lines_.failedFile() != nullptr) {
    Say({ShownText(lines_.failedFile()).chars, ": ", std::strerror(lines_.failedErrno())});
    Worsen(ExitStatus::kCannotStart);
  }
  if (StopSignalArrived() != 0) EndByStopSignal();
  return ::ExitCode(status_);
}

// -e and --batch: each line processed as at the prompt, a replay carried out up to its data
// pause, where the next line is typed; until FIN or the end of the lines.
void ScriptRun::RunLines() {
  const bool fromFiles = options_.mode == ScriptOptions::Mode::kBatch;
  for (;;) {
    if (calculator_.replaying()) {
      const auto end = calculator_.ReplayToPause(options_.stepLimit, ScriptOptions::kFileLimit);
      if (end == Calculator::ReplayEnd::kStepLimit || end == Calculator::ReplayEnd::kFileLimit)
        Report("line", lines_.lineNumber(), lines_.fileName(), LimitRefusal(end));
    }
    if (calculator_.ended() || StopSignalArrived() != 0) return;
    std::string_view text;
    if (fromFiles ? !NextFileLine(text) : !lines_.NextText(text)) return;
    // The text stays where the LineSource holds it: the calculator takes no line of its own here,
    // since its name prompts are refused.
    calculator_.ProcessTypedLine(text);
  }
}

// --lines with what it keeps: the typed lines in the history when standard input is a terminal,
// and the session with --keep-session, as the terminal keeps them.
int ScriptRun::RunLineMode() {
  lines_.UseFiles(nullptr, nullptr, 0);
  const bool typed = isatty(STDIN_FILENO) == 1;
  if (!typed && !options_.keepSession) {
    RunLineByLine(nullptr);
    return ExitCode();
  }
  StateFolder folder;
  LineHistory lines;
  KeptHistory history(folder, typed ? &lines : nullptr);
  KeptSessionFile session(folder);
  if (options_.keepSession) {
    session.Load();
    if (session.offered() != nullptr) calculator_.BringBack(*session.offered());
    if (options_.engineering) calculator_.SetDisplay(DisplayMode::kEngineering);
  }
  RunLineByLine(typed ? &lines : nullptr);
  if (options_.keepSession) session.Save(calculator_);
  history.Save();
  const int code = ExitCode();
  folder.Report();
  return code;
}

// --lines: each line is answered by one line as soon as it is processed: the message of its
// refusal, the rows of the page it showed, the prompt of the data-entry pause its replay reached,
// or else X1 (an empty line for an empty stack). The run ends with status 0 at FIN or at the end
// of the input, unless the input could not be read or the answers could not be written.
void ScriptRun::RunLineByLine(LineHistory* history) {
  answered_ = true;  // nothing to answer before the first line
  for (;;) {
    if (calculator_.replaying()) {
      const Calculator::ReplayEnd end =
          calculator_.ReplayToPause(options_.stepLimit, ScriptOptions::kFileLimit);
      if (end == Calculator::ReplayEnd::kStepLimit || end == Calculator::ReplayEnd::kFileLimit) {
        Refused(Refusal{LimitRefusal(end), {}, {}});
      } else if (end == Calculator::ReplayEnd::kDataPause && !answered_) {
        out_.Write("!!AUTO!! ENTER CMPLX NO. STEP ");
        out_.Write(FormatInteger(calculator_.state().stepCounter(), 0).view());
        out_.Write("\n");
        answered_ = true;
      }
    }
    if (!calculator_.ended() && !calculator_.replaying()) Answer();
    if (!out_.Flush()) Worsen(ExitStatus::kRefused);
    if (calculator_.ended() || StopSignalArrived() != 0) return;
    std::string_view text;
    if (!lines_.NextText(text)) return;
    if (history != nullptr) history->Add(text);
    answered_ = false;
    calculator_.ProcessTypedLine(text);
  }
}

void ScriptRun::Answer() {
  if (answered_) return;
  answered_ = true;
  const OperandStack& stack = calculator_.state().stack();
  if (stack.depth > 0) {
    WriteNumbers(stack.entries[stack.depth]);
  } else {
    out_.Write("\n");
  }
}

void ScriptRun::PageShown(std::span<const std::string_view> rows) {
  if (!lineByLine()) return;
  for (const std::string_view row : rows) {
    out_.Write(row);
    out_.Write("\n");
  }
  answered_ = true;
}

void ScriptRun::Refused(const Refusal& refusal) {
  if (lineByLine()) {
    if (!answered_) WriteMessage(out_, refusal.kind, refusal.reason);
    answered_ = true;
    return;
  }
  if (inReplay_) return NoteReplayFailure(refusal.kind, refusal.reason);
  Report("line", lines_.lineNumber(), lines_.fileName(), refusal.kind, refusal.reason);
}

void ScriptRun::Say(std::initializer_list<std::string_view> parts) {
  out_.Flush();  // the results so far come first where both outputs meet
  err_.Write(kProgram);
  err_.Write(": ");
  for (const std::string_view part : parts) err_.Write(part);
  err_.Write("\n");
  err_.Flush();
}

void ScriptRun::Report(std::string_view where, int lineNumber, const char* file, RefusalKind kind,
                       std::string_view reason) {
  const RefusalRow& row = RowOf(kind);
  Worsen(row.status);
  const IntegerText number = FormatInteger(lineNumber, 0);
  const std::string_view fileName = file != nullptr ? std::string_view(file) : std::string_view();
  const ShownText shownFile(fileName);
  const ShownText savedFile(row.namesFile ? calculator_.lastFileName().view() : std::string_view());
  const ShownText shownReason(reason);
  Say({where, lineNumber > 0 ? " " : "", lineNumber > 0 ? number.view() : "",
       file != nullptr ? " of " : "", shownFile.chars, ": ", row.message, row.namesFile ? ": " : "",
       savedFile.chars, reason.empty() ? "" : ": ", shownReason.chars});
}

void ScriptRun::WriteMessage(FdOutput& out, RefusalKind kind, std::string_view reason) {
  const RefusalRow& row = RowOf(kind);
  out.Write(row.message);
  if (row.namesFile) {
    out.Write(": ");
    out.Write(ShownText(calculator_.lastFileName().view()).chars);
  }
  if (!reason.empty()) {
    out.Write(": ");
    out.Write(ShownText(reason).chars);
  }
  out.Write("\n");
}

void ScriptRun::WriteResult() {
  const OperandStack& stack = calculator_.state().stack();
  if (stack.depth > 0) WriteNumbers(stack.entries[stack.depth]);
}

// "RE IM", or with --polar "AMPLITUDE PHASE"; each number in the calculator's form without its
// leading blank, or with --exact as the shortest text that reads back to the same bits.
void ScriptRun::WriteNumbers(Complex value) {
  Real48 first = value.re;
  Real48 second = value.im;
  if (options_.polar) {
    ClearArithmeticFault();
    const Polar polar = PolarForm(value);
    const bool fault = ArithmeticFaultRaised();
    ClearArithmeticFault();
    if (fault) {
      out_.Write(RowOf(RefusalKind::kArithmetic).message);
      out_.Write("\n");
      Report("polar form", 0, nullptr, RefusalKind::kArithmetic);
      return;
    }
    first = polar.amplitude;
    second = polar.phase;
  }
  static_assert(RealText::kLength <= ExactText::kCapacity);
  char line[2 * ExactText::kCapacity + 2];
  std::size_t length = PutNumber(first, line);
  line[length++] = ' ';
  length += PutNumber(second, line + length);
  line[length++] = '\n';
  out_.Write(std::string_view(line, length));
}

std::size_t ScriptRun::PutNumber(Real48 value, char* out) const {
  if (options_.exact) {
    const ExactText text = FormatRealExact(value);
    std::memcpy(out, text.chars, static_cast<std::size_t>(text.length));
    return static_cast<std::size_t>(text.length);
  }
  const RealText text = calculator_.state().display() == DisplayMode::kEngineering
                            ? FormatRealEngineering(value)
                            : FormatReal(value);
  // Without a branch on the sign: a blank sign is dropped by copying from one character on, and
  // the last character goes to the last place of the text either way (where the sign was
  // dropped, that place already holds it).
  constexpr std::size_t kLength = RealText::kLength;
  const std::size_t skipped = text.chars[0] == ' ' ? 1 : 0;
  std::memcpy(out, text.chars + skipped, kLength - 1);
  out[kLength - 1 - skipped] = text.chars[kLength - 1];
  return kLength - skipped;
}

// The save file as named: a path or a file name as given, else the name as LOAD forms it on a
// line (upper-cased), else as LOAD forms it from a name typed at its prompt (the case kept). A
// message names each file once.
bool ScriptRun::LoadProgram() {
  const char* given = options_.saveName;
  SaveRecord record;
  FileStatus status = ReadSaveFileAt(given, record);
  const SaveNameParse onLine = ParseSaveName(given, NameLength::kCut, NameCase::kUpperCase);
  if (status == FileStatus::kNotFound && !onLine.name) {
    Say({ShownText(given).chars, ": no such file, and no save name: ",
         onLine.fault == NameFault::kHoldsSlash
             ? "names are of files in the current folder, without /"
             : "a name is text without control characters"});
    return false;
  }
  const SaveName atLine = onLine.name.value_or(SaveName());
  const SaveName atPrompt = ParseSaveName(given, NameLength::kCut).name.value_or(atLine);
  if (status == FileStatus::kNotFound) status = ReadSaveFile(FindSaveFile(atLine), record);
  if (status == FileStatus::kNotFound && !(atPrompt == atLine)) {
    status = ReadSaveFile(FindSaveFile(atPrompt), record);
  }
  switch (status) {
    case FileStatus::kOk: calculator_.TakeRecord(record); return true;
    case FileStatus::kNotFound: {
      // The other names tried, each once: " (nor A, nor B)".
      const std::string_view shown[] = {given, atLine.view(), atPrompt.view()};
      std::string_view others[2];
      int count = 0;
      for (std::size_t i = 1; i < std::size(shown); ++i) {
        if (shown[i] == shown[0] || shown[i] == shown[i - 1]) continue;
        others[count++] = shown[i];
      }
      const ShownText first(others[0]);
      const ShownText second(others[1]);
      Say({ShownText(given).chars, ": no such save file", count > 0 ? " (nor " : "", first.chars,
           count > 1 ? ", nor " : "", second.chars, count > 0 ? ")" : ""});
      return false;
    }
    case FileStatus::kTooLong:
      Say({ShownText(given).chars, ": longer than a save file of ",
           FormatInteger(kSaveRecordSize, 0).view(), " bytes; nothing is run"});
      return false;
    default:
      Say({ShownText(given).chars, ": cannot be read as a save file of ",
           FormatInteger(kSaveRecordSize, 0).view(), " bytes"});
      return false;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the run of blanks (or, with blanks false, of other characters) from at ends.
std::size_t SkipRun(std::string_view text, std::size_t at, bool blanks) {
  while (at < text.size() && IsBlank(text[at]) == blanks) ++at;
  return at;
}

bool ScriptRun::NextFileLine(std::string_view& text) {
  while (lines_.NextText(text)) {
    // Most lines begin and end with what they hold.
    if (!text.empty() && !IsBlank(text.front()) && text.front() != '#' && !IsBlank(text.back()))
      return true;
    const std::size_t first = SkipRun(text, 0, true);
    if (first < text.size() && text[first] == '#') continue;
    // The start of a longer line is kept as it is, so that it is refused as too long, not read
    // as less than it held.
    if (lines_.WasCut(text)) return true;
    if (first == text.size()) continue;
    std::size_t end = text.size();
    while (IsBlank(text[end - 1])) --end;
    text = text.substr(first, end - first);
    return true;
  }
  return false;
}

// One or two numbers separated by blanks or tabs, the second the imaginary part (0 when left out).
bool ReadNumberPair(std::string_view text, Complex& value) {
  const ComplexParse pair = ParseComplex(text, PairRules{.tabsSeparate = true});
  value = pair.value;
  return pair.fault == PairFault::kNone;
}

// --run: one replay for each set of data, until the data ends; a program without a data-entry
// step runs once.
void ScriptRun::RunReplays() {
  for (int replay = 1; RunOneReplay(replay); ++replay) {
  }
}

void ScriptRun::NoteReplayFailure(RefusalKind kind, std::string_view reason) {
  if (replayFailure_.failed) return;
  replayFailure_.failed = true;
  replayFailure_.kind = kind;
  replayFailure_.line = replayDataLines_ > 0 ? lines_.lineNumber() : 0;
  replayFailure_.file = lines_.fileName();
  replayFailure_.reason.Assign(reason);
}

void ScriptRun::PassOverSet() {
  std::string_view text;
  for (int left = calculator_.DataPausesLeft(); left > 0 && NextFileLine(text); --left) {
    ++replayDataLines_;
  }
}

bool ScriptRun::RunOneReplay(int replay) {
  calculator_.StartReplayOnEmptyStack();
  inReplay_ = true;
  replayDataLines_ = 0;
  replayFailure_.failed = false;  // the rest is set as a failure is noted
  ReplayFailure& failure = replayFailure_;
  bool dataEnded = false;
  for (;;) {
    const Calculator::ReplayEnd end =
        calculator_.ReplayToPause(options_.stepLimit, ScriptOptions::kFileLimit);
    if (end == Calculator::ReplayEnd::kStepLimit || end == Calculator::ReplayEnd::kFileLimit)
      NoteReplayFailure(LimitRefusal(end));
    if (end == Calculator::ReplayEnd::kStepFailed) PassOverSet();
    if (end != Calculator::ReplayEnd::kDataPause || calculator_.ended() || StopSignalArrived() != 0)
      break;
    std::string_view text;
    if (!NextFileLine(text)) {
      dataEnded = true;
      break;
    }
    ++replayDataLines_;
    if (failure.failed && failure.line == 0) {  // it came before this set's first data line
      failure.line = lines_.lineNumber();
      failure.file = lines_.fileName();
    }
    Complex value;
    if (lines_.WasCut(text) || !ReadNumberPair(text, value)) {
      ReasonText reason{};
      if (lines_.WasCut(text)) {
        static_assert(TypedLine::kCapacity == 255, "the reason names the capacity");
        reason.Assign("the line holds more than 255 characters");
      } else {
        reason.Assign(text);
        for (const char c : std::string_view(" is no number pair")) reason.Append(c);
      }
      NoteReplayFailure(RefusalKind::kNotNumberPair, reason.view());
      continue;
    }
    calculator_.EnterData(value);
  }
  calculator_.StopReplay();
  inReplay_ = false;
  if (StopSignalArrived() != 0) return false;  // a replay cut short gives no result
  if (dataEnded && lines_.failedFile() != nullptr) return false;  // the data could not be read
  if (dataEnded && replayDataLines_ == 0) return false;           // no set of data was left for it
  if (dataEnded) NoteReplayFailure(RefusalKind::kDataEndsInReplay);
  if (failure.failed) {
    // In place of the replay's numbers, the message of its failure; data that end inside the
    // set leave no replay in their place, and are told on standard error only.
    if (failure.kind != RefusalKind::kDataEndsInReplay) {
      out_.Write(RowOf(failure.kind).message);
      out_.Write("\n");
    }
    if (failure.line > 0) {
      Report("data line", failure.line, failure.file, failure.kind, failure.reason.view());
    } else {
      Report("replay", replay, nullptr, failure.kind, failure.reason.view());
    }
  } else if (calculator_.state().stack().depth > 0) {
    WriteResult();
  } else {
    out_.Write("\n");
  }
  if (calculator_.ended() || StopSignalArrived() != 0) return false;
  return replayDataLines_ > 0 && !dataEnded;  // a program without a data-entry step runs once
}

}  // namespace

int RunScript(const ScriptOptions& options) {
  ScriptRun run(options);
  return run.Run();
}
