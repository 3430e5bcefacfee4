// Real48: the one number type of both programs, a 6-byte software real.
//
// Byte image (byte 0 first, exactly as in memory and in save files):
//   byte 0      biased exponent e (bias 129); e = 0 means the value zero
//   bytes 1..5  39-bit fraction, least significant byte first; the leading 1 is implicit
//   byte 5 bit 7  sign (1 = negative)
// Value for e in 1..255: (-1)^sign * (1 + f / 2^39) * 2^(e - 129). No infinities, no NaNs, no
// denormals. Range 2^-128 .. (2 - 2^-39) * 2^126, 40 significant bits.
//
// Contract of every operation below:
//   - the result is the exact result rounded to the nearest Real48 (ties to even), except for the
//     elementary functions, which are within one unit of the last bit and almost always exact;
//   - a rounded result below 2^-128 in magnitude becomes zero, silently;
//   - any zero operand is treated as zero whatever its other bytes hold, and every zero produced is
//     six zero bytes.
//
// Arithmetic faults are sticky flags of the calling thread (as in IEEE hardware): a result beyond
// the range, a division by zero, Ln of zero or of a negative value, Sqrt of a negative value and
// Exp of 127 ln 2 or more raise the flag and return a harmless Real48 (the largest magnitude with
// the right sign for an overflow, zero otherwise). Nothing is printed, nothing aborts. A caller that
// must know whether a whole computation went through clears the flag, computes into temporaries,
// and commits them only when ArithmeticFaultRaised() is still false.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

struct Real48 {
  std::uint8_t bytes[6];
};
static_assert(sizeof(Real48) == 6, "Real48 is exactly its 6-byte image");
static_assert(std::is_trivially_copyable_v<Real48>);

constexpr Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                            std::uint8_t b4, std::uint8_t b5) {
  return Real48{{b0, b1, b2, b3, b4, b5}};
}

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
bool RealIsZero(Real48 x);  // inline, below
bool RealIsNegative(Real48 x);  // strictly below zero
int RealCompare(Real48 a, Real48 b);  // -1, 0 or +1; all zeros are equal
Real48 RealNeg(Real48 x);
Real48 RealAbs(Real48 x);
bool RealBitsEqual(Real48 a, Real48 b);  // the same six bytes

// Correctly rounded arithmetic (inline, below).
Real48 RealAdd(Real48 a, Real48 b);
Real48 RealSub(Real48 a, Real48 b);
Real48 RealMul(Real48 a, Real48 b);
Real48 RealDiv(Real48 a, Real48 b);
Real48 RealSqrt(Real48 x);

// Elementary functions (radians).
Real48 RealExp(Real48 x);
Real48 RealLn(Real48 x);
Real48 RealSin(Real48 x);
Real48 RealCos(Real48 x);
Real48 RealArcTan(Real48 x);

// Conversions. RealToLongDouble is exact; RealFromLongDouble rounds to nearest and follows the
// range rules above (an infinity is an overflow, a NaN a fault giving zero); RealFromInteger is
// exact for |v| < 2^40.
long double RealToLongDouble(Real48 x);
Real48 RealFromLongDouble(long double v);
Real48 RealFromInteger(std::int64_t v);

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

