// The road of one line: the lone minus, the number test of the first word, number entry, and the
// dispatch of a command word by its position in the command table. Also the failure paths.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "calc/calculator.h"
#include "calc/command_table.h"
#include "calc/line_reading.h"
#include "numbers/complex_text.h"
#include "numbers/engineering.h"
#include "numbers/text_forms.h"

namespace {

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

// Whether a word that is no number begins as one: a digit or a point, or a sign before one.
bool BeginsLikeNumber(std::string_view word) {
  return !word.empty() && word.front() != ' ' && MayBeginNumber(word);
}

// The blank-separated word of text from at on: its first non-blank character up to the next
// blank ("" where only blanks follow).
std::string_view WordFrom(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  std::size_t end = at;
  while (end < text.size() && text[end] != ' ') ++end;
  return text.substr(std::min(at, text.size()), end - std::min(at, text.size()));
}

// The nth blank-separated word of text, from 0 ("" where there is none).
std::string_view NthWord(std::string_view text, int n) {
  std::size_t at = 0;
  for (;;) {
    const std::string_view word = WordFrom(text, at);
    if (word.empty() || n == 0) return word;
    at = static_cast<std::size_t>(word.data() + word.size() - text.data());
    --n;
  }
}

// The helpers below fill in the one reading that ClassifyLine gives back, which is made once,
// in the caller's place.
void SetRefused(LineReading& reading, RefusalKind kind, RefusalReason reason) {
  reading.kind = LineClass::kRefused;
  reading.refusal = kind;
  reading.reason = reason;
}

// A typed number pair that is not only a pair: the word that spoils it.
void SetRefusedPair(LineReading& reading, std::string_view text, PairFault fault) {
  if (fault == PairFault::kExtraWord) {
    return SetRefused(reading, RefusalKind::kNotNumberPair,
                      {{NthWord(text, 2), " follows the number pair"}});
  }
  SetRefused(reading, RefusalKind::kNotNumberPair, {{NthWord(text, 1), " is no number"}});
}

// "=" and a number pair: the pair, and the number step that records it (its words apart by one
// blank, and the blank every recorded step ends in), which a replay reads back to the same pair.
void ReadConstant(LineReading& reading, std::string_view pairText, LineText& step) {
  const std::string_view re = NthWord(pairText, 0);
  if (re.empty()) {
    return SetRefused(reading, RefusalKind::kNotNumberPair, {{"= needs a number pair after it"}});
  }
  const ComplexParse pair = ParseComplex(pairText, PairRules{});
  if (pair.fault == PairFault::kFirstNotNumber) {
    return SetRefused(reading, RefusalKind::kNotNumberPair, {{re, " is no number"}});
  }
  if (pair.fault != PairFault::kNone) return SetRefusedPair(reading, pairText, pair.fault);
  const std::string_view im = NthWord(pairText, 1);
  step.length = 0;
  for (const char c : re) step.Append(c);
  if (!im.empty()) step.Append(' ');
  for (const char c : im) step.Append(c);
  step.Append(' ');
  reading.kind = LineClass::kConstant;
  reading.value = pair.value;
  reading.constantStep = step.view();
}

// Whether text holds anything but blanks from at on.
bool WordFollows(std::string_view text, std::size_t at) {
  for (; at < text.size(); ++at) {
    if (text[at] != ' ') return true;
  }
  return false;
}

bool IsBlankWord(std::string_view word) {
  return word.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

LineReading ClassifyLine(const LineText& line, LineOrigin origin, LineText& extended,
                         LineText& constantBuffer) {
  const std::string_view text = line.view();
  const bool typed = origin == LineOrigin::kTyped;
  // Only the members the reading's kind uses are set: a line is read for every line typed.
  LineReading reading;
  reading.command = nullptr;
  reading.first = reading.second = text.substr(0, 0);  // empty, and pointing into the line
  if (text == kLoneMinus) {
    reading.kind = LineClass::kLoneMinus;
    reading.value = kComplexZero;
    reading.first = "-";
    return reading;
  }
  ComplexParse pair{};
  if (ReadNumberLine(line, pair)) {
    if (typed && pair.fault != PairFault::kNone) {
      SetRefusedPair(reading, text, pair.fault);
      return reading;
    }
    reading.kind = LineClass::kNumber;
    reading.value = pair.value;
    return reading;
  }
  if (typed && !text.empty() && text.front() == '=') {  // no number begins so
    ReadConstant(reading, text.substr(1), constantBuffer);
    return reading;
  }
  reading.value = kComplexZero;
  const LineWords words = SplitLine(line, extended);
  reading.first = words.first;
  reading.second = words.second;
  reading.command = CommandAt(CommandPosition(words.first));
  // What follows the words the line uses: the second word for a command that takes one, none
  // else.
  std::string_view used = words.first;
  if (reading.command != nullptr) {
    reading.kind = LineClass::kCommand;
    if (reading.command->takesWord) used = words.second;
  } else {
    if (typed && BeginsLikeNumber(words.first)) {
      SetRefused(reading, RefusalKind::kNotNumberPair, {{words.first, " is no number"}});
      return reading;
    }
    reading.command = FullWordNamed(words.first);
    reading.kind = reading.command != nullptr ? LineClass::kFullWord : LineClass::kLabel;
  }
  if (!typed) return reading;
  const std::string_view full = extended.view();
  const auto usedEnd = static_cast<std::size_t>(used.data() + used.size() - full.data());
  if (!WordFollows(full, usedEnd)) return reading;
  const std::string_view extra = WordFrom(full, usedEnd);
  if (reading.command != nullptr && reading.command->takesWord) {
    SetRefused(reading, RefusalKind::kWordAfterCommand,
               {{extra, " follows ", words.first, " ", WordFrom(words.second, 0),
                 ", which takes one word"}});
  } else {
    SetRefused(reading, RefusalKind::kWordAfterCommand,
               {{extra, " follows ", words.first, ", which takes no word"}});
  }
  return reading;
}

namespace {

// The command that a step names by its first word, what ProcessLine would dispatch it to when
// not memorizing, read once by ClassifyLine as a replayed step.
void DecodeStep(const Str12& step, DecodedStep& decoded) {
  decoded.command = nullptr;
  decoded.kind = StepKind::kRuns;
  if (step.length > 0 && step.chars[0] == '@') decoded.kind = StepKind::kDataEntry;
  if (step == kRepeatStep) decoded.kind = StepKind::kRepeat;
  if (step == kEndStep) decoded.kind = StepKind::kEnd;
  if (decoded.kind != StepKind::kRuns) return;
  LineText line{};
  line.Assign(step.view());
  LineText extended;
  LineText constant;
  const LineReading reading = ClassifyLine(line, LineOrigin::kReplayed, extended, constant);
  decoded.reading = reading.kind;
  decoded.command = reading.command;
  decoded.value = reading.value;
  decoded.first.Assign(reading.first);
  decoded.second.Assign(reading.second);
}

}  // namespace

// The rows of the command table. The handlers reach into the calculator, whose friend this is.
struct CommandHandlers {
  using C = Calculator;
  using V = std::string_view;
  using enum CommandListing;
  static constexpr bool kTakesWord = true;
  static constexpr Command kRows[] = {
      {"+", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexAdd); }},
      {"*", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexMul); }},
      {"/", kHelpPage, [](C& c, V) { c.ApplyBinary(ComplexDiv); }},
      {"DUP", kHelpPage, [](C& c, V) { c.Duplicate(); }},
      {"SWAP", kHelpPage, [](C& c, V) { c.Swap(); }},
      {"HELP", kManualPage, [](C& c, V) { c.ShowHelp(); }},
      {"STO", kHelpPage, [](C& c, V second) { c.Store(second); }, kTakesWord},
      {"SREC", kUndescribed, [](C& c, V) { c.RefuseUnnamedWord(); }},
      {"REC", kHelpPage, [](C& c, V second) { c.Recall(second); }, kTakesWord},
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
      {"DEL", kManualPage, [](C& c, V second) { c.DeleteLabel(second); }, kTakesWord},
      {"SQRT", kHelpPage, [](C& c, V) { c.ApplyUnary(ComplexSqrt); }},
      {"SWI", kHelpPage, [](C& c, V second) { c.SwapWith(second); }, kTakesWord},
      {"MEM", kHelpPage, [](C& c, V) { c.StartMemorizing(); }},
      {"!", kHelpPage, [](C& c, V) { c.StopMemorizing(); }},
      {"RPT", kHelpPage, [](C& c, V) { c.Repeat(); }},
      {"SSAV", kUndescribed, [](C& c, V) { c.RefuseUnnamedWord(); }},
      {"SAV", kHelpPage, [](C& c, V second) { c.Save(second); }, kTakesWord},
      {"CLS", kHelpPage, [](C& c, V) { c.ClearLabeledStores(); }},
      {"ONE", kHelpPage, [](C& c, V) { c.Push(ComplexOne); }},
      {"FIN", kHelpPage, [](C& c, V) { c.Finish(); }},
      {"LOAD", kHelpPage, [](C& c, V second) { c.Load(second); }, kTakesWord},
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
  if (state_.memorizing() && state_.stepCounter() >= kMaxRecordedSteps &&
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

// Processes state_.line(), typed (already padded) or replayed (as stored), by its reading.
// Recording happens only while memorizing, which a replay never is.
void Calculator::ProcessLine(LineOrigin origin) {
  lineTyped_ = origin == LineOrigin::kTyped;
  LineText extended;
  LineText constant;
  const LineReading reading = ClassifyLine(state_.line(), origin, extended, constant);
  if (reading.kind == LineClass::kRefused) return Refuse(reading.refusal, reading.reason);
  if (state_.memorizing() && !RecordLine(reading)) return;
  Carry(reading.kind, reading.command, reading.value, reading.first, reading.second);
}

// Records the line being processed as the next step, by its reading; false when the step would
// not fit, and the line is refused.
bool Calculator::RecordLine(const LineReading& reading) {
  switch (reading.kind) {
    case LineClass::kLoneMinus: Record(kLoneMinus); return true;
    case LineClass::kNumber: Record(kDataEntryStep); return true;
    case LineClass::kConstant:
      if (reading.constantStep.size() > static_cast<std::size_t>(Str12::kCapacity)) {
        Refuse(RefusalKind::kStepTooLong, {{"the number step ", reading.constantStep}});
        return false;
      }
      Record(reading.constantStep);
      return true;
    default:
      // A step holds 12 characters: a longer typed line is refused whole, never cut (a blank
      // appended to a line of 12 is the only character a step may lose).
      if (state_.line().length > Str12::kCapacity + 1) {
        Refuse(RefusalKind::kStepTooLong);
        return false;
      }
      Record(state_.line().view().substr(0, Str12::kCapacity));
      return true;
  }
}

// Carries out a line by its reading (never kRefused); first is the word that names what runs.
void Calculator::Carry(LineClass kind, const Command* command, Complex value,
                       std::string_view first, std::string_view second) {
  word_ = first;
  switch (kind) {
    case LineClass::kLoneMinus: return ApplyBinary(ComplexSub);
    case LineClass::kNumber:
    case LineClass::kConstant: return Push(value);
    case LineClass::kCommand: return command->run(*this, second);
    case LineClass::kFullWord:
      if (FindLabel(first) < 0) return command->run(*this, second);
      return RecallLabel(first);
    case LineClass::kLabel:
      if (first.size() <= static_cast<std::size_t>(Str12::kCapacity) && FindLabel(first) < 0) {
        if (IsBlankWord(first)) return Fail(RefusalKind::kInvalidCommand, {{"the line is empty"}});
        return Fail(RefusalKind::kInvalidCommand, {{first, " is no command and no label"}});
      }
      return RecallLabel(first);
    case LineClass::kRefused: return;
  }
}

void Calculator::DecodeStep(int step) {
  ::DecodeStep(state_.program().steps[step], decoded_[step]);
  decoded_[step].programChange = state_.programChanges();
}

// A replayed step that runs, the line already in state_.line(), carried out as ProcessLine would,
// by the reading kept for it while the step stays as it was decoded.
bool Calculator::RunDecodedStep(const DecodedStep& decoded) {
  if (state_.memorizing() || !keepStepReadings_) return false;
  lineTyped_ = false;
  // The command may replay or load, and read the step again: its second word is copied first.
  // The first word names what runs in a reason only.
  if (decoded.reading == LineClass::kCommand) {
    const Str12 second = decoded.second;
    word_ = decoded.first.view();
    decoded.command->run(*this, second.view());
    return true;
  }
  const Str12 first = decoded.first;
  Carry(decoded.reading, decoded.command, decoded.value, first.view(), {});
  return true;
}

bool RecallableByItsWord(std::string_view label) {
  LineText line{};
  PadTypedLine(label, line);
  LineText extended;
  LineText constant;
  return ClassifyLine(line, LineOrigin::kTyped, extended, constant).kind == LineClass::kLabel;
}

void Calculator::RefuseUnnamedWord() {
  Fail(RefusalKind::kInvalidCommand, {{word_, " is no command, and no label is recalled by it"}});
}

void Calculator::Fail(RefusalKind kind, RefusalReason reason) {
  TakeBack();
  Refuse(kind, reason);
}

namespace {

void AppendText(ReasonText& text, std::string_view part) {
  for (const char c : part) text.Append(c);
}

// The step's text without the blanks it ends in.
std::string_view StepShown(std::string_view step) {
  const std::size_t end = step.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : step.substr(0, end + 1);
}

}  // namespace

// A refusal of a replayed step ends the replay; its reason then says which step it was. The
// screen shows the message of the kind on row 1, and on row 2 the reason where the message alone
// would not say what happened: a replay ended, or a word that may not follow its command.
void Calculator::Refuse(RefusalKind kind, RefusalReason reason) {
  const bool endsReplay = state_.autoMode() && !lineTyped_;
  reasonText_.length = 0;
  if (endsReplay) {
    state_.StopReplay();
    stepFailed_ = true;
    AppendText(reasonText_, "step ");
    AppendText(reasonText_, FormatInteger(state_.stepCounter(), 0).view());
    AppendText(reasonText_, " (");
    AppendText(reasonText_, StepShown(state_.line().view()));
    AppendText(reasonText_, ") failed and ended the replay");
    if (reason.parts[0].size != 0) AppendText(reasonText_, ": ");
  }
  for (const RefusalReason::Part& part : reason.parts) AppendText(reasonText_, part.view());
  if (listener_ != nullptr) {
    listener_->Refused(Refusal{kind, state_.line().view(), reasonText_.view()});
  }
  if (!draws()) return;
  console_.Clear();
  console_.Write("!! ");
  console_.Write(RowOf(kind).message);
  console_.Write(" !!\n");
  if (endsReplay || kind == RefusalKind::kWordAfterCommand) {
    ReasonText shown = reasonText_;
    shown.UpperCase();
    console_.Write(shown.view().substr(0, ScreenModel::kColumns - 1));
    console_.Write("\n");
  }
  console_.Wait(RowOf(kind).waitMilliseconds);
}
