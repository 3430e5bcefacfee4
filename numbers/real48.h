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
// (checked below), and integer arithmetic. No result depends on the host's byte order, the format
// of its long double or its libm: the same bits everywhere.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

struct Real48 {
  std::uint8_t bytes[6];
};
static_assert(sizeof(Real48) == 6, "Real48 is exactly its 6-byte image");
static_assert(std::is_trivially_copyable_v<Real48>);
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the basic operations and the square roots use IEEE doubles");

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
inline bool RealIsZero(Real48 x) { return x.bytes[0] == 0; }
bool RealIsNegative(Real48 x);        // strictly below zero
int RealCompare(Real48 a, Real48 b);  // -1, 0 or +1; all zeros are equal
Real48 RealNeg(Real48 x);
Real48 RealAbs(Real48 x);
bool RealBitsEqual(Real48 a, Real48 b);  // the same six bytes

// Correctly rounded arithmetic (inline, at the end).
inline Real48 RealAdd(Real48 a, Real48 b);
inline Real48 RealSub(Real48 a, Real48 b);
inline Real48 RealMul(Real48 a, Real48 b);
inline Real48 RealDiv(Real48 a, Real48 b);
inline Real48 RealSqrt(Real48 x);

// ---- How the basic operations are made -------------------------------------------------------
// The hardware computes each of them in double precision, and that result is rounded again to 40
// bits. A double holds every Real48 exactly, and its range every exact sum, product, quotient and
// root of them, so the double result is the exact result rounded once to 53 bits. Rounding it
// again to 40 bits gives what rounding the exact result once would give, except where the double
// lies exactly halfway between two Real48 values: every such halfway point is a double itself, so
// none can lie strictly between the exact result and its nearest double. Halfway doubles, results
// near or beyond the ends of the range and zero operands are left to the exact integer routines
// (numbers/real48.cpp), out of line. The same holds where the hardware rounds to a wider format
// first (x87 code): each rounding to nearest on a finer grid that holds the halfway points can
// land on one but never step over one. (The programs never leave the default rounding mode, to
// nearest.)
namespace numbers::internal {

// The six bytes as one integer, byte 0 in the lowest bits, on a host of either byte order. On a
// little-endian host they are copied as a 4-byte and a 2-byte word, and the image stays in a
// register: other ways of writing it (one 6-byte copy, a packed struct, byte by byte) make GCC
// build it through memory, which costs more than the operation itself. A big-endian host
// assembles it from the bytes.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "images are read on hosts of one byte order");
constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

inline std::uint64_t Image(Real48 x) {
  if constexpr (kLittleEndianHost) {
    std::uint32_t low;   // bytes 0 to 3
    std::uint16_t high;  // bytes 4 and 5
    std::memcpy(&low, x.bytes, sizeof low);
    std::memcpy(&high, x.bytes + sizeof low, sizeof high);
    return low | (static_cast<std::uint64_t>(high) << 32);
  } else {
    std::uint64_t image = 0;
    for (int i = 5; i >= 0; --i) image = image << 8 | x.bytes[i];
    return image;
  }
}
inline Real48 FromImage(std::uint64_t image) {
  Real48 x;
  if constexpr (kLittleEndianHost) {
    const auto low = static_cast<std::uint32_t>(image);
    const auto high = static_cast<std::uint16_t>(image >> 32);
    std::memcpy(x.bytes, &low, sizeof low);
    std::memcpy(x.bytes + sizeof low, &high, sizeof high);
  } else {
    for (std::uint8_t& byte : x.bytes) {
      byte = static_cast<std::uint8_t>(image);
      image >>= 8;
    }
  }
  return x;
}

// The exact routines, out of line, from images to the image of the result; they treat zeros and
// raise the faults. (An image comes back in one register, where a Real48 would be taken apart.)
std::uint64_t AddOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t MultiplyOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t DivideOnImages(std::uint64_t x, std::uint64_t y);
std::uint64_t RootOnImage(std::uint64_t x);

// Between an image and the bits of its double: the biased exponent (bits 0 to 7) moved to the
// double's exponent field and rebiased from 129, the fraction (bits 8 to 46) and the sign (bit 47)
// to their places (numbers/internal/image.h checks these against the layout). A zero image becomes
// a double below 2^-128 that keeps the other bytes, so every image comes back unchanged.
constexpr std::uint64_t kDoubleRebias = 1023 - 129;
constexpr int kDoubleFractionBits = 52;
constexpr int kDroppedBits = 13;  // of the double's 52 fraction bits, beyond the 39 kept
constexpr std::uint64_t kImageFraction = 0x7FFF'FFFF'FF00;
constexpr std::uint64_t kImageSignBit = std::uint64_t{1} << 47;

// Bits is std::uint64_t, or a vector of them: the same formula widens two operands at once.
template <typename Bits>
inline Bits DoubleBitsOf(Bits image) {
  return (((image & 0xFF) + kDoubleRebias) << kDoubleFractionBits) |
         ((image & kImageFraction) << (kDroppedBits - 8)) | ((image & kImageSignBit) << 16);
}
// Back from the bits of a double whose exponent field, rebiased, holds a biased exponent from 0 to
// 255; the lowest 13 fraction bits are ignored.
inline std::uint64_t BiasedExponentOfDoubleBits(std::uint64_t bits) {
  return ((bits >> kDoubleFractionBits) & 0x7FF) - kDoubleRebias;
}
inline std::uint64_t ImageOfDoubleBits(std::uint64_t bits, std::uint64_t biased) {
  return biased | ((bits >> (kDroppedBits - 8)) & kImageFraction) | ((bits >> 16) & kImageSignBit);
}
// The same for a positive double: its exponent field needs no mask, its sign bit is 0.
inline std::uint64_t ImageOfPositiveDoubleBits(std::uint64_t bits) {
  return ((bits >> kDoubleFractionBits) - kDoubleRebias) |
         ((bits >> (kDroppedBits - 8)) & kImageFraction);
}
inline std::uint64_t ImageOfDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return ImageOfDoubleBits(bits, BiasedExponentOfDoubleBits(bits));
}

