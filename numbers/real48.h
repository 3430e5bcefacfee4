// Real48: the one number type of both programs, a 6-byte software real.
//
// Byte image (byte 0 first, exactly as in memory and in save files):
//   byte 0      biased exponent e (bias 129); e = 0 means the value zero
//   bytes 1..5  39-bit fraction, least significant byte first; the leading 1 is implicit
//   byte 5 bit 7  sign (1 = negative)
// Value for e in 1..255: (-1)^sign * (1 + f / 2^39) * 2^(e - 129). No infinities, no NaNs, no
// denormals. Range 2^-128 .. (2 - 2^-39) * 2^126, 40 significant bits.
//
// Contract of every operation below, and of the elementary functions of numbers/elementary.h:
//   - the result is the exact result rounded to the nearest Real48 (ties to even);
//   - a rounded result below 2^-128 in magnitude becomes zero, silently;
//   - any zero operand is treated as zero whatever its other bytes hold, and every zero produced is
//     six zero bytes.
//
// Arithmetic faults are sticky flags of the calling thread (as in IEEE hardware): a result beyond
// the range, a division by zero, Ln of zero or of a negative value, Sqrt of a negative value and
// Exp of 127 ln 2 or more raise the flag and return a harmless Real48 (the largest magnitude with
// the right sign for an overflow, zero otherwise). Nothing is printed, nothing aborts. A caller
// that must know whether a whole computation went through clears the flag, computes into
// temporaries, and commits them only when ArithmeticFaultRaised() is still false.
//
// What the results rest on, on every host: IEEE 754 doubles with the default rounding to nearest
// (checked where the type is defined), and integer arithmetic. No result depends on the host's byte
// order, the format of its long double or its libm: the same bits everywhere.
//
// The declarations above the line "Implementation details" are the whole contract; what follows
// it is internal to numbers/.
#pragma once

#include <cstdint>

#include "numbers/internal/real48_type.h"  // struct Real48 { std::uint8_t bytes[6]; }, MakeReal48

constexpr Real48 kRealZero = MakeReal48(0, 0, 0, 0, 0, 0);
constexpr Real48 kRealOne = MakeReal48(0x81, 0, 0, 0, 0, 0);
constexpr Real48 kRealTwo = MakeReal48(0x82, 0, 0, 0, 0, 0);
constexpr Real48 kRealLargest = MakeReal48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F);
constexpr Real48 kRealSmallest = MakeReal48(0x01, 0, 0, 0, 0, 0);

// Byte images: loading and storing never changes a bit.
Real48 LoadReal48(const std::uint8_t* image);
void StoreReal48(Real48 value, std::uint8_t* image);

// Faults (see above).
void ClearArithmeticFault();
bool ArithmeticFaultRaised();
void RaiseArithmeticFault();

// Classification and exact operations.
inline bool RealIsZero(Real48 x) { return x.bytes[0] == 0; }
bool RealIsNegative(Real48 x);        // strictly below zero
int RealCompare(Real48 a, Real48 b);  // -1, 0 or +1; all zeros are equal
Real48 RealNeg(Real48 x);
Real48 RealAbs(Real48 x);
bool RealBitsEqual(Real48 a, Real48 b);  // the same six bytes

// The basic operations, correctly rounded (see above): RealMul(a, b) is the exact product a b
// rounded once to 40 bits, and so on; RealDiv by zero and RealSqrt of a negative value are the
// fault (the value zero).
inline Real48 RealAdd(Real48 a, Real48 b);
inline Real48 RealSub(Real48 a, Real48 b);
inline Real48 RealMul(Real48 a, Real48 b);
inline Real48 RealDiv(Real48 a, Real48 b);
inline Real48 RealSqrt(Real48 x);

inline Real48 operator+(Real48 a, Real48 b) { return RealAdd(a, b); }
inline Real48 operator-(Real48 a, Real48 b) { return RealSub(a, b); }
inline Real48 operator*(Real48 a, Real48 b) { return RealMul(a, b); }
inline Real48 operator/(Real48 a, Real48 b) { return RealDiv(a, b); }
inline Real48 operator-(Real48 a) { return RealNeg(a); }
inline bool operator==(Real48 a, Real48 b) { return RealCompare(a, b) == 0; }
inline bool operator<(Real48 a, Real48 b) { return RealCompare(a, b) < 0; }
inline bool operator>(Real48 a, Real48 b) { return RealCompare(a, b) > 0; }
inline bool operator<=(Real48 a, Real48 b) { return RealCompare(a, b) <= 0; }
inline bool operator>=(Real48 a, Real48 b) { return RealCompare(a, b) >= 0; }

// ---- Implementation details ------------------------------------------------------------------
#include "numbers/internal/real48_inline.h"
