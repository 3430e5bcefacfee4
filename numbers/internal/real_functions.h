// The real functions of the complex routines (internal), each correctly rounded to 40 bits with
// an unbounded exponent: PackReal48 of each is the Real48 result. Arguments from |x| = 2^14 on
// are clamped for e^x, cosh and sinh, whose results then lie beyond the Real48 range as the true
// values do.
#pragma once

#include "numbers/internal/wide_real.h"
#include "numbers/real48.h"

namespace numbers::internal {

WideReal ExpOf(Real48 x);
WideReal CoshOf(Real48 x);
WideReal SinhOf(Real48 x);
WideReal SinOf(Real48 x);
WideReal CosOf(Real48 x);

}  // namespace numbers::internal
