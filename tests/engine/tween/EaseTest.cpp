/*
 * Checks the easing curves in two ways: known points computed by hand, with a small tolerance, and
 * the shared rule that a curve starts at 0 and ends at 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheCurve) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36. The Back curves leave the range on purpose: InBack is
// below 0 at the middle and OutBack above 1, so results must not be clamped, only the fraction.
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.29289322f},
                      EaseCase{Ease::OutSine, 0.5f, 0.70710678f}, EaseCase{Ease::InOutSine, 0.25f, 0.14644661f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::OutQuad, 0.2f, 0.36f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                      // Outside 0..1 the fraction is clamped.
                      EaseCase{Ease::OutQuad, -1.0f, 0.0f}, EaseCase{Ease::OutBack, 2.0f, 1.0f}));

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Walks the enum by number, which needs values without gaps and InOutBack as the last one. A
  // curve added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f) << "curve " << i;
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f) << "curve " << i;
  }
}

}  // namespace
}  // namespace engine
