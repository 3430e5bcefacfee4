// The one way in to a calculator's state for the in-process tests and benchmarks, which set up
// stores and programs directly, as a loaded file could, through the state's mutators (which
// record what they change, as for any other change). The programs never include it.
#pragma once

#include "calc/calculator.h"

struct CalculatorTestSeam {
  static CalculatorState& State(Calculator& calculator) { return calculator.state_; }
};

inline CalculatorState& WritableState(Calculator& calculator) {
  return CalculatorTestSeam::State(calculator);
}