// ---- The basic operations, inline -----------------------------------------------------------
// Their common path (non-zero operands, a result in range) is a few dozen instructions in
// registers, cheaper than a call that hands 6-byte values over; zero operands, results beyond the
// range and faults leave it for the out-of-line routines of real48.cpp.
namespace real48_detail {

// The six bytes as one integer, byte 0 in the lowest bits. Copied as a 4-byte and a 2-byte word,
// the image stays in a register: other ways of writing it (one 6-byte copy, a packed struct, byte
// by byte) make GCC build it through memory, which costs more than the operation itself.
static_assert(std::endian::native == std::endian::little, "images are read as little-endian words");

inline std::uint64_t Image(Real48 x) {
  std::uint32_t low;   // bytes 0 to 3
  std::uint16_t high;  // bytes 4 and 5
  std::memcpy(&low, x.bytes, sizeof low);
  std::memcpy(&high, x.bytes + sizeof low, sizeof high);
  return low | (static_cast<std::uint64_t>(high) << 32);
}
inline Real48 FromImage(std::uint64_t image) {
  const auto low = static_cast<std::uint32_t>(image);
  const auto high = static_cast<std::uint16_t>(image >> 32);
  Real48 x;
  std::memcpy(x.bytes, &low, sizeof low);
  std::memcpy(x.bytes + sizeof low, &high, sizeof high);
  return x;
}

__extension__ typedef unsigned __int128 Uint128;

constexpr int kSignificandBits = 40;
constexpr std::int32_t kExponentBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;

inline std::uint32_t BiasedExponent(std::uint64_t image) {
  return static_cast<std::uint32_t>(image & 0xFF);
}
inline std::uint64_t SignBit(std::uint64_t image) { return image & kSignBit; }
// The 40-bit significand of a non-zero image, the leading 1 restored.
inline std::uint64_t Significand(std::uint64_t image) {
  return ((image >> 8) & kFractionMask) | kHiddenBit;
}
// The same at the top of a 64-bit word: the exponent and the sign shifted off, the leading 1 in
// the sign's place.
inline std::uint64_t TopSignificand(std::uint64_t image) {
  return ((image >> 8) << (64 - kSignificandBits)) | (std::uint64_t{1} << 63);
}
inline std::uint64_t Negated(std::uint64_t image) {
  return BiasedExponent(image) == 0 ? 0 : image ^ kSignBit;
}

// Shifts a (below 2^63) right by count, jamming every bit shifted off into the lowest bit of the
// result, without a branch.
inline std::uint64_t ShiftRightJam(std::uint64_t a, std::uint32_t count) {
  const std::uint32_t bounded = count < 63 ? count : 63;
  const std::uint64_t lost = a & ((std::uint64_t{1} << bounded) - 1);
  return (a >> bounded) | (lost != 0 ? 1 : 0);
}

// Rounds sig * 2^(exponent - 63), sig any non-zero 64-bit value whose lowest bit is jammed (a 1
// there stands for any non-zero tail), to the nearest 40-bit significand, ties to even. Gives the
// significand, in [2^39, 2^40), and leaves in exponent the one of its leading bit. The one
// rounding of every operation.
inline std::uint64_t RoundSignificand(std::int32_t& exponent, std::uint64_t sig) {
  constexpr int kGuardBits = 64 - kSignificandBits;
  const int shift = __builtin_clzll(sig);
  sig <<= shift;  // a left shift keeps the jammed bit meaningful: it only moves further down
  exponent -= shift;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kGuardBits - 1);
  constexpr std::uint64_t kGuardMask = (std::uint64_t{1} << kGuardBits) - 1;
  const std::uint64_t guard = sig & kGuardMask;
  std::uint64_t kept = sig >> kGuardBits;
  // Nearest, ties to even, without a branch (the direction is random for random operands):
  // half less one plus the last kept bit carries out of the guard bits exactly when rounding up.
  kept += (guard + (kHalf - 1) + (kept & 1)) >> kGuardBits;
  const std::uint64_t carry = kept >> kSignificandBits;  // 1 when forty ones rounded up
  exponent += static_cast<std::int32_t>(carry);
  return kept >> carry;
}

// The image of a rounded result whose biased exponent is below 1 (zero) or above 255 (the
// overflow fault).
std::uint64_t OutOfRangeImage(std::uint64_t signBit, std::int32_t biased);

// The image of a significand in [2^39, 2^40) with a biased exponent of any size.
inline std::uint64_t PackImage(std::uint64_t signBit, std::int32_t biased, std::uint64_t kept) {
  if (static_cast<std::uint32_t>(biased) - 1 >= 255) [[unlikely]] {
    return OutOfRangeImage(signBit, biased);
  }
  return static_cast<std::uint32_t>(biased) | ((kept & kFractionMask) << 8) | signBit;
}

// Rounds sig * 2^(biased - kExponentBias - 63) (sig not zero, lowest bit jammed) into a Real48.
inline Real48 RoundAndPack(std::uint64_t signBit, std::int32_t biased, std::uint64_t sig) {
  const std::uint64_t kept = RoundSignificand(biased, sig);
  return FromImage(PackImage(signBit, biased, kept));
}

// Rounds sig * 2^(biased - kExponentBias - 63), sig in [2^62, 2^64) with its lowest bit jammed,
// into a Real48: the rounding of multiplication, division and square root, whose significand
// arithmetic leaves the leading bit in one of two known places. One conditional shift then takes
// the place of a count of leading zeros, and nearest-even is one add and a mask, so the chain of
// dependent steps stays short.
inline Real48 RoundAndPackNear(std::uint64_t signBit, std::int32_t biased, std::uint64_t sig) {
  constexpr int kGuardBits = 62 - (kSignificandBits - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kGuardBits - 1);
  constexpr std::uint64_t kGuardMask = (std::uint64_t{1} << kGuardBits) - 1;
  const std::uint64_t top = sig >> 63;  // 1 when the leading bit is bit 63
  sig = (sig >> top) | (sig & top);     // the leading bit at 62, a bit shifted off jammed
  biased += static_cast<std::int32_t>(top) - 1;
  // sig + kHalf stays below 2^63; on an exact tie the last kept bit is cleared (ties to even).
  std::uint64_t kept = (sig + kHalf) >> kGuardBits;
  kept &= ~static_cast<std::uint64_t>((sig & kGuardMask) == kHalf);
  const std::uint64_t carry = kept >> kSignificandBits;  // forty ones rounded up to 2^40
  return FromImage(PackImage(signBit, biased + static_cast<std::int32_t>(carry), kept));
}

