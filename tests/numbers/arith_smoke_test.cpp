/*
 * Checks that 1 + 1 and 6 / 3 both give exactly two.
 */
#include <gtest/gtest.h>

#include "numbers/real48.h"

TEST(Real48Smoke, OnePlusOne) {
  EXPECT_TRUE(RealBitsEqual(RealAdd(kRealOne, kRealOne), kRealTwo));
  EXPECT_TRUE(RealBitsEqual(RealDiv(RealFromInteger(6), RealFromInteger(3)), kRealTwo));
}
