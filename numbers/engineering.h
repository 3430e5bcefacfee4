// The engineer's words on complex numbers: the parallel of two impedances, decibels of field and
// power quantities and back, and the decimal logarithm. Under the contract of numbers/complex.h:
// each component of each result is the exact function of the exact operands rounded once to 40
// bits (nearest, ties to even), then brought into the range (below 2^-128 it is zero, beyond the
// largest Real48 the arithmetic fault); faults are reported through the sticky flag of
// numbers/real48.h.
#pragma once

#include "numbers/complex.h"

// PAR: a || b = a b / (a + b), from the exact value. Either operand 0 + 0i gives 0 + 0i (a short
// circuit); a + b = 0 with neither zero is the fault (the value 0 + 0i).
Complex ComplexParallel(Complex a, Complex b);

// DB and DBP: 20 log10 |z| and 10 log10 |z|, real; z = 0 + 0i is the fault. An exact power of
// ten gives its exact value: 100 is 40 dB and 20 dB of power.
Real48 FieldDecibels(Complex z);
Real48 PowerDecibels(Complex z);

// UNDB and UNDBP: 10^(z/20) and 10^(z/10), the principal exponential exp(z ln 10 / 20) and
// exp(z ln 10 / 10): 40 and 20 give 100 exactly.
Complex FromFieldDecibels(Complex z);
Complex FromPowerDecibels(Complex z);

// LOG10: the principal decimal logarithm, log10 |z| + i arg(z) / ln 10 with arg in (-pi, pi];
// z = 0 + 0i is the fault. log10 of an exact power of ten is exact.
Complex ComplexLog10(Complex z);
