// The constants of the elementary functions of numbers/ (internal), each to 640 bits, truncated:
// ln 2, pi, the bits of 2/pi for the reduction of large angles, and the tables of the reductions.
#pragma once

#include <cstdint>

#include "numbers/internal/multi_real.h"

namespace numbers::internal {

extern const Constant kLn2;
extern const Constant kPi;

constexpr int kTwoOverPiWords = 20;
extern const std::uint64_t kTwoOverPiBits[kTwoOverPiWords];

constexpr int kExpTableStepBits = 7;  // e^(j/128)
constexpr int kExpTableLow = -45;
extern const Constant kExpTable[91];  // j = -45 .. 45

constexpr int kSinCosTableStepBits = 6;  // sin(j/64), cos(j/64)
extern const Constant kSinTable[52];     // j = 0 .. 51
extern const Constant kCosTable[52];

constexpr int kArcTanTableStepBits = 6;  // atan(j/64)
extern const Constant kArcTanTable[65];  // j = 0 .. 64

constexpr int kLnTableStepBits = 6;  // ln(1 + j/64)
constexpr int kLnTableLow = -16;
constexpr int kLnTableHigh = 32;
constexpr int kLnTableEntries = kLnTableHigh - kLnTableLow + 1;
extern const Constant kLnTable[kLnTableEntries];  // j = -16 .. 32

}  // namespace numbers::internal