// Conversions of values below 2^63 between integers and doubles: through the signed integer
// type, which the hardware converts in one instruction.
inline double ToDouble(std::uint64_t v) { return static_cast<double>(static_cast<std::int64_t>(v)); }
inline std::uint64_t ToInteger(double v) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
}

// The significand arithmetic of multiplication, division and square root, on 40-bit
// significands in [2^39, 2^40); each gives its result with the bits beyond 64 jammed into the
// lowest one, ready for RoundSignificand.

// The product of two significands each placed at the top of a 64-bit word (bit 63 the leading
// one): its top 64 bits, the rest jammed. One multiply instruction gives both halves.
inline std::uint64_t TopProductBits(std::uint64_t tx, std::uint64_t ty) {
  const Uint128 product = static_cast<Uint128>(tx) * ty;
  const bool sticky = static_cast<std::uint64_t>(product) != 0;
  return static_cast<std::uint64_t>(product >> 64) | (sticky ? 1 : 0);
}

// sx * sy / 2^16: the top 64 bits of the 80-bit product, in [2^62, 2^64).
inline std::uint64_t ProductBits(std::uint64_t sx, std::uint64_t sy) {
  constexpr int kToTop = 64 - kSignificandBits;
  return TopProductBits(sx << kToTop, sy << kToTop);
}

// Division and square root take the hardware result of the exactly converted significands as an
// estimate only: it is within one of the wanted integer quotient or root, and exact integer
// arithmetic on the significands then corrects it and finds the remainder. The result is the
// correctly rounded one whatever the hardware does in its last bit.

// sx * 2^48 / sy: the quotient q = floor(sx * 2^48 / sy) has 48 or 49 bits, and the estimate is
// off by less than 1/16.
inline std::uint64_t QuotientBits(std::uint64_t sx, std::uint64_t sy) {
  constexpr int kScale = 48;
  std::uint64_t q = ToInteger(ToDouble(sx) / ToDouble(sy) * 0x1p48);
  // The remainder sx * 2^48 - q * sy lies within +-2 sy, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((sx << kScale) - q * sy);
  const bool tooLarge = remainder < 0;
  q -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(sy) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(sy);
  q += tooSmall ? 1 : 0;
  remainder -= tooSmall ? static_cast<std::int64_t>(sy) : 0;
  return q | (remainder != 0 ? 1 : 0);
}

// sqrt(s * 2^44) for s in [2^39, 2^41): the radicand has 84 or 85 bits, its integer root 42 or 43.
inline std::uint64_t RootBits(std::uint64_t s) {
  constexpr int kWiden = 44;
  std::uint64_t root = ToInteger(__builtin_sqrt(ToDouble(s) * 0x1p44));
  // radicand - root^2 lies within +-2^44, so it is exact modulo 2^64.
  auto remainder = static_cast<std::int64_t>((s << kWiden) - root * root);
  const bool tooLarge = remainder < 0;
  root -= tooLarge ? 1 : 0;
  remainder += tooLarge ? static_cast<std::int64_t>(2 * root + 1) : 0;
  const bool tooSmall = remainder >= static_cast<std::int64_t>(2 * root + 1);
  remainder -= tooSmall ? static_cast<std::int64_t>(2 * root + 1) : 0;
  root += tooSmall ? 1 : 0;
  return root | (remainder != 0 ? 1 : 0);
}

// The operations with a zero operand.
Real48 AddWithZero(std::uint64_t x, std::uint64_t y);
Real48 DivideWithZero(std::uint64_t divisorImage);
Real48 RootOfZeroOrNegative(std::uint64_t image);

// The images of two operands and their biased exponents.
struct ImagePair {
  std::uint64_t x, y;
  std::uint32_t ex, ey;
};
inline ImagePair TwoImages(Real48 a, Real48 b) {
  const std::uint64_t x = Image(a);
  const std::uint64_t y = Image(b);
  return ImagePair{x, y, BiasedExponent(x), BiasedExponent(y)};
}