// Two images side by side in the two lanes of one vector register.
typedef std::uint64_t ImageLanes __attribute__((vector_size(16)));
inline ImageLanes LoadLanes(Real48 a, Real48 b) { return ImageLanes{Image(a), Image(b)}; }

struct DoublePair {
  double x, y;
  bool eitherIsZero;  // either double below 2^-128, which only the double of a zero is
};
// The doubles of two operands, widened side by side, and the test for zeros made on both at once.
inline DoublePair Widen(Real48 a, Real48 b) {
  typedef double DoubleLanes __attribute__((vector_size(16)));
  const auto doubles = std::bit_cast<DoubleLanes>(DoubleBitsOf(LoadLanes(a, b)));
  const bool eitherIsZero = std::fabs(doubles[0]) < 0x1p-128 || std::fabs(doubles[1]) < 0x1p-128;
  return DoublePair{doubles[0], doubles[1], eitherIsZero};
}
inline double Widen(Real48 a) { return std::bit_cast<double>(DoubleBitsOf(Image(a))); }

// Whether the lowest kDropped bits of v lie within margin units of one half of the unit above
// them: where they do, a value known to within margin cannot be rounded by dropping those bits,
// since the midpoint between two candidates may lie on either side. The one midpoint test of
// numbers/, for rounding doubles and words to 40 bits. The distance is within margin exactly when
// dropped - half + margin lies in [0, 2 margin]; below 0 it wraps to 2^64 - (half - dropped -
// margin), above every 2 margin for a margin below 2^62.
template <int kDropped>
constexpr bool NearMidpoint(std::uint64_t v, std::uint64_t margin) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  const std::uint64_t dropped = v & ((kHalf << 1) - 1);
  return dropped - kHalf + margin <= 2 * margin;
}

// Rounds a double result to the nearest Real48 and gives its image, or gives false where the exact
// routine must decide: the double lies halfway between two Real48 values, or the rounded result
// has a biased exponent below kLowest or above 255.
// The same, giving the bits of the rounded result as a double (their lowest kDroppedBits bits mean
// nothing) and its biased exponent.
template <std::uint32_t kLowest>
inline bool NarrowDoubleBits(double result, std::uint64_t& bits, std::uint64_t& biased) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  // The double result is exact, so only one on the midpoint itself is left to the exact routine.
  // Adding half a unit carries into the kept bits exactly when the dropped ones are above half;
  // a carry out of the fraction moves into the exponent field, as the format intends.
  const std::uint64_t exact = std::bit_cast<std::uint64_t>(result);
  bits = exact + kHalf;
  biased = BiasedExponentOfDoubleBits(bits);
  return !NearMidpoint<kDroppedBits>(exact, 0) && biased - kLowest <= 255 - kLowest;
}
template <std::uint32_t kLowest>
inline bool NarrowDouble(double result, std::uint64_t& image) {
  std::uint64_t bits, biased;
  if (!NarrowDoubleBits<kLowest>(result, bits, biased)) [[unlikely]]
    return false;
  image = ImageOfDoubleBits(bits, biased);
  return true;
}

