/*
 * Checks the arithmetic that ties a rectangle's anchors, pivot, anchored position and size delta
 * to its local rectangle, offsets and world corners. Tests build a parent and a child, change one
 * set of values through the setters and read the derived ones back. They run no frames, so the
 * derived values have to be right as soon as a setter returns. Two tables hold cases worked out by
 * hand, and the later tests cover moves, parent resizes, edge insets, plain parents and copies.
 */
#include "LayoutTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

// A rectangle placed by anchored position and size delta inside a parent
// rectangle centred on its origin.
struct PlacementCase {
  std::string name;
  Vector2 parentSize;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  // Lower-left corner and size, measured from the pivot: with the pivot at {0, 1}, a 100 by 50
  // rectangle starts at {0, -50}.
  Rect expectedRect;
  Vector2 expectedLocalPosition;
  // Lower-left corner measured from the lower-left anchor. The field below does the same for the
  // upper-right corner and the upper-right anchor.
  Vector2 expectedOffsetMin;
  Vector2 expectedOffsetMax;
};

class RectTransformTest : public LayoutTest {
 protected:
  // The parent has no parent of its own, so its size delta is its whole size. Its centre lies on
  // its origin, which is why a 400 by 200 parent spans -200 to 200 and -100 to 100 in the expected
  // numbers.
  RectTransform& MakeChildOf(Vector2 parentSize) {
    GameObject& parent = MakeRect("parent");
    RectOf(parent).SetSizeDelta(parentSize);
    return RectOf(MakeRect("child", &parent));
  }
};

// Size is the anchor span plus the size delta, and the local position is the pivot's point between
// the anchors plus the anchored position. For the bottom stretch the width is 400 - 40 = 360 and
// the height 0 + 30 = 30. The pivot lands at y -100 + 10 = -90. The offsets in x are 0 - 0.5 * -40
// = 20 and 0 + 0.5 * -40 = -20.
TEST_F(RectTransformTest, AnchorPivotAndSizeArithmetic) {
  const std::vector<PlacementCase> cases = {
      {"point anchors at the centre", {400, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
       {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
      {"full stretch inset by the size delta", {400, 200}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
       {-190, -95, 380, 190}, {0, 0}, {10, 5}, {-10, -5}},
      {"upper-left point anchor with upper-left pivot", {400, 200}, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50},
       {0, -50, 100, 50}, {-195, 95}, {5, -55}, {105, -5}},
      {"bottom stretch with bottom pivot", {400, 200}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30},
       {-180, 0, 360, 30}, {0, -90}, {20, 10}, {-20, 40}},
      {"lower-right anchors with pivot at a corner", {400, 200}, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 40},
       {-80, 0, 80, 40}, {190, -90}, {-90, 10}, {-10, 50}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new parent and child, so no value carries over from the case before.
    RectTransform& rect = MakeChildOf(c.parentSize);
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectNear(rect.rect(), c.expectedRect, "rect");
    ExpectNear(rect.localPosition().XY(), c.expectedLocalPosition, "local position");
    ExpectNear(rect.offsetMin(), c.expectedOffsetMin, "offsetMin");
    ExpectNear(rect.offsetMax(), c.expectedOffsetMax, "offsetMax");
  }
}

// Offsets set on a rectangle: the size delta and anchored position that follow.
struct OffsetCase {
  std::string name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 offsetMin;
  Vector2 offsetMax;
  Vector2 expectedSizeDelta;
  Vector2 expectedAnchoredPosition;
  Vector2 expectedSize;
};

// The size delta is offsetMax minus offsetMin, and the anchored position is offsetMin plus the
// pivot's share of that delta. In the first case the delta is {-50 - 50, 0 - 60} = {-100, -60} and
// the position {50 - 50, 60 - 30} = {0, 30}. The anchors span 400 by 300, which leaves a size of
// 300 by 240.
TEST_F(RectTransformTest, OffsetsDetermineSizeDeltaAndAnchoredPosition) {
  const std::vector<OffsetCase> cases = {
      {"top 30 percent with margins", {0, 0.7f}, {1, 1}, {0.5f, 0.5f}, {50, 60}, {-50, 0}, {-100, -60}, {0, 30},
       {300, 240}},
      {"left half with margins", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {80, 60}, {-80, -50}, {-160, -110}, {0, 5},
       {40, 890}},
      {"point anchor, pivot at the lower-left corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-30, -20}, {70, 30},
       {100, 50}, {-30, -20}, {100, 50}},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = MakeChildOf({400, 1000});
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetOffsetMin(c.offsetMin);
    rect.SetOffsetMax(c.offsetMax);
    ExpectNear(rect.sizeDelta(), c.expectedSizeDelta, "sizeDelta");
    ExpectNear(rect.anchoredPosition(), c.expectedAnchoredPosition, "anchoredPosition");
    ExpectNear(rect.rect().size(), c.expectedSize, "size");
    // Setting one corner keeps the other.
    ExpectNear(rect.offsetMin(), c.offsetMin, "offsetMin kept");
    ExpectNear(rect.offsetMax(), c.offsetMax, "offsetMax kept");
  }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
  RectTransform& rect = MakeChildOf({400, 200});
  rect.SetAnchorMin({1, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({1, 1});
  rect.SetAnchoredPosition({-10, -10});
  // The upper-right anchor is at {200, 100} in the parent, and -10 on each axis gives {190, 90}.
  ExpectNear(rect.localPosition().XY(), {190, 90});

  // A tween moves the local position; the anchored position follows.
  rect.SetLocalPosition({150, 40, -3});
  ExpectNear(rect.anchoredPosition(), {-50, -60});
  EXPECT_FLOAT_EQ(rect.localPosition().z, -3.0f);

  // Moving in world space goes through the local position too.
  rect.parentRectTransform()->SetLocalPosition({1000, 0, 0});
  // World {1200, 100} less the parent's {1000, 0} is local {200, 100}, exactly the anchor point,
  // so the anchored position becomes zero.
  rect.SetPosition({1200, 100, -3});
  ExpectNear(rect.anchoredPosition(), {0, 0});
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenAndKeepsTheirAnchoredPosition) {
  RectTransform& corner = MakeChildOf({400, 200});
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  corner.SetPivot({1, 1});
  corner.SetAnchoredPosition({-10, -10});
  RectTransform& parent = *corner.parentRectTransform();

  // Only the parent is touched here. Its upper-right corner moves from {200, 100} to {300, 150},
  // and the child has to keep its distance of 10 from it.
  parent.SetSizeDelta({600, 300});
  ExpectNear(corner.localPosition().XY(), {290, 140});
  ExpectNear(corner.anchoredPosition(), {-10, -10});
  ExpectNear(corner.position().XY(), {290, 140});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromParentEdge) {
  RectTransform& rect = MakeChildOf({400, 200});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0.5f, 1});
  // The anchors span 200 by 200, half the parent's width and all its height. The size delta makes
  // up the difference: 150 - 200 = -50 and 120 - 200 = -80.
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
  ExpectNear(rect.sizeDelta(), {-50, -80});
  ExpectNear(rect.rect().size(), {150, 120});

  rect.SetPivot({0.5f, 0.5f});
  rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 100);
  rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 40);
  // Left edge 30 units right of the parent's left (-200), top 20 below its top (100).
  const Rect r = rect.rect();
  const Vector2 pivot = rect.localPosition().XY();
  // The rectangle is measured from the pivot, so the pivot's local position is added to get an
  // edge in the parent's space.
  EXPECT_NEAR(pivot.x + r.xMin(), -170.0f, testsupport::kLayoutTolerance);
  EXPECT_NEAR(pivot.y + r.yMax(), 80.0f, testsupport::kLayoutTolerance);
  ExpectNear(r.size(), {100, 40});
  // The insets replaced the stretched anchors: Left put both x anchors at 0, and Top put both y
  // anchors at 1.
  ExpectNear(rect.anchorMin(), {0, 1});
  ExpectNear(rect.anchorMax(), {0, 1});
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentTransform) {
  RectTransform& rect = MakeChildOf({400, 200});
  RectTransform& parent = *rect.parentRectTransform();
  parent.SetLocalPosition({100, 50, 0});
  parent.SetLocalScale({2, 2, 1});
  rect.SetSizeDelta({10, 20});
  rect.SetAnchoredPosition({5, 0});

  // In the parent's space the child covers x 0 to 10 and y -10 to 10. Doubling and then adding
  // {100, 50} gives x 100 to 120 and y 30 to 70. The corners run clockwise from the lower left.
  const auto corners = rect.GetWorldCorners();
  ExpectNear(corners[0].XY(), {100, 30}, "lower-left");
  ExpectNear(corners[1].XY(), {100, 70}, "upper-left");
  ExpectNear(corners[2].XY(), {120, 70}, "upper-right");
  ExpectNear(corners[3].XY(), {120, 30}, "lower-right");
}

