// The rounding test through its helpers: a bracket settles with the fewest words that decide it,
// and one that 8 words leave open is rounded as it stands and counted, so that the oracle tests'
// assertions on the count can fail.
#include <gtest/gtest.h>

#include "numbers/internal/settle.h"

namespace {

using numbers::internal::Approx;
using numbers::internal::ForcedRoundings;
using numbers::internal::FromInteger;
using numbers::internal::Scale;
using numbers::internal::SettledReal;
using numbers::internal::Unit;
using numbers::internal::WideReal;
using numbers::internal::Words;

// 3/2 + 2^-41: the neighbours of 3/2 lie 2^-39 apart, so this lies a quarter unit above 3/2,
// a quarter unit below the midpoint 3/2 + 2^-40.
template <int N>
Approx<N> QuarterUnitAbove(double err) {
  return Approx<N>{
      numbers::internal::Add(Scale(FromInteger<N>(3), -1), Scale(FromInteger<N>(1), -41)), err};
}

TEST(SettledReal, TakesMoreWordsOnlyWhereTheBracketIsOpen) {
  int evaluations = 0;
  const std::uint64_t before = ForcedRoundings();
  // A bound of 4u settles with one word already.
  const WideReal tight = SettledReal([&]<int N>(Words<N>) {
    ++evaluations;
    return QuarterUnitAbove<N>(4 * Unit<N>());
  });
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(tight.significand, std::uint64_t{3} << 38);
  EXPECT_EQ(ForcedRoundings(), before);
  // A bound wider than the quarter unit never settles: all four evaluations, then the count.
  evaluations = 0;
  const WideReal open = SettledReal([&]<int N>(Words<N>) {
    ++evaluations;
    return QuarterUnitAbove<N>(0x1p-40);
  });
  EXPECT_EQ(evaluations, 4);
  EXPECT_EQ(open.significand, std::uint64_t{3} << 38);  // a.v rounded as it stands
  EXPECT_EQ(ForcedRoundings(), before + 1);
}

}  // namespace