inline Real48 AddImages(std::uint64_t x, std::uint64_t y) {
  const std::uint32_t ex = BiasedExponent(x);
  const std::uint32_t ey = BiasedExponent(y);
  if (ex == 0 || ey == 0) [[unlikely]] return AddWithZero(x, y);
  // The operand of the larger exponent is taken as the big one, exchanged by masks rather than a
  // branch (GCC branches on a plain choice, and which one it is, is random). Both significands go
  // to bit 61, the small one shifted right to the big one's exponent and subtracted when the
  // signs differ: the signed sum then has room for its carry, and is negative only for equal
  // exponents. The jammed bit of the shifted one loses nothing the rounding needs: a difference
  // that cancels leading bits comes from exponents at most one apart.
  constexpr int kPlace = 61 - (kSignificandBits - 1);
  const std::uint64_t yIsBig = -static_cast<std::uint64_t>(ey > ex);  // all ones or zero
  const std::uint64_t exchange = (x ^ y) & yIsBig;
  const std::uint64_t big = x ^ exchange;
  const std::uint64_t small = y ^ exchange;
  const std::uint32_t e = BiasedExponent(big);
  const std::uint32_t distance = e - BiasedExponent(small);
  const std::uint64_t sBig = Significand(big) << kPlace;
  const std::uint64_t sSmall = ShiftRightJam(Significand(small) << kPlace, distance);
  const std::uint64_t differ = -((x ^ y) >> 47);  // all ones for opposite signs
  const auto sum = static_cast<std::int64_t>(sBig + ((sSmall ^ differ) - differ));
  if (sum == 0) return FromImage(0);  // an exact cancellation
  const std::uint64_t negative = static_cast<std::uint64_t>(sum >> 63);  // all ones or zero
  const std::uint64_t magnitude = (static_cast<std::uint64_t>(sum) ^ negative) - negative;
  // sum = magnitude * 2^(e - bias - 39 - kPlace): its bit 63 stands for 2^(e - bias + 2).
  return RoundAndPack(SignBit(big) ^ (negative & kSignBit), static_cast<std::int32_t>(e) + 2,
                      magnitude);
}

}  // namespace real48_detail

inline Real48 RealAdd(Real48 a, Real48 b) {
  using namespace real48_detail;
  return AddImages(Image(a), Image(b));
}

inline Real48 RealSub(Real48 a, Real48 b) {
  using namespace real48_detail;
  return AddImages(Image(a), Negated(Image(b)));
}

inline Real48 RealMul(Real48 a, Real48 b) {
  using namespace real48_detail;
  const auto [x, y, ex, ey] = TwoImages(a, b);
  if (ex == 0 || ey == 0) [[unlikely]] return FromImage(0);
  // product = p * 2^(ex + ey - 2 bias - 78 + 16): bit 63 of p stands for 2^(ex + ey - 2 bias + 1).
  return RoundAndPackNear(SignBit(x ^ y), static_cast<std::int32_t>(ex + ey) - kExponentBias + 1,
                          TopProductBits(TopSignificand(x), TopSignificand(y)));
}

inline Real48 RealDiv(Real48 a, Real48 b) {
  using namespace real48_detail;
  const auto [x, y, ex, ey] = TwoImages(a, b);
  if (ex == 0 || ey == 0) [[unlikely]] return DivideWithZero(y);
  // quotient = q * 2^(ex - ey - 48), q in [2^47, 2^49): bit 63 of q * 2^15 stands for 2^(ex - ey).
  return RoundAndPackNear(SignBit(x ^ y), static_cast<std::int32_t>(ex - ey) + kExponentBias,
                          QuotientBits(Significand(x), Significand(y)) << 15);
}

inline Real48 RealSqrt(Real48 a) {
  using namespace real48_detail;
  const std::uint64_t x = Image(a);
  const std::uint32_t ex = BiasedExponent(x);
  if (ex == 0 || SignBit(x) != 0) [[unlikely]] return RootOfZeroOrNegative(x);
  // x = s * 2^e with e = ex - bias - 39 made even, s the significand doubled when it was odd:
  // root = r * 2^(e / 2 - 22), r in [2^41, 2^43): bit 63 of r * 2^21 stands for 2^(e / 2 + 20).
  const std::uint32_t odd = ex & 1;  // ex - bias - 39 is odd
  const std::int32_t e = static_cast<std::int32_t>(ex - odd) - kExponentBias - 39;
  return RoundAndPackNear(0, e / 2 + 20 + kExponentBias, RootBits(Significand(x) << odd) << 21);
}

inline bool RealIsZero(Real48 x) { return x.bytes[0] == 0; }
