/*
 * Checks how SplitPanelViewPresenter divides a parent between two panels by writing their anchors
 * and, with margins on, panel 1's offsets. The fixture builds a 1000 x 500 canvas holding a split
 * object with two panels and hands these to the presenter. One test calls the two Adjust methods
 * directly with a percentage; the others resize the screen and step a frame, so the presenter
 * picks rows or columns and the percentage from the screen's ratio.
 */
#include "LayoutComponentTest.h"

#include "layout/SplitPanelViewPresenter.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeFill;
using layouttest::MakeOverlayCanvas;
using layouttest::RectOf;
using engine::Vector2;

// Sizes from anchors of 0.7f are off by float rounding only.
constexpr float kUnits = 1e-3f;

class SplitPanelTest : public LayoutComponentTest {
 protected:
  SplitPanelTest() {
    SetScreen(1000, 500);
    engine::GameObject& canvas = MakeOverlayCanvas("Canvas");
    engine::GameObject& split = MakeFill("Split", canvas);
    first = &RectOf(MakeFill("Panel 1", split));
    second = &RectOf(MakeFill("Panel 2", split));
    // Offsets that show whether they were written.
    first->SetOffsetMin({1, 2});
    first->SetOffsetMax({-3, -4});
    second->SetOffsetMin({5, 6});
    second->SetOffsetMax({-7, -8});
    presenter = &split.AddComponent<SplitPanelViewPresenter>();
    presenter->panel1 = *first;
    presenter->panel2 = *second;
    // Three different values, so that an anchor shows which one the presenter picked: 0.6 at ratio
    // 2.0, 0.5 on a square screen, 0.3 in portrait.
    presenter->panel1PercentPortrait = 0.3f;
    presenter->panel1PercentLandscapeTablet = 0.5f;
    presenter->panel1PercentLandscapeMobile = 0.6f;
  }

  engine::RectTransform* first = nullptr;
  engine::RectTransform* second = nullptr;
  SplitPanelViewPresenter* presenter = nullptr;
};

TEST_F(SplitPanelTest, AnchorsAndMarginsOfRowsAndColumns) {
  struct Case {
    const char* name;
    bool rows;
    bool margins;
    Vector2 offsetMin;
    Vector2 offsetMax;
  };
  // offsetMin holds the left and bottom insets, offsetMax the right and top ones negated. Rows
  // thus leave 50 at each side, 60 below and none above; columns leave 80 at each side, 60 below
  // and 50 above.
  const Case cases[] = {
      {"rows with margins", true, true, {50, 60}, {-50, 0}},
      {"rows without margins", true, false, {1, 2}, {-3, -4}},
      {"columns with margins", false, true, {80, 60}, {-80, -50}},
      {"columns without margins", false, false, {1, 2}, {-3, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with margins overwrites these, so they go back to the marker values before each case.
    first->SetOffsetMin({1, 2});
    first->SetOffsetMax({-3, -4});
    presenter->adjustMargins = c.margins;
    if (c.rows) {
      presenter->AdjustInRows(0.3f);
      EXPECT_EQ(first->anchorMin(), Vector2(0.0f, 1.0f - 0.3f));
      EXPECT_EQ(first->anchorMax(), Vector2(1.0f, 1.0f));
      EXPECT_EQ(second->anchorMin(), Vector2(0.0f, 0.0f));
      EXPECT_EQ(second->anchorMax(), Vector2(1.0f, 1.0f - 0.3f));
    } else {
      presenter->AdjustInColumns(0.3f);
      EXPECT_EQ(first->anchorMin(), Vector2(0.0f, 0.0f));
      EXPECT_EQ(first->anchorMax(), Vector2(0.3f, 1.0f));
      EXPECT_EQ(second->anchorMin(), Vector2(0.3f, 0.0f));
      EXPECT_EQ(second->anchorMax(), Vector2(1.0f, 1.0f));
    }
    EXPECT_EQ(first->offsetMin(), c.offsetMin);
    EXPECT_EQ(first->offsetMax(), c.offsetMax);
    EXPECT_EQ(second->offsetMin(), Vector2(5, 6)) << "panel 2's offsets are never set";
    EXPECT_EQ(second->offsetMax(), Vector2(-7, -8));
  }
}

TEST_F(SplitPanelTest, RowsWithMarginsPlacePanelOneOverTheTopThirtyPercent) {
  SetScreen(500, 1000);
  presenter->adjustMargins = true;
  Frame();
  // The canvas is the screen, 500 x 1000 units, centred on its pivot.
  const engine::Rect top = first->rect();
  // Panel 1 spans 30% of 1000, so 300 units high; the margins take 50 from each side and 60 from
  // the bottom, leaving 400 x 240.
  EXPECT_NEAR(top.width, 500.0f - 100.0f, kUnits);
  EXPECT_NEAR(top.height, 300.0f - 60.0f, kUnits);
  const engine::Rect bottom = second->rect();
  // Panel 2 keeps the fixture's offsets even with margins on: 500 - 12 = 488 wide and 700 - 14 =
  // 686 high.
  EXPECT_NEAR(bottom.width, 500.0f - 5.0f - 7.0f, kUnits);
  EXPECT_NEAR(bottom.height, 700.0f - 6.0f - 8.0f, kUnits);
}

TEST_F(SplitPanelTest, LaysOutAgainOnlyWhenTheRoundedRatioMoves) {
  Frame();
  EXPECT_EQ(first->anchorMax(), Vector2(0.6f, 1.0f)) << "2.0: landscape phone, columns";

  // Anchors moved by hand show whether a layout ran.
  first->SetAnchorMax({0.9f, 0.9f});
  presenter->UpdateLayout();
  EXPECT_EQ(first->anchorMax(), Vector2(0.9f, 0.9f)) << "same ratio";
  // 1001 / 500 is 2.002, which must count as the 2.0 already laid out.
  SetScreen(1001, 500);
  Frame();
  EXPECT_EQ(first->anchorMax(), Vector2(0.9f, 0.9f)) << "a size change that rounds to the same ratio";

  SetScreen(1000, 1000);
  Frame();
  EXPECT_EQ(first->anchorMax(), Vector2(0.5f, 1.0f)) << "square: landscape tablet, columns, on the size notice";
  SetScreen(900, 1600);
  Frame();
  EXPECT_EQ(first->anchorMin(), Vector2(0.0f, 1.0f - 0.3f)) << "portrait: rows";
}

TEST_F(SplitPanelTest, AScreenWithoutAreaKeepsTheLayout) {
  Frame();
  // Without width there is no usable ratio; 0 / 500 taken as one would read as portrait and switch
  // to rows.
  SetScreen(0, 500);
  Frame();
  EXPECT_EQ(first->anchorMax(), Vector2(0.6f, 1.0f));
  SetScreen(500, 1000);
  Frame();
  EXPECT_EQ(first->anchorMax(), Vector2(1.0f, 1.0f));
}

}  // namespace
}  // namespace quorvex
