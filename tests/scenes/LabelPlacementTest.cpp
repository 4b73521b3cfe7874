#include "scenes/LabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::Rect;
using engine::Vector2;

constexpr Rect kBounds{0.0f, 0.0f, 400.0f, 300.0f};
constexpr Vector2 kPill{80.0f, 20.0f};
constexpr LabelPlacementRules kRules{4.0f, {200.0f, 100.0f}, 10.0f};

Rect BoxAt(Vector2 centre, Vector2 size) { return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}; }

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.xMax(), b.xMax()) > std::max(a.xMin(), b.xMin()) && std::min(a.yMax(), b.yMax()) > std::max(a.yMin(), b.yMin());
}

bool Inside(const Rect& box, const Rect& bounds) {
  return box.xMin() >= bounds.xMin() && box.yMin() >= bounds.yMin() && box.xMax() <= bounds.xMax() &&
         box.yMax() <= bounds.yMax();
}

// What every placement keeps: boxes apart by the gap, and inside the bounds when they fit them.
void ExpectApartAndInside(const std::vector<LabelBox>& labels, const std::vector<Vector2>& centres) {
  ASSERT_EQ(centres.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Rect box = BoxAt(centres[i], labels[i].size);
    if (box.width <= kBounds.width && box.height <= kBounds.height) EXPECT_TRUE(Inside(box, kBounds)) << i;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Rect grown{box.x - kRules.gap, box.y - kRules.gap, box.width + 2 * kRules.gap, box.height + 2 * kRules.gap};
      EXPECT_FALSE(Overlap(grown, BoxAt(centres[j], labels[j].size))) << i << " and " << j;
    }
  }
}

struct PlacementCase {
  std::string what;
  std::vector<LabelBox> labels;
  // Where each label's centre ends up, when the case says.
  std::vector<std::optional<Vector2>> expected;
};

class LabelPlacementCases : public testing::TestWithParam<PlacementCase> {};

TEST_P(LabelPlacementCases, PlacesLabelsApartInsideTheBoundsNearTheirPoints) {
  const PlacementCase& c = GetParam();
  const std::vector<Vector2> centres = PlaceLabels(c.labels, kBounds, kRules);
  ExpectApartAndInside(c.labels, centres);
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    if (!c.expected[i]) continue;
    EXPECT_FLOAT_EQ(centres[i].x, c.expected[i]->x) << i;
    EXPECT_FLOAT_EQ(centres[i].y, c.expected[i]->y) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPlacementCases,
    testing::Values(
        PlacementCase{"a label with room sits on its point", {{{200, 150}, kPill}}, {Vector2{200, 150}}},
        PlacementCase{"apart enough, both sit on their points",
                      {{{100, 150}, kPill}, {{300, 150}, kPill}},
                      {Vector2{100, 150}, Vector2{300, 150}}},
        PlacementCase{"a point by the edge keeps its label inside", {{{10, 295}, kPill}}, {Vector2{40, 290}}},
        // The second label of one point goes to the nearest free place: the next step up or down clear of the gap.
        PlacementCase{"two labels of one point", {{{200, 150}, kPill}, {{200, 150}, kPill}}, {Vector2{200, 150}, std::nullopt}},
        PlacementCase{"a crowd of labels on one point",
                      std::vector<LabelBox>(8, LabelBox{{200, 150}, kPill}),
                      {Vector2{200, 150}}},
        PlacementCase{"a label bigger than the bounds is centred in them",
                      {{{50, 50}, {500.0f, 20.0f}}},
                      {Vector2{200, 50}}}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
      std::string name;
      for (char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(LabelPlacement, TheSecondLabelOfAPointMovesTheLeastWayClearOfTheFirst) {
  const std::vector<LabelBox> labels = {{{200, 150}, kPill}, {{200, 150}, kPill}};
  const std::vector<Vector2> centres = PlaceLabels(labels, kBounds, kRules);
  // Clear of the first box and the gap: 20 + 4 up or down, in steps of 10: 30.
  EXPECT_FLOAT_EQ(std::abs(centres[1].y - 150.0f) + std::abs(centres[1].x - 200.0f), 30.0f);
}

TEST(LabelPlacement, ALabelAvoidsCoveringAnotherLabelsPointWhenAFreePlaceIsNearBy) {
  // The first label's point lies just above the second's: sitting on its
  // point, the second label would cover it (but not overlap the first box).
  const std::vector<LabelBox> labels = {{{200, 200}, kPill}, {{200, 172}, {40.0f, 20.0f}}};
  const std::vector<Vector2> centres = PlaceLabels(labels, kBounds, kRules);
  const Rect second = BoxAt(centres[1], labels[1].size);
  EXPECT_FALSE(second.Contains(labels[0].point));
}

TEST(LabelPlacement, TheNearestPointOfABoxIsThePointWhenInsideElseOnItsEdge) {
  const Rect box{10, 10, 20, 10};
  EXPECT_EQ(NearestPointOf(box, {15, 12}), Vector2(15, 12));
  EXPECT_EQ(NearestPointOf(box, {0, 15}), Vector2(10, 15));
  EXPECT_EQ(NearestPointOf(box, {40, 40}), Vector2(30, 20));
}

}  // namespace
}  // namespace quorvex
