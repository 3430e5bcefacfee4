// The reduction loops of the complex cosine and sine, each step one rounded Real48 operation:
//   cosine: while x > RealTwoPi: x = x - RealTwoPi; then while x < 0: x = x + RealTwoPi
//   sine:   while x > RealPi:    x = x - RealTwoPi; then while x < 0: x = x + RealTwoPi
// The results are those of the loops, bit for bit, for every x whose loops end, and come in
// bounded time for every x (see complex_reduction.cpp for how). Both lie in [0, RealTwoPi].
#pragma once

#include "numbers/real48.h"

Real48 ReduceCosineArgument(Real48 x);
Real48 ReduceSineArgument(Real48 x);

// The common loop: while y > limit: y = y - RealTwoPi, for y and limit not negative. Where a step
// no longer changes y (above 2^43), y becomes its exact remainder modulo RealTwoPi, and the loop
// goes on from there.
// SubtractTurnsWhileAbove takes the steps one by one below 2^16 (about 10000 turns, well under a
// millisecond) and SubtractTurnsByBinade beyond; the latter is exposed so that the two can be
// compared.
Real48 SubtractTurnsWhileAbove(Real48 y, Real48 limit);
Real48 SubtractTurnsByBinade(Real48 y, Real48 limit);
