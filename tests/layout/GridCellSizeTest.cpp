/*
 * Checks the column count and cell size that AdjustGridLayoutCellSize gives a grid for a screen
 * shape and a base rectangle. Two tests call UpdateCellSize directly on the fixture's grid, so
 * their numbers come from a base of a set size. The last one runs frames instead and lets the
 * component react to the screen's size by itself.
 */
#include "LayoutComponentTest.h"

#include "engine/ui/GridLayoutGroup.h"
#include "layout/AdjustGridLayoutCellSize.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeFill;
using layouttest::MakeOverlayCanvas;
using layouttest::MakeRect;
using layouttest::RectOf;
using Axis = AdjustGridLayoutCellSize::Axis;
using RatioMode = AdjustGridLayoutCellSize::RatioMode;

// A grid with its own cell sizer; the base rectangle is a separate object of a set size.
class GridCellSizeTest : public LayoutComponentTest {
 protected:
  GridCellSizeTest() {
    SetScreen(1000, 1000);  // landscape tablet: three cells
    engine::GameObject& baseObject = MakeRect("Base");
    base = &RectOf(baseObject);
    base->SetSizeDelta({600, 1000});
    engine::GameObject& gridObject = MakeRect("Grid");
    grid = &gridObject.AddComponent<engine::GridLayoutGroup>();
    // The sides add up to 20 across and 50 down, so taking the padding of the wrong axis changes
    // the result.
    grid->padding = {.left = 5, .right = 15, .top = 20, .bottom = 30};
    grid->spacing = {10, 10};
    grid->cellSize = {77, 88};
    sizer = &gridObject.AddComponent<AdjustGridLayoutCellSize>();
    sizer->grid = *grid;
    sizer->baseTransform = *base;
    sizer->columnsLandscapeTablet = 3;
  }

  engine::RectTransform* base = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  AdjustGridLayoutCellSize* sizer = nullptr;
};

TEST_F(GridCellSizeTest, CellsShareTheBaseHeightOrWidth) {
  struct Case {
    const char* name;
    Axis expand;
    RatioMode mode;
    float ratio;
    engine::Vector2 expected;
  };
  // The ratio multiplies whichever side is computed: 310 x 0.5 = 155 wide, or 186.67 x 1.5 = 280
  // high. In Free mode the other side keeps its 77 or 88.
  const Case cases[] = {
      // (1000 - 20 - 30 - 10 * 2) / 3 = 310
      {"height, fixed ratio", Axis::Y, RatioMode::Fixed, 0.5f, {155, 310}},
      {"height, free", Axis::Y, RatioMode::Free, 0.5f, {77, 310}},
      // (600 - 5 - 15 - 10 * 2) / 3 = 186.666...
      {"width, fixed ratio", Axis::X, RatioMode::Fixed, 1.5f, {560.0f / 3.0f, 560.0f / 3.0f * 1.5f}},
      {"width, free", Axis::X, RatioMode::Free, 1.5f, {560.0f / 3.0f, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // UpdateCellSize overwrites the cell size, so each case starts afresh; otherwise the free
    // height case would find the 155 of the case before it, not 77.
    grid->cellSize = {77, 88};
    sizer->expand = c.expand;
    sizer->ratioMode = c.mode;
    sizer->cellRatio = c.ratio;
    sizer->UpdateCellSize();
    EXPECT_EQ(grid->constraintCount(), 3);
    EXPECT_EQ(grid->cellSize, c.expected);
  }
}

TEST_F(GridCellSizeTest, OneCellHasNoSpacingAndACountBelowOneCountsAsOne) {
  sizer->expand = Axis::Y;
  for (const int count : {1, 0, -2}) {
    SCOPED_TRACE(count);
    sizer->columnsLandscapeTablet = count;
    sizer->UpdateCellSize();
    EXPECT_EQ(grid->constraintCount(), 1);
    // 1000 - 20 - 30 = 950 for the single cell; subtracting one gap as well would give 940.
    EXPECT_EQ(grid->cellSize.y, 950.0f);
  }
}

TEST_F(GridCellSizeTest, RunsAtStartAndWhenItsOwnRectangleChangesSize) {
  // The sizer sits on the grid, whose rectangle fills a canvas: the screen's
  // size reaches it through the canvas.
  engine::GameObject& canvas = MakeOverlayCanvas("Canvas");
  engine::GameObject& gridObject = MakeFill("Filled grid", canvas);
  auto& filled = gridObject.AddComponent<engine::GridLayoutGroup>();
  auto& own = gridObject.AddComponent<AdjustGridLayoutCellSize>();
  own.grid = filled;
  own.baseTransform = RectOf(gridObject);
  own.expand = Axis::X;
  own.ratioMode = RatioMode::Fixed;
  // Three different counts, so the constraint count alone tells which aspect class was chosen.
  own.columnsPortraitMobile = 2;
  own.columnsLandscapeTablet = 4;
  own.columnsLandscapeMobile = 5;
  SetScreen(1000, 1000);
  Frame();
  EXPECT_EQ(filled.constraintCount(), 4);
  // 1000 / 4 = 250, as this grid has neither padding nor spacing set.
  EXPECT_EQ(filled.cellSize, engine::Vector2(250, 250));

  SetScreen(500, 1000);
  Frame();
  // The cell size is 250 here as before, so only this count shows that the resize reached the
  // sizer.
  EXPECT_EQ(filled.constraintCount(), 2);
  EXPECT_EQ(filled.cellSize, engine::Vector2(250, 250)) << "500 wide in two cells";

  SetScreen(2000, 1000);
  Frame();
  EXPECT_EQ(filled.constraintCount(), 5);
  EXPECT_EQ(filled.cellSize, engine::Vector2(400, 400));
}

}  // namespace
}  // namespace quorvex
