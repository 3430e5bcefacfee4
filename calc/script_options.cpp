// The command line of quirnel3, read once by getopt_long: "--" ends the options, an option's
// argument may begin with "-", and options and files may come in any order.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/script_modes.h"
#include "console/program_arguments.h"
#include "console/shown_text.h"

namespace {

enum LongOnly : int {
  kRun = 256,
  kLineByLine,
  kPolar,
  kExact,
  kEngineering,
  kKeepSession,
  kHelp,
  kVersion,
  kStepLimit,
};

constexpr option kLongOptions[] = {
    {"batch", no_argument, nullptr, 'b'},
    {"run", required_argument, nullptr, kRun},
    {"lines", no_argument, nullptr, kLineByLine},
    {"polar", no_argument, nullptr, kPolar},
    {"exact", no_argument, nullptr, kExact},
    {"eng", no_argument, nullptr, kEngineering},
    {"keep-session", no_argument, nullptr, kKeepSession},
    {"step-limit", required_argument, nullptr, kStepLimit},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

const char* ModeOption(ScriptOptions::Mode mode) {
  switch (mode) {
    case ScriptOptions::Mode::kLines: return "-e";
    case ScriptOptions::Mode::kBatch: return "--batch";
    case ScriptOptions::Mode::kRun: return "--run";
    case ScriptOptions::Mode::kLineByLine: return "--lines";
    default: return "";
  }
}

// A whole number of steps, 0 or more, in decimal digits alone.
bool ReadStepLimit(const char* text, long long& limit) {
  // strtoll would accept leading blanks and a sign, so the first character must be a digit: " 5",
  // "+5", "-1" and the empty text are refused here.
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  limit = std::strtoll(text, &end, 10);
  // errno catches a number too large for long long, and the end check catches a tail, as in "10x".
  // limit has been overwritten even when the answer is false.
  return errno == 0 && *end == '\0';
}

// The reading of one command line. The first mistake is kept and reported once every option has
// been seen, since --help or --version anywhere is reported first.
class CommandLine {
 public:
  CommandLine(int argc, char** argv, const ProgramIdentity& program, ScriptOptions& options)
      : argc_(argc), argv_(argv), program_(program), options_(options) {}

  int Read();

 private:
  void Take(int option, int longIndex);
  void SetMode(ScriptOptions::Mode mode, const char* shown);
  void Mistake(const char* why, const char* argument) {
    // A non-null why_ marks that a mistake was made; later ones are dropped.
    if (why_ == nullptr) why_ = why, mistaken_ = argument;
  }
  int HelpOrVersion() const;

  int argc_;
  char** argv_;
  const ProgramIdentity& program_;
  ScriptOptions& options_;
  bool stepLimitGiven_ = false;
  int helpOrVersion_ = 0;                        // kHelp or kVersion once seen (the first of them)
  const char* helpOrVersionArgument_ = nullptr;  // as typed (an abbreviation, say)
  const char* why_ = nullptr;
  const char* mistaken_ = nullptr;
  const char* conflict_ = nullptr;  // the mode option that met another mode
};

int CommandLine::Read() {
  // The first two arguments as given, before getopt_long moves the files behind the options.
  const char* const first = argc_ > 1 ? argv_[1] : nullptr;
  const char* const second = argc_ > 2 ? argv_[2] : nullptr;
  opterr = 0;
  optind = 1;
  for (;;) {
    int longIndex = -1;
    const int option = getopt_long(argc_, argv_, ":e:b", kLongOptions, &longIndex);
    if (option == -1) break;
    Take(option, longIndex);
  }
  if (helpOrVersion_ != 0) {
    if (argc_ <= 2) return helpOrVersion_ == kHelp ? PrintUsage(program_) : PrintVersion(program_);
    const char* const extra = first == helpOrVersionArgument_ ? second : first;
    return RefuseArgument(program_,
                          helpOrVersion_ == kHelp ? "--help takes no other argument, not"
                                                  : "--version takes no other argument, not",
                          extra);
  }
  using Mode = ScriptOptions::Mode;
  const bool takesFiles = options_.mode == Mode::kBatch || options_.mode == Mode::kRun;
  if (optind < argc_ && !takesFiles) Mistake("unknown argument", argv_[optind]);
  if (why_ != nullptr && conflict_ != nullptr) {
    std::fprintf(stderr, "%s: '%s' cannot be used with '%s'\nTry '%s --help'.\n", program_.name,
                 ShownText(mistaken_).chars, ShownText(conflict_).chars, program_.name);
    return 2;
  }
  if (why_ != nullptr) return RefuseArgument(program_, why_, mistaken_);
  if (options_.mode == Mode::kScreen && (options_.polar || stepLimitGiven_)) {
    return RefuseArgument(program_, "-e, --batch, --run or --lines must come with",
                          options_.polar ? "--polar" : "--step-limit");
  }
  if ((options_.exact || options_.engineering) && options_.mode == Mode::kScreen) {
    return RefuseArgument(program_, "-e, --batch, --run or --lines must come with",
                          options_.exact ? "--exact" : "--eng");
  }
  if (options_.exact && options_.engineering) {
    return RefuseArgument(program_, "--exact cannot be used with", "--eng");
  }
  if (options_.keepSession && options_.mode != Mode::kLineByLine) {
    return RefuseArgument(program_, "--lines must come with", "--keep-session");
  }
  if (takesFiles) {
    options_.items = argv_ + optind;
    options_.itemCount = argc_ - optind;
  } else {
    options_.items = options_.lines.data();
    options_.itemCount = static_cast<int>(options_.lines.size());
  }
  return -1;
}

void CommandLine::Take(int option, int longIndex) {
  using Mode = ScriptOptions::Mode;
  switch (option) {
    case 'e':
      SetMode(Mode::kLines, "-e");
      options_.lines.push_back(optarg);
      return;
    case 'b': return SetMode(Mode::kBatch, longIndex < 0 ? "-b" : "--batch");
    case kRun:
      SetMode(Mode::kRun, "--run");
      options_.saveName = optarg;
      return;
    case kLineByLine: return SetMode(Mode::kLineByLine, "--lines");
    case kPolar: options_.polar = true; return;
    case kExact: options_.exact = true; return;
    case kEngineering: options_.engineering = true; return;
    case kKeepSession: options_.keepSession = true; return;
    case kStepLimit:
      stepLimitGiven_ = true;
      if (!ReadStepLimit(optarg, options_.stepLimit)) {
        Mistake("--step-limit takes a whole number of steps, not", optarg);
      }
      return;
    case kHelp:
    case kVersion:
      if (helpOrVersion_ == 0) {
        helpOrVersion_ = option;
        helpOrVersionArgument_ = argv_[optind - 1];
      }
      return;
    case ':':
      if (optopt == 'e') return Mistake("a line must follow", "-e");
      if (optopt == kRun) return Mistake("a save file name must follow", "--run");
      return Mistake("a number of steps must follow", "--step-limit");
    default: return Mistake("unknown argument", argv_[optind - 1]);
  }
}

// Each mode is named once; -e may be repeated.
void CommandLine::SetMode(ScriptOptions::Mode mode, const char* shown) {
  using Mode = ScriptOptions::Mode;
  if (options_.mode != Mode::kScreen && !(options_.mode == Mode::kLines && mode == Mode::kLines)) {
    // Must come before Mistake, which sets why_ and would make this test fail.
    if (why_ == nullptr) conflict_ = ModeOption(options_.mode);
    Mistake("cannot be used with", shown);
    return;
  }
  options_.mode = mode;
}

}  // namespace

int ParseCommandLine(int argc, char** argv, const ProgramIdentity& program,
                     ScriptOptions& options) {
  return CommandLine(argc, argv, program, options).Read();
}