// The sum of the doubles x and y of two Real48 values, rounded as NarrowDoubleBits rounds it, but
// a midpoint too where the sum is exact: where the exponents of x and y lie at most 12 apart, the
// sum spans at most 53 bits from the last bit of the smaller one to the carry out of the larger
// (40 + 12 + 1), so the double sum is the exact sum, and a midpoint is rounded to even here. (Sums
// of such close operands land on a midpoint often: one in two when the exponents are equal.)
template <std::uint32_t kLowest>
inline bool NarrowSumBits(double x, double y, std::uint64_t& bits, std::uint64_t& biased) {
  constexpr std::int64_t kExactApart = 12;
  const double sum = x + y;
  const auto exponentOf = [](double v) {
    return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(v) >> kDoubleFractionBits) &
                                     0x7FF);
  };
  const std::int64_t apart = exponentOf(x) - exponentOf(y);
  if (apart > kExactApart || apart < -kExactApart)
    return NarrowDoubleBits<kLowest>(sum, bits, biased);
  // Nearest, ties to even: half less one plus the last kept bit carries exactly when rounding up.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  const std::uint64_t exact = std::bit_cast<std::uint64_t>(sum);
  bits = exact + (kHalf - 1) + ((exact >> kDroppedBits) & 1);
  biased = BiasedExponentOfDoubleBits(bits);
  return biased - kLowest <= 255 - kLowest;  // a zero sum fails here too
}
template <std::uint32_t kLowest>
inline bool NarrowSum(double x, double y, std::uint64_t& image) {
  std::uint64_t bits, biased;
  if (!NarrowSumBits<kLowest>(x, y, bits, biased)) [[unlikely]]
    return false;
  image = ImageOfDoubleBits(bits, biased);
  return true;
}

// The double of the Real48 that NarrowDoubleBits or NarrowSumBits rounded to, for the next step
// of a chain.
inline double RoundedDouble(std::uint64_t bits) {
  return std::bit_cast<double>(bits & ~((std::uint64_t{1} << kDroppedBits) - 1));
}

// A zero operand of a sum is not zero as a double (see above) but below 2^-128: rounded to 40 bits
// it vanishes beside any operand from 2^-86 up (biased exponent 43). Sums below 2^-81 (biased
// exponent 48) are left to the exact routine, so a sum needs no test for zero operands.
constexpr std::uint32_t kLowestSafeSum = 48;

}  // namespace numbers::internal

inline Real48 RealAdd(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const DoublePair w = Widen(a, b);  // a sum needs no test for zeros (see kLowestSafeSum)
  std::uint64_t image;
  if (!NarrowSum<kLowestSafeSum>(w.x, w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), ImageOfDouble(w.y));
  }
  return FromImage(image);
}

inline Real48 RealSub(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const DoublePair w = Widen(a, b);
  std::uint64_t image;
  if (!NarrowSum<kLowestSafeSum>(w.x, -w.y, image)) [[unlikely]] {
    image = AddOnImages(ImageOfDouble(w.x), ImageOfDouble(-w.y));  // a zero stays a zero
  }
  return FromImage(image);
}

inline Real48 RealMul(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x * y, image)) [[unlikely]] {
    image = MultiplyOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealDiv(Real48 a, Real48 b) {
  using namespace numbers::internal;
  const auto [x, y, eitherIsZero] = Widen(a, b);
  std::uint64_t image;
  if (eitherIsZero || !NarrowDouble<1>(x / y, image)) [[unlikely]] {
    image = DivideOnImages(ImageOfDouble(x), ImageOfDouble(y));
  }
  return FromImage(image);
}

inline Real48 RealSqrt(Real48 a) {
  using namespace numbers::internal;
  const double x = Widen(a);
  std::uint64_t image;
  // x below 2^-128 is a zero or negative.
  if (!(x >= 0x1p-128) || !NarrowDouble<1>(std::sqrt(x), image)) [[unlikely]] {
    image = RootOnImage(ImageOfDouble(x));
  }
  return FromImage(image);
}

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
