/*
 * Runs one table of floats through the three conversions to int, with expected results for ties,
 * for the ends of the int range and for values beyond it.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ToIntCase {
  float value;
  int floor;
  int ceil;
  int round;
};

class ToInt : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToInt, FloorCeilAndRoundStayDefinedAtTheEdges) {
  const ToIntCase& c = GetParam();
  EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
  EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
  EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
}

// The ties go to the even neighbour: -1.5 to -2 and 2.5 to 2. Converting a float outside the int
// range is undefined in C++, so such values must stop at the nearest limit, and NaN must give 0.
// Just below 2^31 floats lie 128 apart, which makes 2147483520 the last one that fits.
INSTANTIATE_TEST_SUITE_P(
    Values, ToInt,
    ::testing::Values(ToIntCase{-1.5f, -2, -1, -2}, ToIntCase{2.5f, 2, 3, 2},
                      ToIntCase{-2147483648.0f, INT32_MIN, INT32_MIN, INT32_MIN},
                      ToIntCase{2147483520.0f, 2147483520, 2147483520, 2147483520},  // the largest float in range
                      ToIntCase{1e10f, INT32_MAX, INT32_MAX, INT32_MAX},
                      ToIntCase{-1e10f, INT32_MIN, INT32_MIN, INT32_MIN},
                      ToIntCase{kInfinity, INT32_MAX, INT32_MAX, INT32_MAX},
                      ToIntCase{-kInfinity, INT32_MIN, INT32_MIN, INT32_MIN}, ToIntCase{kNaN, 0, 0, 0}));

}  // namespace
}  // namespace engine
