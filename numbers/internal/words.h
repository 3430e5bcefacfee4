// Word primitives of the multi-word integer arithmetics of numbers/ (PortableUint128, MultiReal,
// the exact big numbers of the text forms): the rules of the carry, the borrow and the product,
// each written once. A word is 64 bits. A span of words holds one number with its MOST significant
// word first, read as an integer or as a binary fraction 0.w[0] w[1] ...; where two spans meet they
// have the same length unless a function says otherwise. Everything is constexpr, for the tables
// built at compile time, and uses integer arithmetic only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace numbers::internal {

struct Words2 {
  std::uint64_t high, low;
};

// a + b + carry; the carry (0 or 1) becomes the carry out.
constexpr std::uint64_t AddWithCarry(std::uint64_t a, std::uint64_t b, std::uint64_t& carry) {
  const std::uint64_t partial = a + b;
  const std::uint64_t sum = partial + carry;
  carry = static_cast<std::uint64_t>(partial < a) | static_cast<std::uint64_t>(sum < partial);
  return sum;
}

// a - b - borrow; the borrow (0 or 1) becomes the borrow out.
constexpr std::uint64_t SubtractWithBorrow(std::uint64_t a, std::uint64_t b,
                                           std::uint64_t& borrow) {
  const std::uint64_t partial = a - b;
  const std::uint64_t difference = partial - borrow;
  borrow = static_cast<std::uint64_t>(a < b) | static_cast<std::uint64_t>(partial < borrow);
  return difference;
}

// The full product of two words from the four products of their 32-bit halves, with no wider
// integer: the product of PortableUint128, and of MulWords on the portable path.
constexpr Words2 MulWordsByHalves(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  return Words2{p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                (middle << 32) | (p00 & 0xFFFFFFFF)};
}

// The full product of two words: the compiler's 128-bit product, unless there is none or the
// build says QX_PORTABLE_ARITHMETIC.
constexpr Words2 MulWords(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__) && !defined(QX_PORTABLE_ARITHMETIC)
  __extension__ typedef unsigned __int128 Product;
  const Product p = static_cast<Product>(a) * b;
  return Words2{static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return MulWordsByHalves(a, b);
#endif
}

// The low word of a * b + addend + carry; the carry (any word) becomes the high word, which
// cannot overflow: (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1.
constexpr std::uint64_t MulAddWord(std::uint64_t a, std::uint64_t b, std::uint64_t addend,
                                   std::uint64_t& carry) {
  const Words2 product = MulWords(a, b);
  std::uint64_t carryOfAddend = 0, carryOfCarry = 0;
  const std::uint64_t low = AddWithCarry(product.low, addend, carryOfAddend);
  const std::uint64_t sum = AddWithCarry(low, carry, carryOfCarry);
  carry = product.high + carryOfAddend + carryOfCarry;
  return sum;
}

// sum += addend; returns the carry out of the top word (0 or 1).
constexpr std::uint64_t AddWords(std::span<std::uint64_t> sum,
                                 std::span<const std::uint64_t> addend) {
  std::uint64_t carry = 0;
  for (std::size_t i = sum.size(); i-- > 0;) sum[i] = AddWithCarry(sum[i], addend[i], carry);
  return carry;
}

// difference -= subtrahend; returns the borrow out of the top word (0 or 1).
constexpr std::uint64_t SubtractWords(std::span<std::uint64_t> difference,
                                      std::span<const std::uint64_t> subtrahend) {
  std::uint64_t borrow = 0;
  for (std::size_t i = difference.size(); i-- > 0;) {
    difference[i] = SubtractWithBorrow(difference[i], subtrahend[i], borrow);
  }
  return borrow;
}

// x = 2^(64 size) - x, modulo 2^(64 size).
constexpr void NegateWords(std::span<std::uint64_t> x) {
  std::uint64_t borrow = 0;
  for (std::size_t i = x.size(); i-- > 0;) x[i] = SubtractWithBorrow(0, x[i], borrow);
}

