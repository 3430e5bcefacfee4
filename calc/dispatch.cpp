// The road of one line: the lone minus, the number test of the first word, number entry, and the
// dispatch of a command word by its position in the command table. Also the failure paths.
#include <array>
#include <cstdint>
#include <span>

#include "calc/calculator.h"
#include "calc/command_table.h"
#include "numbers/complex_text.h"
#include "numbers/engineering.h"
#include "numbers/text_forms.h"

namespace {

constexpr int kLastRecordedStep = 50;  // memorizing records at most 50 steps before its end step
constexpr std::string_view kLoneMinus = "- ";
constexpr std::string_view kDataEntryStep = "@ ";
constexpr std::string_view kRepeatStep = "RPT ";

// The words typed in full that act on X1 alone. ABS and ARG give real results; CONJ, NEG, REAL
// and IMAG are exact. The polar forms hold the amplitude in re and the phase in im.
Complex Magnitude(Complex z) { return Complex{ComplexAbs(z), kRealZero}; }
Complex Phase(Complex z) { return Complex{ComplexArg(z), kRealZero}; }
Complex Conjugate(Complex z) { return Complex{z.re, -z.im}; }
Complex Negation(Complex z) { return Complex{-z.re, -z.im}; }
Complex RealPart(Complex z) { return Complex{z.re, kRealZero}; }
Complex ImaginaryPart(Complex z) { return Complex{z.im, kRealZero}; }
Complex AsPolar(Polar polar) { return Complex{polar.amplitude, polar.phase}; }
Complex ToPolar(Complex z) { return AsPolar(PolarForm(z)); }
Complex ToPolarDegrees(Complex z) { return AsPolar(PolarFormDegrees(z)); }
Complex ToRectangular(Complex z) { return FromPolar(z.re, z.im); }
Complex ToRectangularDegrees(Complex z) { return FromPolarDegrees(z.re, z.im); }
Complex FieldDecibelsOf(Complex z) { return Complex{FieldDecibels(z), kRealZero}; }
Complex PowerDecibelsOf(Complex z) { return Complex{PowerDecibels(z), kRealZero}; }

// The longest number-pair line that the scripting modes take (the terminal keeps its 37): two
// numbers as --exact writes them and the blank between, so that whatever --exact prints reads
// back as one line.
constexpr std::size_t kLongestScriptNumberLine = 2 * ExactText::kCapacity + 1;

constexpr bool IsDigitOrPoint(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// Whether a line may begin with a number: a number begins with a blank, a digit, a point, or a
// sign right before a digit or a point (so that the steps "+ " and "- " are no readings). Decided
// by a table of first characters without a branch on the sign, which a file of numbers gives in
// no order: bit 0 of a character's entry answers for a line whose second character is no digit
// or point, bit 1 for one whose second character is.
constexpr std::array<std::uint8_t, 256> kNumberStarts = [] {
  std::array<std::uint8_t, 256> starts{};
  for (int c = 0; c < 256; ++c) {
    if (c == ' ' || IsDigitOrPoint(static_cast<char>(c))) starts[static_cast<std::size_t>(c)] = 3;
  }
  starts['+'] = starts['-'] = 2;
  return starts;
}();

bool MayBeginNumber(std::string_view line) {
  if (line.empty()) return false;
  const auto first = static_cast<unsigned char>(line.front());
  const bool digitSecond = line.size() > 1 && IsDigitOrPoint(line[1]);
  return ((kNumberStarts[first] >> (digitSecond ? 1 : 0)) & 1) != 0;
}

// Reads the line as a number pair when its first word (as SplitLine gives it) is a number, and
// answers whether it is. Where the line starts with no blank, that word is the first word of the
// pair too, so the pair's reading tells, and the line need not be split; a line that cannot begin
// a number (a command) is not read at all.
bool ReadNumberLine(const LineText& line, ComplexParse& pair) {
  const std::string_view text = line.view();
  if (!MayBeginNumber(text)) return false;
  if (text.front() != ' ') {
    pair = ParseComplex(text, PairRules{});
    return pair.fault != PairFault::kFirstNotNumber;
  }
  LineText extended;
  if (ParseReal(SplitLine(line, extended).first).errorPosition != 0) return false;
  pair = ParseComplex(text, PairRules{});
  return true;
}

// The command that a step names by its first word, what ProcessLine would dispatch it to when
// not memorizing; null for a lone minus, a number, a word that selects no command (a label or a
// full word, whose reading depends on the stores) and a second word too long to keep.
void DecodeStep(const Str12& step, DecodedStep& decoded) {
  decoded.command = nullptr;
  decoded.kind = StepKind::kRuns;
  if (step.length > 0 && step.chars[0] == '@') decoded.kind = StepKind::kDataEntry;
  if (step == kRepeatStep) decoded.kind = StepKind::kRepeat;
  if (step == kEndStep) decoded.kind = StepKind::kEnd;
  if (decoded.kind != StepKind::kRuns) return;
  LineText line{};
  line.Assign(step.view());
  ComplexParse pair{};
  if (line.view() == kLoneMinus || ReadNumberLine(line, pair)) return;
  LineText extended;
  const LineWords words = SplitLine(line, extended);
  if (words.second.size() > static_cast<std::size_t>(Str12::kCapacity)) return;
  decoded.command = CommandAt(CommandPosition(words.first));
  decoded.second.Assign(words.second);
}

}  // namespace

// The rows of the command table. The handlers reach into the calculator, whose friend this is.
struct CommandHandlers {
  using C = Calculator;
  using V = std::string_view;
  using enum CommandListing;
  static constexpr Command kRows[] = {
      {"+", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexAdd); }},
      {"*", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexMul); }},
      {"/", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexDiv); }},
      {"DUP", kHelpPage, [](C& c, V) { c.Duplicate(); }},
      {"SWAP", kHelpPage, [](C& c, V) { c.Swap(); }},
      {"HELP", kManualPage, [](C& c, V) { c.ShowHelp(); }},
      {"STO", kHelpPage, [](C& c, V second) { c.Store(second); }},
      {"SREC", kUndescribed, [](C& c, V) { c.Fail(RefusalKind::kInvalidCommand); }},
      {"REC", kHelpPage, [](C& c, V second) { c.Recall(second); }},
      {"EXP", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexExp); }},
      {"LN", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexLn); }},
      {"PI", kHelpPage,
       [](C& c, V) {
         c.Push(Complex{RealPi, kRealZero});
       }},
      {"I", kHelpPage, [](C& c, V) { c.Push(ComplexI); }},
      {"ACLR", kHelpPage, [](C& c, V) { c.state_.ClearStack(); }},
      {"CLR", kHelpPage, [](C& c, V) { c.Drop(); }},
      {"HCOS", kManualPage, [](C& c, V) { c.ApplyUnary(ComplexCosh); }},
      {"COS", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexCos); }},
      {"xSIN", kUndescribed, [](C& c, V) { c.ApplyUnary(ComplexSinh); }},
      {"SIN", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexSin); }},
      {"1/", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexRecip); }},
      {"ADEL", kManualPage, [](C& c, V) { c.DeleteAllLabels(); }},
      {"DEL", kManualPage, [](C& c, V second) { c.DeleteLabel(second); }},
      {"SQRT", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexSqrt); }},
      {"SWI", kHelpPage, [](C& c, V second) { c.SwapWith(second); }},
      {"MEM", kHelpPage, [](C& c, V) { c.StartMemorizing(); }},
      {"!", kHelpPage, [](C& c, V) { c.StopMemorizing(); }},
      {"RPT", kHelpPage, [](C& c, V) { c.Repeat(); }},
      {"SSAV", kUndescribed, [](C& c, V) { c.Fail(RefusalKind::kInvalidCommand); }},
      {"SAV", kHelpPage, [](C& c, V second) { c.Save(second); }},
      {"CLS", kHelpPage, [](C& c, V) { c.ClearLabeledStores(); }},
      {"ONE", kHelpPage, [](C& c, V) { c.Push(ComplexOne); }},
      {"FIN", kHelpPage, [](C& c, V) { c.Finish(); }},
      {"LOAD", kHelpPage, [](C& c, V second) { c.Load(second); }},
      {"SINH", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexSinh); }},
      {"COSH", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexCosh); }},
  };
  // The words typed in full, in the order of the WORDS page.
  static constexpr Command kFullWords[] = {
      {"ABS", kWordsPage, [](C& c, V) { c.ApplyUnary(Magnitude); }},
      {"ARG", kWordsPage, [](C& c, V) { c.ApplyUnary(Phase); }},
      {"CONJ", kWordsPage, [](C& c, V) { c.ApplyUnary(Conjugate); }},
      {"NEG", kWordsPage, [](C& c, V) { c.ApplyUnary(Negation); }},
      {"REAL", kWordsPage, [](C& c, V) { c.ApplyUnary(RealPart); }},
      {"IMAG", kWordsPage, [](C& c, V) { c.ApplyUnary(ImaginaryPart); }},
      {"POW", kWordsPage, [](C& c, V) { c.ApplyBinary(ComplexPow); }},
      {"TAN", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexTan); }},
      {"TANH", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexTanh); }},
      {"ASIN", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexAsin); }},
      {"ACOS", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexAcos); }},
      {"ATAN", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexAtan); }},
      {"TOPOL", kWordsPage, [](C& c, V) { c.ApplyUnary(ToPolar); }},
      {"TOREC", kWordsPage, [](C& c, V) { c.ApplyUnary(ToRectangular); }},
      {"TOPOLD", kWordsPage, [](C& c, V) { c.ApplyUnary(ToPolarDegrees); }},
      {"TORECD", kWordsPage, [](C& c, V) { c.ApplyUnary(ToRectangularDegrees); }},
      {"UNDO", kWordsPage, [](C& c, V) { c.Undo(); }},
      {"COPY", kWordsPage, [](C& c, V) { c.CopyToClipboard(); }},
      {"ENG", kWordsPage, [](C& c, V) { c.SetDisplay(DisplayMode::kEngineering); }},
      {"SCI", kWordsPage, [](C& c, V) { c.SetDisplay(DisplayMode::kScientific); }},
      {"PAR", kWordsPage, [](C& c, V) { c.ApplyBinary(ComplexParallel); }},
      {"DB", kWordsPage, [](C& c, V) { c.ApplyUnary(FieldDecibelsOf); }},
      {"DBP", kWordsPage, [](C& c, V) { c.ApplyUnary(PowerDecibelsOf); }},
      {"UNDB", kWordsPage, [](C& c, V) { c.ApplyUnary(FromFieldDecibels); }},
      {"UNDBP", kWordsPage, [](C& c, V) { c.ApplyUnary(FromPowerDecibels); }},
      {"LOG10", kWordsPage, [](C& c, V) { c.ApplyUnary(ComplexLog10); }},
      {"WORDS", kWordsPage, [](C& c, V) { c.ShowWords(); }},
  };
};

