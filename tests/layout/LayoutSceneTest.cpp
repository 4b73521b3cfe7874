/*
 * Builds a whole menu scene and checks in screen pixels that its scaler, split panels and card
 * grid fit together on many window shapes. The fixture registers BuildLayoutScene under a name and
 * loads it; a test then sets a screen size, runs a frame and calls ExpectFitted, which finds the
 * objects by name and measures them. A frame has to run between a load or resize and the
 * measuring, since the layout is worked out there.
 */
#include "LayoutComponentTest.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/ScreenRects.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "layout/AdjustGridLayoutCellSize.h"
#include "layout/CanvasScaler_Controller.h"
#include "layout/ScreenAspect.h"
#include "layout/SplitPanelViewPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeFill;
using layouttest::MakeOverlayCanvas;
using layouttest::RectOf;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

constexpr const char* kSceneName = "Layout";
constexpr int kCells = 6;
// Layout units are whole pixels at most a little apart after scaling.
constexpr float kPixelTolerance = 0.01f;

// A scene as a menu would set it up: a scaled overlay canvas that follows the
// aspect class, split into a picture panel and a menu panel, the menu holding
// a grid of cards whose cells fill its width.
void BuildLayoutScene(engine::Scene&, const std::shared_ptr<void>&) {
  GameObject& canvas = MakeOverlayCanvas("Canvas");
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = 0.5f;
  auto& controller = canvas.AddComponent<CanvasScaler_Controller>();
  controller.aspectRatioPortrait = 0.0f;
  controller.aspectRatioLandscapeTablet = 0.5f;
  controller.aspectRationLandscapeMobile = 1.0f;

  GameObject& split = MakeFill("Split", canvas);
  GameObject& picture = MakeFill("Picture panel", split);
  GameObject& menu = MakeFill("Menu panel", split);
  auto& presenter = split.AddComponent<SplitPanelViewPresenter>();
  presenter.panel1 = RectOf(picture);
  presenter.panel2 = RectOf(menu);
  // The picture's share is taken of the height in portrait, where the panels are stacked, and of
  // the width in landscape, where they stand side by side.
  presenter.panel1PercentPortrait = 0.55f;
  presenter.panel1PercentLandscapeTablet = 0.6f;
  presenter.panel1PercentLandscapeMobile = 0.66f;
  presenter.adjustMargins = true;

  GameObject& gridObject = MakeFill("Grid", menu);
  // Insets the grid by 24 units on each side; at 1280 x 720, the reference resolution, a unit is
  // one pixel.
  RectOf(gridObject).SetOffsetMin({24, 24});
  RectOf(gridObject).SetOffsetMax({-24, -24});
  auto& grid = gridObject.AddComponent<engine::GridLayoutGroup>();
  // The sizer sets the constraint count, and this constraint makes the grid read it as columns.
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.spacing = {16, 16};
  auto& sizer = gridObject.AddComponent<AdjustGridLayoutCellSize>();
  sizer.grid = grid;
  sizer.baseTransform = RectOf(gridObject);
  sizer.expand = AdjustGridLayoutCellSize::Axis::X;
  sizer.ratioMode = AdjustGridLayoutCellSize::RatioMode::Fixed;
  // The height follows from the width: a grid 400 units wide with two columns gets cells of (400 -
  // 16) / 2 = 192 by 115.2.
  sizer.cellRatio = 0.6f;
  sizer.columnsPortraitMobile = 3;
  sizer.columnsPortraitTablet = 3;
  sizer.columnsLandscapeTablet = 2;
  sizer.columnsLandscapeMobile = 2;
  // Six cards make two rows of three or three rows of two. The sizer fits only the width here, so
  // the ratio and the column counts decide whether the last row still lies inside the menu.
  for (int i = 0; i < kCells; ++i) layouttest::MakeRect("Card " + std::to_string(i), &gridObject);
}

Rect ScreenRect(GameObject& object) { return engine::ScreenRectOf(object); }
bool Inside(const Rect& inner, const Rect& outer) { return engine::RectInside(inner, outer, kPixelTolerance); }
bool Overlap(const Rect& a, const Rect& b) { return engine::RectsOverlap(a, b, kPixelTolerance); }
std::string Show(const Rect& r) { return engine::DescribeRect(r); }

