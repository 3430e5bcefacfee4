// The main screen: the stack from row 3 down, the active labeled stores ending on row 24, and the
// prompt on row 1.
#include "calc/calculator.h"
#include "numbers/text_forms.h"

namespace {

constexpr int kScreenLines = 22;  // line ends between row 3 and the end of the store lines

bool IsActive(const Complex& value) { return !ComplexIsZero(value); }

RealText Shown(Real48 value, DisplayMode display) {
  return display == DisplayMode::kEngineering ? FormatRealEngineering(value) : FormatReal(value);
}

}  // namespace

void Calculator::Redraw() {
  console_.Clear();
  console_.MoveTo(1, 1);
  console_.Write("\n");
  console_.Write(note_);
  console_.Write("\n");
  const OperandStack& stack = state_.stack();
  for (int i = stack.depth; i >= 1; --i) {
    console_.Write(Shown(stack.entries[i].re, state_.display()).view());
    console_.Write(Shown(stack.entries[i].im, state_.display()).view());
    console_.Write("\n");
  }
  int active = 0;
  for (int k = 0; k < kLabelCount; ++k) active += IsActive(state_.bank().stores[k]) ? 1 : 0;
  for (int n = kScreenLines - stack.depth - active; n > 0; --n) console_.Write("\n");
  for (int k = 0; k < kLabelCount; ++k) {
    if (IsActive(state_.bank().stores[k])) WriteStoreLine(k);
  }
}

// A store whose label begins with "POL" shows amplitude and phase; when its polar form lies
// beyond the range of a Real48 it shows re and im like any other store.
void Calculator::WriteStoreLine(int store) {
  const Complex value = state_.bank().stores[store];
  const std::string_view label = state_.bank().labels[store].view();
  Real48 first = value.re;
  Real48 second = value.im;
  if (label.starts_with("POL")) {
    ClearArithmeticFault();
    const Polar polar = PolarForm(value);
    if (!ArithmeticFaultRaised()) {
      first = polar.amplitude;
      second = polar.phase;
    }
    ClearArithmeticFault();
  }
  console_.Write(Shown(first, state_.display()).view());
  console_.Write(Shown(second, state_.display()).view());
  console_.Write("     ");
  console_.WriteStored(label);
  console_.Write("\n");
}

void Calculator::WritePrompt() {
  console_.MoveTo(1, 1);
  if (state_.autoMode()) {
    console_.Write("!!AUTO!! ENTER CMPLX NO. STEP ");
    console_.Write(FormatInteger(state_.stepCounter(), 0).view());
    console_.Write("    ");
    return;
  }
  if (state_.memorizing()) console_.Write(">>MEMORIZING<< ");
  console_.Write("ENTER CMPLX NO.OR ORDER (\"H\" FOR HELP)   ");
}