namespace {

constexpr std::span<const Command> kRows = CommandHandlers::kRows;

// For each position of the table, 1 + the index of the row selected there, or 0.
constexpr auto kRowAtPosition = [] {
  std::array<std::uint8_t, kCommandTable.size() + 1> at{};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    at[static_cast<std::size_t>(CommandPosition(kRows[i].word))] = static_cast<std::uint8_t>(i + 1);
  }
  return at;
}();

// Every row's word occurs in the table, and no two rows first occur at the same position.
constexpr bool RowsHaveTheirOwnPositions() {
  int previous = 0;
  for (const Command& row : kRows) {
    const int position = CommandPosition(row.word);
    if (position <= previous) return false;  // missing, shared, or out of order
    previous = position;
  }
  return true;
}
static_assert(RowsHaveTheirOwnPositions(), "each row sits at the first occurrence of its word");

}  // namespace

std::span<const Command> CommandRows() { return kRows; }

std::span<const Command> FullWordRows() { return CommandHandlers::kFullWords; }

const Command* FullWordNamed(std::string_view word) {
  for (const Command& row : CommandHandlers::kFullWords) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

const Command* CommandAt(int position) {
  if (position < 0 || position > static_cast<int>(kCommandTable.size())) return nullptr;
  const int row = kRowAtPosition[static_cast<std::size_t>(position)];
  return row == 0 ? nullptr : &kRows[static_cast<std::size_t>(row - 1)];
}

void Calculator::ProcessTypedLine(std::string_view typed) {
  note_ = {};
  // A line typed during a replay (at a data-entry pause) belongs to the replay's unit of change.
  if (!state_.autoMode()) state_.OpenUndoUnit();
  state_.TakeTypedLine(typed);
  lineTyped_ = true;
  const bool overLong = typed.size() > static_cast<std::size_t>(kLineCapacity);
  ComplexParse longPair{};
  if (overLong && (draws() || typed.size() > kLongestScriptNumberLine ||
                   (longPair = ParseComplex(typed, PairRules{})).fault != PairFault::kNone)) {
    return Refuse(RefusalKind::kLineTooLong);
  }
  // Once 50 steps are recorded, a line that does not end the recording ends it all the same and
  // is refused, so that it is seen and can be typed again.
  if (state_.memorizing() && state_.stepCounter() >= kLastRecordedStep &&
      state_.line().view() != "! ") {
    state_.TakeTypedLine("!");
    ProcessLine(LineOrigin::kTyped);
    state_.TakeTypedLine(typed);
    return Refuse(RefusalKind::kProgramFull);
  }
  if (overLong) {  // a number pair, entered as ProcessLine enters one
    if (state_.memorizing()) Record(kDataEntryStep);
    return Push(longPair.value);
  }
  ProcessLine(LineOrigin::kTyped);
}

// Processes the state's line, typed (already padded) or replayed (as stored). Recording happens
// only while memorizing, which a replay never is.
void Calculator::ProcessLine(LineOrigin origin) {
  lineTyped_ = origin == LineOrigin::kTyped;
  if (state_.line().view() == kLoneMinus) {
    if (state_.memorizing()) Record(kLoneMinus);
    ApplyBinary(ComplexSub);
    return;
  }
  ComplexParse pair{};
  if (ReadNumberLine(state_.line(), pair)) {
    if (state_.memorizing()) Record(kDataEntryStep);
    // A typed entry is one or two numbers, nothing else. A stored step keeps the reading it has
    // always had: whatever follows its numbers is passed over, and a second word that is no
    // number gives the imaginary part 0.
    if (pair.fault != PairFault::kNone && origin == LineOrigin::kTyped) {
      return Fail(RefusalKind::kNotNumberPair);
    }
    Push(pair.value);
    return;
  }
  if (state_.memorizing()) {
    // A step holds 12 characters: a longer typed line is refused whole, never cut (a blank
    // appended to a line of 12 is the only character a step may lose).
    if (state_.line().length > Str12::kCapacity + 1) return Refuse(RefusalKind::kStepTooLong);
    Record(state_.line().view().substr(0, Str12::kCapacity));
  }
  LineText extended;
  const LineWords words = SplitLine(state_.line(), extended);
  Dispatch(words.first, words.second);
}

void Calculator::DecodeStep(int step) {
  ::DecodeStep(state_.program().steps[step], decoded_[step]);
  decoded_[step].programChange = state_.programChanges();
}

// A replayed step that runs, the line already in the state's line, carried out as ProcessLine
// would, without reading its text again while the step stays as it was decoded.
bool Calculator::RunDecodedStep(const DecodedStep& decoded) {
  if (state_.memorizing() || decoded.command == nullptr) return false;
  lineTyped_ = false;
  const Str12 second = decoded.second;  // the command may replay or load, and decode again
  decoded.command->run(*this, second.view());
  return true;
}

void Calculator::Dispatch(std::string_view word, std::string_view second) {
  const Command* command = CommandAt(CommandPosition(word));
  if (command == nullptr && FindLabel(word) < 0) command = FullWordNamed(word);
  if (command == nullptr) return RecallLabel(word);
  command->run(*this, second);
}

bool RecallableByItsWord(std::string_view label) {
  return CommandAt(CommandPosition(label)) == nullptr && ParseReal(label).errorPosition != 0 &&
         label != "-";
}

void Calculator::Fail(RefusalKind kind) {
  TakeBack();
  Refuse(kind);
}

void Calculator::Refuse(RefusalKind kind) {
  if (listener_ != nullptr) listener_->Refused(Refusal{kind, state_.line().view()});
  if (!draws()) return;
  console_.Clear();
  console_.Write("!! ");
  console_.Write(RowOf(kind).message);
  console_.Write(" !!\n");
  console_.Wait(RowOf(kind).waitMilliseconds);
}