TEST_F(RectTransformTest, RootOrPlainParentCountsAsZeroSizeAtTheOrigin) {
  GameObject& plain = GameObject::Create("plain");
  plain.transform().SetLocalPosition({7, 7, 0});
  RectTransform& rect = RectOf(MakeRect("rect", &plain));
  // Stretched anchors add nothing when the parent counts as having no size, so the size delta
  // alone gives 30 by 40.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({30, 40});
  rect.SetAnchoredPosition({3, 4});
  ExpectNear(rect.rect().size(), {30, 40});
  ExpectNear(rect.localPosition().XY(), {3, 4});
  ExpectNear(rect.position().XY(), {10, 11});
}

TEST_F(RectTransformTest, InstantiateCopiesTheLayout) {
  RectTransform& rect = MakeChildOf({400, 200});
  rect.SetAnchorMin({0, 0.25f});
  rect.SetAnchorMax({1, 0.75f});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({12, -8});
  rect.SetSizeDelta({-20, 6});

  // The copy goes under the same parent because its stretched size depends on it: 400 - 20 = 380
  // wide and 100 + 6 = 106 high.
  GameObject& copy = GameObject::Instantiate(rect.gameObject(), rect.gameObject().parent());
  RectTransform& copied = RectOf(copy);
  ExpectNear(copied.anchorMin(), {0, 0.25f});
  ExpectNear(copied.anchorMax(), {1, 0.75f});
  ExpectNear(copied.pivot(), {0, 1});
  ExpectNear(copied.anchoredPosition(), {12, -8});
  ExpectNear(copied.rect(), rect.rect());
}

}  // namespace
}  // namespace engine