class LayoutSceneTest : public LayoutComponentTest {
 protected:
  LayoutSceneTest() {
    SetScreen(1280, 720);
    app.runtime().scenes().Register(kSceneName, BuildLayoutScene);
    app.runtime().scenes().LoadScene(kSceneName);
  }

  // Everything laid out for the current screen stays inside it, the two
  // panels split the way the screen's shape asks without overlapping, and
  // the cards fill the menu's width without overlapping one another.
  void ExpectFitted(const std::string& what) {
    SCOPED_TRACE(what);
    const engine::Screen& size = engine::Screen::Get();
    const Rect screen{0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())};
    // These names must match the ones in BuildLayoutScene, as the results are dereferenced at
    // once.
    const Rect picture = ScreenRect(*GameObject::Find("Picture panel"));
    const Rect menu = ScreenRect(*GameObject::Find("Menu panel"));
    EXPECT_TRUE(Inside(picture, screen)) << Show(picture);
    EXPECT_TRUE(Inside(menu, screen)) << Show(menu);
    EXPECT_FALSE(Overlap(picture, menu)) << Show(picture) << " and " << Show(menu);
    // The expected arrangement comes from the same classification the layout code offers, so no
    // threshold is repeated here for nearly square screens such as 1990 x 2000.
    if (ClassifyRoundedAspectRatio(RoundedAspectRatio(size.width(), size.height())) == RoundedAspectClass::Portrait) {
      EXPECT_GE(picture.yMin(), menu.yMax() - kPixelTolerance) << "portrait: the picture above the menu";
    } else {
      EXPECT_LE(picture.xMax(), menu.xMin() + kPixelTolerance) << "landscape: the picture left of the menu";
    }

    GameObject& gridObject = *GameObject::Find("Grid");
    const Rect grid = ScreenRect(gridObject);
    std::vector<Rect> cards;
    for (std::size_t i = 0; i < gridObject.childCount(); ++i) cards.push_back(ScreenRect(gridObject.GetChild(i)));
    // Taking the largest right edge of all cards works for two columns as well as three. The start
    // value needs at least one card.
    float right = cards.front().xMax();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_TRUE(Inside(cards[i], menu)) << "card " << i << " " << Show(cards[i]) << " in " << Show(menu);
      for (std::size_t j = i + 1; j < cards.size(); ++j) EXPECT_FALSE(Overlap(cards[i], cards[j])) << i << " and " << j;
      right = std::max(right, cards[i].xMax());
    }
    EXPECT_NEAR(cards.front().xMin(), grid.xMin(), kPixelTolerance) << "the cards start at the grid's left edge";
    EXPECT_NEAR(right, grid.xMax(), kPixelTolerance) << "and fill it to its right edge";
  }
};

TEST_F(LayoutSceneTest, PanelsAndCardsFitEveryShapeTheWindowTakes) {
  Frame();
  ExpectFitted("1280 x 720 at the start");
  struct Shape {
    int width;
    int height;
  };
  // One scene goes through all the shapes in turn, so each layout starts from what the last one
  // left. The order switches between stacked and side by side panels several times, and 1280 x 720
  // comes back to show that the first layout is reached again after others.
  const Shape shapes[] = {{720, 1280}, {1024, 1024}, {2400, 1080}, {800, 1280}, {1080, 1920},
                          {1990, 2000}, {1400, 1000}, {1280, 720}, {400, 1000}};
  for (const Shape& shape : shapes) {
    SetScreen(shape.width, shape.height);
    // The resize settles within the frame in which it arrives.
    Frame();
    ExpectFitted(std::to_string(shape.width) + " x " + std::to_string(shape.height));
  }
}

// No frame has run since the fixture's load at 1280 x 720, so loading again after the size change
// lets the components start in portrait instead of being resized into it.
TEST_F(LayoutSceneTest, StartingOnAPortraitScreenFitsFromTheFirstFrame) {
  SetScreen(720, 1280);
  app.runtime().scenes().LoadScene(kSceneName);
  Frame();
  ExpectFitted("720 x 1280 from the start");
}

}  // namespace
}  // namespace quorvex
