// The stack commands and the glue of the arithmetic: operands from X1 (and X2), the result back
// in their place. A result is committed only when the whole computation went through without an
// arithmetic fault.
#include <cstring>

#include "calc/calculator.h"
#include "numbers/text_forms.h"

namespace {

constexpr std::string_view kNoResult = " has no result for these entries";
constexpr std::string_view kNoEntryNumber = " is no entry number";

}  // namespace

RefusalReason Calculator::NeedsOne() const { return {{word_, " needs one entry"}}; }
RefusalReason Calculator::NeedsTwo() const { return {{word_, " needs two entries"}}; }

void Calculator::Push(Complex value) {
  if (state_.depth() == kStackLimit) return Fail(RefusalKind::kStackFull);
  state_.Push(value);
}

// X2 op X1 replaces both.
void Calculator::ApplyBinary(Complex (*op)(Complex, Complex)) {
  if (state_.depth() < 2) return Fail(RefusalKind::kInvalidCommand, NeedsTwo());
  ClearArithmeticFault();
  const Complex result = op(X(2), X(1));
  if (ArithmeticFaultRaised()) return Fail(RefusalKind::kArithmetic, {{word_, kNoResult}});
  state_.SetX(2, result);
  state_.Drop();
}

void Calculator::ApplyUnary(Complex (*op)(Complex)) {
  if (state_.depth() < 1) return Fail(RefusalKind::kInvalidCommand, NeedsOne());
  ClearArithmeticFault();
  const Complex result = op(X(1));
  if (ArithmeticFaultRaised()) return Fail(RefusalKind::kArithmetic, {{word_, kNoResult}});
  state_.SetX(1, result);
}

void Calculator::Duplicate() {
  if (state_.depth() < 1) return Fail(RefusalKind::kInvalidCommand, NeedsOne());
  Push(X(1));
}

void Calculator::Swap() {
  if (state_.depth() < 2) return Fail(RefusalKind::kInvalidCommand, NeedsTwo());
  state_.SwapX(1, 2);
}

void Calculator::Drop() {
  if (state_.depth() > 0) state_.Drop();
}

// SWI K. A K that names no entry (not a whole number, below 1, above the depth) is refused as an
// invalid command; that covers every K beyond the 16-bit range too.
void Calculator::SwapWith(std::string_view argument) {
  const IntegerParse k = ParseInteger(argument);
  if (k.errorPosition != 0) return Fail(RefusalKind::kInvalidCommand, {{argument, kNoEntryNumber}});
  if (k.value < 1 || k.value > state_.depth()) {
    const IntegerText depth = FormatInteger(state_.depth(), 0);
    return Fail(RefusalKind::kInvalidCommand,
                {{argument, " is no entry: the stack holds ", depth.view()}});
  }
  state_.SwapX(1, k.value);
}

// UNDO takes back the newest unit of change (undo_ring.h). While memorizing it would leave a
// recording that no longer matches the stack, and inside a replay it would take back the replay
// that runs it: it is refused in both.
void Calculator::Undo() {
  if (state_.memorizing()) return Fail(RefusalKind::kNoUndoWhileMemorizing);
  if (state_.autoMode()) return Fail(RefusalKind::kNoUndoInReplay);
  if (!state_.Undo()) return Fail(RefusalKind::kNothingToUndo);
}

// COPY: X1 as its --exact pair ("3.0E+00 -4.5E+00") on the terminal's clipboard; the stack and
// the stores stay as they are. A console without a terminal to copy to refuses it.
void Calculator::CopyToClipboard() {
  if (state_.stack().depth < 1) return Fail(RefusalKind::kInvalidCommand, NeedsOne());
  const ExactText re = FormatRealExact(X(1).re);
  const ExactText im = FormatRealExact(X(1).im);
  char pair[2 * ExactText::kCapacity + 1];
  std::memcpy(pair, re.chars, static_cast<std::size_t>(re.length));
  pair[re.length] = ' ';
  std::memcpy(pair + re.length + 1, im.chars, static_cast<std::size_t>(im.length));
  const std::string_view text(pair, static_cast<std::size_t>(re.length + 1 + im.length));
  if (!console_.CopyToClipboard(text)) return Fail(RefusalKind::kNoClipboard);
  ShowNote("X1 COPIED TO THE CLIPBOARD");
}
