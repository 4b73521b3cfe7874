/*
 * Checks that a grid's content rectangle takes the height its rows need at the width it has. The
 * fixture builds a canvas, a stretched content rectangle and its cells. The test then changes the
 * screen size or the active children and runs a frame before it reads the height again.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/GridContentFitter.h"
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using testsupport::LayoutTest;
using testsupport::RectOf;

class GridContentFitterTest : public LayoutTest {
 protected:
  // A canvas-wide grid anchored to the top, with `children` cells of 100 x 50.
  GameObject& MakeContent(int children) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& content = MakeRect("content", &canvas);
    RectTransform& rect = RectOf(content);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Between anchors at 0 and 1, a width delta of 0 follows the canvas width. The starting height
    // of 10 holds no row.
    rect.SetSizeDelta({0.0f, 10.0f});
    for (int i = 0; i < children; ++i) MakeRect("cell " + std::to_string(i), &content);
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100.0f, 50.0f};
    grid.spacing = {0.0f, 10.0f};
    grid.padding = {0, 0, 5, 15};
    content.AddComponent<GridContentFitter>();
    return content;
  }
};

TEST_F(GridContentFitterTest, TheContentTakesTheHeightOfItsRowsAtTheCurrentWidthFromTheFirstFrame) {
  GameObject& content = MakeContent(23);
  Frame();
  // 1000 wide: 10 columns, 3 rows.
  EXPECT_FLOAT_EQ(RectOf(content).rect().height, 5.0f + 3 * 50.0f + 2 * 10.0f + 15.0f);
  // Cell 22 is in row 22 / 10 = 2, so its centre lies below two strides of 50 + 10 and half a
  // cell.
  const Vector2 lastCell = RectOf(content.GetChild(22)).anchoredPosition();
  EXPECT_FLOAT_EQ(lastCell.y, -(5.0f + 2 * 60.0f + 25.0f)) << "the grid laid out at the fitted height";

  Screen::Get().SetSize(350, 800);  // 3 columns, 8 rows
  Frame();
  EXPECT_FLOAT_EQ(RectOf(content).rect().height, 5.0f + 8 * 50.0f + 7 * 10.0f + 15.0f);

  // Cells 20 to 22 stay active and fill one row of three, so no spacing is added.
  for (int i = 0; i < 20; ++i) content.GetChild(static_cast<std::size_t>(i)).SetActive(false);
  Frame();
  EXPECT_FLOAT_EQ(RectOf(content).rect().height, 5.0f + 50.0f + 15.0f) << "only active children count";
}

}  // namespace
}  // namespace engine
