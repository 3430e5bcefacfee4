/*
 * Compares a Real48 sum by bits and a quotient through long double.
 */
#include <gtest/gtest.h>

#include "numbers/real48.h"

TEST(Real48Smoke, OnePlusOne) {
  EXPECT_TRUE(RealBitsEqual(RealAdd(kRealOne, kRealOne), kRealTwo));
  EXPECT_EQ(RealToLongDouble(RealDiv(kRealOne, RealFromInteger(3))) * 3, 1.0L);
}
