// The road of one line: the lone minus, the number test of the first word, number entry, and the
// dispatch of a command word by its position in the command table. Also the failure paths.
#include "calc/calculator.h"
#include "calc/command_table.h"
#include "numbers/text_forms.h"

namespace {

constexpr int kLastRecordedStep = 50;  // memorizing records at most 50 steps before its end step
constexpr std::string_view kLoneMinus = "- ";
constexpr std::string_view kDataEntryStep = "@ ";

struct FailureShown {
  std::string_view message;
  int waitMilliseconds;
};

FailureShown ShownFor(Calculator::Failure failure) {
  using enum Calculator::Failure;
  switch (failure) {
    case kInvalidCommand: return {"!! INVALID COMMAND !!", 500};
    case kStackFull: return {"!! STACK FULL !!", 2500};
    case kStoreFull: return {"!! STORE FULL !!", 2500};
    case kArithmetic: return {"!! ARITHMETIC ERROR !!", 2500};
    case kFileNotFound: return {"!! FILE NOT FOUND !!", 2500};
    case kFileError: return {"!! FILE ERROR !!", 2500};
  }
  return {"!! INVALID COMMAND !!", 500};
}

}  // namespace

void Calculator::ProcessTypedLine(std::string_view typed) {
  // Memorization cut-off: once 50 steps are recorded, whatever was typed ends the recording.
  if (state_.memorizing && state_.stepCounter >= kLastRecordedStep) typed = "!";
  state_.line = PadTypedLine(typed);
  ProcessLine();
}

// Processes state_.line, typed (already padded) or replayed (as stored). Recording happens only
// while memorizing, which a replay never is.
void Calculator::ProcessLine() {
  if (state_.line.view() == kLoneMinus) {
    if (state_.memorizing) Record(kLoneMinus);
    ApplyBinary(ComplexSub);
    return;
  }
  LineText extended;
  const LineWords words = SplitLine(state_.line, extended);
  const RealParse number = ParseReal(words.first);
  if (number.errorPosition == 0) {
    if (state_.memorizing) Record(kDataEntryStep);
    // An imaginary part that is missing or no number is 0, which ParseReal gives for it.
    Push(Complex{number.value, ParseReal(words.second).value});
    return;
  }
  if (state_.memorizing) Record(state_.line.view().substr(0, Str12::kCapacity));
  Dispatch(words.first, words.second);
}

void Calculator::Dispatch(std::string_view word, std::string_view second) {
  switch (CommandPosition(word)) {
    case kAtPlus: return ApplyBinary(ComplexAdd);
    case kAtTimes: return ApplyBinary(ComplexMul);
    case kAtDivide: return ApplyBinary(ComplexDiv);
    case kAtDup: return Duplicate();
    case kAtSwap: return Swap();
    case kAtHelp: return ShowHelp();
    case kAtSto: return Store(second);
    case kAtRec: return Recall(second);
    case kAtExp: return ApplyUnary(ComplexExp);
    case kAtLn: return ApplyUnary(ComplexLn);
    case kAtPi: return Push(Complex{RealPi, kRealZero});
    case kAtI: return Push(ComplexI);
    case kAtAclr: state_.stack.depth = 0; return;
    case kAtClr: return Drop();
    case kAtHcos: return ApplyUnary(ComplexCosh);
    case kAtCos: return ApplyUnary(ComplexCos);
    case kAtXsin: return ApplyUnary(ComplexSinh);
    case kAtSin: return ApplyUnary(ComplexSin);
    case kAtRecip: return ApplyUnary(ComplexRecip);
    case kAtAdel: return DeleteAllLabels();
    case kAtDel: return DeleteLabel(second);
    case kAtSqrt: return ApplyUnary(ComplexSqrt);
    case kAtSwi: return SwapWith(second);
    case kAtMem: return StartMemorizing();
    case kAtStopMem: return StopMemorizing();
    case kAtRpt: return Repeat();
    case kAtSav: return Save(second);
    case kAtCls: return ClearLabeledStores();
    case kAtOne: return Push(ComplexOne);
    case kAtFin: return End();
    case kAtLoad: return Load(second);
    case kAtSinh: return ApplyUnary(ComplexSinh);
    case kAtCosh: return ApplyUnary(ComplexCosh);
    case kAtSrec:
    case kAtSsav: return Fail(Failure::kInvalidCommand);
    default: return RecallLabel(word.substr(0, Str12::kCapacity));
  }
}

void Calculator::Fail(Failure failure) {
  const FailureShown shown = ShownFor(failure);
  console_.Clear();
  console_.Write(shown.message);
  console_.Write("\n");
  TakeBack();
  console_.Wait(shown.waitMilliseconds);
}
