// The stack commands and the glue of the arithmetic: operands from X1 (and X2), the result back
// in their place. A result is committed only when the whole computation went through without an
// arithmetic fault.
#include "calc/calculator.h"
#include "numbers/text_forms.h"

void Calculator::Push(Complex value) {
  if (state_.depth() == kStackLimit) return Fail(RefusalKind::kStackFull);
  state_.Push(value);
}

// X2 op X1 replaces both.
void Calculator::ApplyBinary(Complex (*op)(Complex, Complex)) {
  if (state_.depth() < 2) return Fail(RefusalKind::kInvalidCommand);
  ClearArithmeticFault();
  const Complex result = op(X(2), X(1));
  if (ArithmeticFaultRaised()) return Fail(RefusalKind::kArithmetic);
  state_.SetX(2, result);
  state_.Drop();
}

void Calculator::ApplyUnary(Complex (*op)(Complex)) {
  if (state_.depth() < 1) return Fail(RefusalKind::kInvalidCommand);
  ClearArithmeticFault();
  const Complex result = op(X(1));
  if (ArithmeticFaultRaised()) return Fail(RefusalKind::kArithmetic);
  state_.SetX(1, result);
}

void Calculator::Duplicate() {
  if (state_.depth() < 1) return Fail(RefusalKind::kInvalidCommand);
  Push(X(1));
}

void Calculator::Swap() {
  if (state_.depth() < 2) return Fail(RefusalKind::kInvalidCommand);
  state_.SwapX(1, 2);
}

void Calculator::Drop() {
  if (state_.depth() > 0) state_.Drop();
}

// SWI K. A K that names no entry (not a whole number, below 1, above the depth) is refused as an
// invalid command; that covers every K beyond the 16-bit range too.
void Calculator::SwapWith(std::string_view argument) {
  const IntegerParse k = ParseInteger(argument);
  if (k.errorPosition != 0 || k.value < 1 || k.value > state_.depth()) {
    return Fail(RefusalKind::kInvalidCommand);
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
