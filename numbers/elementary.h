// The elementary functions of a Real48 (radians), under the contract of numbers/real48.h: each
// result is the exact function of the exact argument rounded to the nearest Real48 (ties to even),
// and the faults are raised on the sticky flag.
#pragma once

#include "numbers/real48.h"

Real48 RealExp(Real48 x);  // faults from 127 ln 2 on
Real48 RealLn(Real48 x);   // faults for zero and negative arguments
Real48 RealSin(Real48 x);
Real48 RealCos(Real48 x);
Real48 RealArcTan(Real48 x);