// product = factor * m (product may be factor itself); returns the word carried out of the top.
constexpr std::uint64_t MultiplyWords(std::span<std::uint64_t> product,
                                      std::span<const std::uint64_t> factor, std::uint64_t m) {
  std::uint64_t carry = 0;
  for (std::size_t i = product.size(); i-- > 0;) product[i] = MulAddWord(factor[i], m, 0, carry);
  return carry;
}

// sum += factor * m; returns the word carried out of the top.
constexpr std::uint64_t MulAddWords(std::span<std::uint64_t> sum,
                                    std::span<const std::uint64_t> factor, std::uint64_t m) {
  std::uint64_t carry = 0;
  for (std::size_t i = sum.size(); i-- > 0;) sum[i] = MulAddWord(factor[i], m, sum[i], carry);
  return carry;
}

// -1, 0 or 1 as a is below, equal to or above b.
constexpr int CompareWords(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

constexpr bool AreAllZero(std::span<const std::uint64_t> x) {
  for (const std::uint64_t word : x) {
    if (word != 0) return false;
  }
  return true;
}

// The number of zero bits above the first one bit (64 size when x is zero).
constexpr int CountLeadingZeroBits(std::span<const std::uint64_t> x) {
  int zeros = 0;
  for (const std::uint64_t word : x) {
    if (word != 0) return zeros + std::countl_zero(word);
    zeros += 64;
  }
  return zeros;
}

// q = the fraction 0.dividend / m (0 < m < 2^32), truncated to the words of q, the words beyond
// the dividend read as zeros; returns the remainder of that truncation, below m. q may be the
// dividend itself. Two divisions of 64 by 32 bits per word, with no wider integer.
constexpr std::uint64_t DivideWordsBySmall(std::span<std::uint64_t> q,
                                           std::span<const std::uint64_t> dividend,
                                           std::uint32_t m) {
  std::uint64_t remainder = 0;
  for (std::size_t i = 0; i < q.size(); ++i) {
    const std::uint64_t word = i < dividend.size() ? dividend[i] : 0;
    const std::uint64_t high = (remainder << 32) | (word >> 32);
    remainder = high % m;
    const std::uint64_t low = (remainder << 32) | (word & 0xFFFFFFFF);
    remainder = low % m;
    q[i] = (high / m) << 32 | (low / m);
  }
  return remainder;
}

// x[index], or zero for an index outside x.
constexpr std::uint64_t WordOrZero(std::span<const std::uint64_t> x, std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(x.size()) ? x[index] : 0;
}

// out = the fraction 0.in times 2^count (count >= 0), truncated to the words of out: the bits
// shifted out at the top are lost, zeros come in below. out may be in itself.
constexpr void ShiftLeftWords(std::span<std::uint64_t> out, std::span<const std::uint64_t> in,
                              std::int64_t count) {
  const std::int64_t words = count / 64;
  const int bits = static_cast<int>(count % 64);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto from = static_cast<std::int64_t>(i) + words;
    const std::uint64_t high = WordOrZero(in, from);
    out[i] = bits == 0 ? high : (high << bits) | (WordOrZero(in, from + 1) >> (64 - bits));
  }
}

// out = the fraction 0.in times 2^-count (count >= 0), truncated to the words of out: zeros come in
// at the top. out may be in itself.
constexpr void ShiftRightWords(std::span<std::uint64_t> out, std::span<const std::uint64_t> in,
                               std::int64_t count) {
  const std::int64_t words = count / 64;
  const int bits = static_cast<int>(count % 64);
  for (std::size_t i = out.size(); i-- > 0;) {
    const auto from = static_cast<std::int64_t>(i) - words;
    const std::uint64_t low = WordOrZero(in, from);
    out[i] = bits == 0 ? low : (low >> bits) | (WordOrZero(in, from - 1) << (64 - bits));
  }
}

}  // namespace numbers::internal
