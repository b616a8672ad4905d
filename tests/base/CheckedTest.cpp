/*
 * Pins integer division, float-to-integer casts and rounding, chiefly on inputs that plain C++
 * leaves undefined.
 */
#include "base/Checked.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(CheckedTest, DivisionNeverTraps) {
  EXPECT_THROW(Divide(1, 0), std::domain_error);
  EXPECT_THROW(Remainder(1u, 0), std::domain_error);
  // The true quotient, 2147483648, is one past INT32_MAX, so it wraps back to INT32_MIN.
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(Remainder(INT64_MIN, -1), 0);
  EXPECT_EQ(Divide(-7, 2), -3);
}

TEST(CheckedTest, CastsSaturateAndRoundingsDifferOnHalves) {
  EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateTo<int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(TruncateToUInt(-3.5), 0u);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundHalfAwayToInt(-2.5), -3);
}

}  // namespace
}  // namespace kelm
