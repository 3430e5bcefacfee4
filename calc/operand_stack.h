// The operand stack of the calculator: at most ten complex entries.
#pragma once

#include <cstdint>

#include "numbers/complex.h"

constexpr int kStackLimit = 10;

// Entries 1..10 (place 0 unused); the entry numbered by the depth is X1, XK is entry depth - K + 1.
struct OperandStack {
  Complex entries[kStackLimit + 1];
  std::int16_t depth;
};
