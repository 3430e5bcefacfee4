// The portable 128-bit integer of 32-bit builds against the compiler's own 128-bit type, for every
// operation, on edge values and on seeded random ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "numbers/internal/uint128.h"

namespace {

using numbers::internal::PortableUint128;
// __extension__ keeps pedantic builds from warning about the non-standard type; the test needs a
// compiler that has it.
__extension__ typedef unsigned __int128 Native;

// Built from two 64-bit halves, so it already relies on the portable shift by 64 and on the
// portable OR.
PortableUint128 ToPortable(Native v) {
  return PortableUint128(static_cast<std::uint64_t>(v >> 64)) << 64 |
         PortableUint128(static_cast<std::uint64_t>(v));
}
Native ToNative(PortableUint128 v) {
  return static_cast<Native>(static_cast<std::uint64_t>(v >> 64)) << 64 |
         static_cast<std::uint64_t>(v);
}

// 17 edge values around the 32-bit, 64-bit and 128-bit limits plus 300 random ones; the caller
// pairs each with each, about 100,000 pairs.
std::vector<Native> Operands() {
  const Native one = 1;
  std::vector<Native> values = {0,
                                1,
                                2,
                                3,
                                5,
                                10,
                                0xFFFFFFFF,
                                one << 32,
                                ~std::uint64_t{0},
                                one << 63,
                                one << 64,
                                (one << 64) + 1,
                                one << 127,
                                ~Native{0},
                                ~Native{0} - 1,
                                (one << 127) - 1,
                                (one << 96) - 7};
  // A fixed seed gives the same operands on every run, so a failure can be repeated.
  std::mt19937_64 rng(20261225);
  for (int i = 0; i < 300; ++i) {
    // Without a random width nearly all values would fill the upper half, and divisions by short
    // numbers would hardly occur.
    const int bits = 1 + static_cast<int>(rng() % 128);  // every size of operand
    const Native v = static_cast<Native>(rng()) << 64 | rng();
    // Width 3 gives the mask 7; width 128 is kept apart because a shift by the full width is
    // undefined.
    values.push_back(bits == 128 ? v : v & ((one << bits) - 1));
  }
  return values;
}

// printf has no conversion for 128 bits, so each half is printed as 16 digits with leading zeros,
// 32 in all.
std::string Hex(Native v) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(v >> 64),
                static_cast<unsigned long long>(v));
  return text;
}

TEST(PortableUint128, EveryOperationMatchesTheNativeType) {
  const std::vector<Native> values = Operands();
  for (const Native a : values) {
    const PortableUint128 pa = ToPortable(a);
    // ASSERT stops the test here, since no later comparison means anything if the round trip
    // fails.
    ASSERT_EQ(Hex(ToNative(pa)), Hex(a));
    EXPECT_EQ(Hex(ToNative(~pa)), Hex(~a));
    // Steps of 7 reach 0, both sides of 32 and 64, and 126; the shift by 64 itself is used in the
    // conversion helpers.
    for (int shift = 0; shift < 128; shift += 7) {
      EXPECT_EQ(Hex(ToNative(pa << shift)), Hex(a << shift)) << Hex(a) << " << " << shift;
      EXPECT_EQ(Hex(ToNative(pa >> shift)), Hex(a >> shift)) << Hex(a) << " >> " << shift;
    }
    for (const Native b : values) {
      SCOPED_TRACE(Hex(a) + " and " + Hex(b));
      const PortableUint128 pb = ToPortable(b);
      EXPECT_EQ(Hex(ToNative(pa + pb)), Hex(a + b));
      // Results wrap modulo 2^128 in both types: 0 - 1 gives all ones.
      EXPECT_EQ(Hex(ToNative(pa - pb)), Hex(a - b));
      EXPECT_EQ(Hex(ToNative(pa * pb)), Hex(a * b));
      EXPECT_EQ(Hex(ToNative(pa & pb)), Hex(a & b));
      EXPECT_EQ(Hex(ToNative(pa | pb)), Hex(a | b));
      EXPECT_EQ(Hex(ToNative(pa ^ pb)), Hex(a ^ b));
      EXPECT_EQ(pa == pb, a == b);
      EXPECT_EQ(pa < pb, a < b);
      EXPECT_EQ(pa >= pb, a >= b);
      // The operands include 0, and native division by it is undefined.
      if (b != 0) {
        EXPECT_EQ(Hex(ToNative(pa / pb)), Hex(a / b));
        EXPECT_EQ(Hex(ToNative(pa % pb)), Hex(a % b));
      }
    }
  }
}

TEST(PortableUint128, ConversionsFromAndToIntegers) {
  EXPECT_EQ(Hex(ToNative(PortableUint128(-1))), Hex(~Native{0}));  // sign-extended
  EXPECT_EQ(Hex(ToNative(PortableUint128(-5LL))), Hex(static_cast<Native>(-5LL)));
  EXPECT_EQ(Hex(ToNative(PortableUint128(7u))), Hex(7));
  const PortableUint128 v = PortableUint128(0x123456789ABCDEF0ULL) << 64 | 0xFEDCBA9876543210ULL;
  // Narrowing keeps the low bits; the signed case below has its top bit set and so comes out
  // negative.
  EXPECT_EQ(static_cast<std::uint32_t>(v), 0x76543210u);
  EXPECT_EQ(static_cast<std::int64_t>(v), static_cast<std::int64_t>(0xFEDCBA9876543210ULL));
  // Bit 100 lies in the upper half, so a test of the low 64 bits alone would give false.
  EXPECT_TRUE(static_cast<bool>(PortableUint128(1) << 100));
  EXPECT_FALSE(static_cast<bool>(PortableUint128(0)));
}

// The constant tables of the text forms are built at compile time.
static_assert((PortableUint128(1) << 127) / 5 * 5 + (PortableUint128(1) << 127) % 5 ==
              (PortableUint128(1) << 127));

}  // namespace
