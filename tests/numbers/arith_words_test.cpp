// The word primitives where their carries are largest: the product-and-sum of one word against
// the compiler's 128-bit type on every pairing of edge words, and the rows of a multiplication of
// spans whose every word is all ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "numbers/internal/words.h"

namespace {

using numbers::internal::MulAddWord;
using numbers::internal::MulAddWords;
using numbers::internal::MultiplyWords;
using numbers::internal::MulWordsByHalves;
// Checks single-word multiplication against the compiler's 128-bit type, then whole-span
// multiplication against word values worked out by hand. The span results rest on the single-word
// step, whose carry out of one word feeds the next more significant one.
__extension__ typedef unsigned __int128 Native;

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

std::vector<std::uint64_t> EdgeWords() {
  // 0xFFFFFFFF and 0x100000000 sit on either side of the 32-bit boundary, where a product built
  // from halves passes carries.
  std::vector<std::uint64_t> words = {
      0, 1, 2, 0xFFFFFFFF, 0x100000000, std::uint64_t{1} << 63, kOnes - 1, kOnes};
  // The fixed seed gives the same eight extra words on each run, so a failure can be repeated.
  std::mt19937_64 rng(20261226);
  for (int i = 0; i < 8; ++i) words.push_back(rng());
  return words;
}

TEST(Words, ProductAndSumOfOneWordMatchTheNativeType) {
  const std::vector<std::uint64_t> words = EdgeWords();
  for (const std::uint64_t a : words) {
    for (const std::uint64_t b : words) {
      // Widening a first matters: a * b in 64 bits would lose the high word.
      const Native product = static_cast<Native>(a) * b;
      const numbers::internal::Words2 halves = MulWordsByHalves(a, b);
      ASSERT_EQ(halves.high, static_cast<std::uint64_t>(product >> 64)) << a << " * " << b;
      ASSERT_EQ(halves.low, static_cast<std::uint64_t>(product)) << a << " * " << b;
      for (const std::uint64_t addend : {std::uint64_t{0}, std::uint64_t{1}, kOnes}) {
        for (const std::uint64_t carryIn : {std::uint64_t{0}, kOnes - 1, kOnes}) {
          // MulAddWord replaces carry with the high word, so it gets a copy and carryIn stays
          // intact for the exact sum.
          std::uint64_t carry = carryIn;
          const std::uint64_t low = MulAddWord(a, b, addend, carry);
          const Native exact = product + addend + carryIn;  // at most 2^128 - 1
          ASSERT_EQ(low, static_cast<std::uint64_t>(exact)) << a << " " << b << " " << addend;
          ASSERT_EQ(carry, static_cast<std::uint64_t>(exact >> 64))
              << a << " " << b << " " << addend;
        }
      }
    }
  }
}

// (2^192 - 1) (2^64 - 1) = 2^256 - 2^192 - 2^64 + 1, and (2^192 - 1) + that = (2^192 - 1) 2^64.
TEST(Words, RowsOfAllOnesCarryIntoTheTopWord) {
  const std::uint64_t ones[3] = {kOnes, kOnes, kOnes};
  std::uint64_t product[3];
  // Index 0 is the most significant word and the return value is the word above it. The lowest
  // step gives 2^128 - 2^65 + 1: low word 1, carry 2^64 - 2.
  EXPECT_EQ(MultiplyWords(product, ones, kOnes), kOnes - 1);
  EXPECT_EQ(product[0], kOnes);
  EXPECT_EQ(product[1], kOnes);
  EXPECT_EQ(product[2], 1u);

  std::uint64_t sum[3] = {kOnes, kOnes, kOnes};
  EXPECT_EQ(MulAddWords(sum, ones, kOnes), kOnes);
  EXPECT_EQ(sum[0], kOnes);
  EXPECT_EQ(sum[1], kOnes);
  EXPECT_EQ(sum[2], 0u);

  // In place, as the exact big numbers multiply.
  std::uint64_t x[3] = {0x0123456789ABCDEF, 0xFEDCBA9876543210, 0x8000000000000001};
  // Source and destination are the same span, so each word must be read before it is overwritten.
  EXPECT_EQ(MultiplyWords(x, x, 0xFEDCBA9876543210), 0x0121FA00AD77D743u);
  EXPECT_EQ(x[0], 0x1FF19927AE3DE7BDu);
  EXPECT_EQ(x[1], 0x5E5ACA23DF745A08u);
  EXPECT_EQ(x[2], 0xFEDCBA9876543210u);
}

}  // namespace
