/*
 * Checks where a grid puts its children and what size it gives them. The tests of placement build
 * a grid with the fixture, set its fields, run a frame and then read the children, because the
 * placing happens at the layout step. Positions are compared as insets from the parent's
 * upper-left corner, so expected values grow downwards although the y axis points up. Other tests
 * cover inactive children, a grid inside a grid and the lower bound of the constraint count.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

struct GridCase {
  std::string name;
  Vector2 gridSize;
  GridLayoutGroup::Constraint constraint;
  int constraintCount;
  Vector2 cellSize;
  Vector2 spacing;
  RectOffset padding;
  TextAnchor alignment;
  // Each child's left and top inset from the grid's upper-left corner.
  std::vector<Vector2> expectedInsets;
};

class GridLayoutGroupTest : public LayoutTest {
 protected:
  GridLayoutGroup& MakeGrid(Vector2 size, int children) {
    GameObject& object = MakeRect("grid");
    RectOf(object).SetSizeDelta(size);
    for (int i = 0; i < children; ++i) MakeRect("cell " + std::to_string(i), &object);
    return object.AddComponent<GridLayoutGroup>();
  }

  // A child's left and top edges measured inwards from its parent's upper-left corner.
  static Vector2 InsetInParent(RectTransform& child) {
    const Rect parent = child.parentRect();
    const Rect own = child.rect();
    // The local position is the child's pivot in the parent's space and rect() is relative to that
    // pivot, so their sum gives the child's edges there. A child top at 120 under a parent top at
    // 150 has an inset of 30.
    const Vector2 pivot = child.localPosition().XY();
    return {pivot.x + own.xMin() - parent.xMin(), parent.yMax() - (pivot.y + own.yMax())};
  }
};

TEST_F(GridLayoutGroupTest, PlacesChildrenRowByRow) {
  using Constraint = GridLayoutGroup::Constraint;
  // In the first case column 2 starts at 20 + 2 * (100 + 10) = 240 and row 1 at 30 + 50 + 5 = 85.
  // Five children in two fixed rows need three columns. The flexible case has 340 - 20 = 320 to
  // fill, exactly three cells and two gaps. The last case centres two columns, not four: (400 -
  // 200) / 2 = 100.
  const std::vector<GridCase> cases = {
      {"fixed columns with spacing and padding", {400, 300}, Constraint::FixedColumnCount, 3, {100, 50}, {10, 5},
       {20, 7, 30, 9}, TextAnchor::UpperLeft, {{20, 30}, {130, 30}, {240, 30}, {20, 85}, {130, 85}}},
      {"fixed rows give the column count", {400, 300}, Constraint::FixedRowCount, 2, {50, 50}, {0, 0},
       {}, TextAnchor::UpperLeft, {{0, 0}, {50, 0}, {100, 0}, {0, 50}, {50, 50}}},
      {"flexible fits the width inside the padding", {340, 300}, Constraint::Flexible, 1, {100, 40}, {10, 0},
       {10, 10, 0, 0}, TextAnchor::UpperLeft, {{10, 0}, {120, 0}, {230, 0}, {10, 40}}},
      {"centred block", {400, 300}, Constraint::FixedColumnCount, 2, {100, 100}, {0, 0}, {},
       TextAnchor::MiddleCenter, {{100, 50}, {200, 50}, {100, 150}}},
      {"centring counts only the columns in use", {400, 300}, Constraint::FixedColumnCount, 4, {100, 100},
       {0, 0}, {}, TextAnchor::MiddleCenter, {{100, 100}, {200, 100}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of expected insets also decides how many children are made.
    GridLayoutGroup& grid = MakeGrid(c.gridSize, static_cast<int>(c.expectedInsets.size()));
    grid.constraint = c.constraint;
    grid.SetConstraintCount(c.constraintCount);
    grid.cellSize = c.cellSize;
    grid.spacing = c.spacing;
    grid.padding = c.padding;
    grid.childAlignment = c.alignment;
    Frame();
    for (std::size_t i = 0; i < c.expectedInsets.size(); ++i) {
      RectTransform& child = RectOf(grid.gameObject().GetChild(i));
      ExpectNear(InsetInParent(child), c.expectedInsets[i], "child " + std::to_string(i));
      ExpectNear(child.rect().size(), c.cellSize, "child size " + std::to_string(i));
      // The grid pins its children's anchors to the parent's upper-left corner, so a later resize
      // of the parent does not stretch them.
      ExpectNear(child.anchorMin(), {0, 1});
      ExpectNear(child.anchorMax(), {0, 1});
    }
    GameObject::Destroy(grid.gameObject());
    Frame();
  }
}

TEST_F(GridLayoutGroupTest, RunsAtTheLayoutStepAndSkipsInactiveChildren) {
  GridLayoutGroup& grid = MakeGrid({400, 300}, 3);
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.SetConstraintCount(1);
  grid.cellSize = {80, 20};
  RectTransform& second = RectOf(grid.gameObject().GetChild(1));
  RectTransform& third = RectOf(grid.gameObject().GetChild(2));
  // The grid's fields are set but no frame has run, so the child still has its default size.
  ExpectNear(third.rect().size(), RectTransform::kDefaultSize, "before the layout step");

  // With one column each active child takes a row of 20, so without the second child the third
  // moves up from 40 to 20.
  second.gameObject().SetActive(false);
  Frame();
  ExpectNear(InsetInParent(third), {0, 20}, "takes the inactive child's row");
  ExpectNear(second.rect().size(), RectTransform::kDefaultSize, "inactive child left alone");

  second.gameObject().SetActive(true);
  Frame();
  ExpectNear(InsetInParent(second), {0, 20});
  ExpectNear(InsetInParent(third), {0, 40});
}

TEST_F(GridLayoutGroupTest, NestedGridUsesTheCellItWasGivenInTheSameFrame) {
  GridLayoutGroup& outer = MakeGrid({400, 300}, 0);
  outer.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  outer.SetConstraintCount(1);
  outer.cellSize = {200, 100};
  GameObject& innerObject = MakeRect("inner", &outer.gameObject());
  for (int i = 0; i < 5; ++i) MakeRect("item", &innerObject);
  // The inner grid gets its width from the outer one, so the outer grid has to be laid out first
  // within the frame. Item 3 then starts at 3 * 50 = 150 and item 4 wraps to the second row.
  auto& inner = innerObject.AddComponent<GridLayoutGroup>();
  inner.cellSize = {50, 50};

  Frame();
  // 200 wide holds four cells of 50; at the default 100 it would hold two.
  EXPECT_EQ(inner.CountCells(5).columns, 4);
  ExpectNear(InsetInParent(RectOf(innerObject.GetChild(3))), {150, 0});
  ExpectNear(InsetInParent(RectOf(innerObject.GetChild(4))), {0, 50});
}

TEST_F(GridLayoutGroupTest, ConstraintCountIsAtLeastOne) {
  GridLayoutGroup& grid = MakeGrid({400, 300}, 0);
  // The setter raises zero and negative counts to 1 instead of refusing them.
  grid.SetConstraintCount(0);
  EXPECT_EQ(grid.constraintCount(), 1);
  grid.SetConstraintCount(-4);
  EXPECT_EQ(grid.constraintCount(), 1);
  grid.SetConstraintCount(6);
  EXPECT_EQ(grid.constraintCount(), 6);
}

}  // namespace
}  // namespace engine
