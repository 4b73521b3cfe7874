/*
 * Checks how the ratio of screen width to height selects the canvas match value, the grid's column
 * count and the way two panels share their space. Two ratios are at work: one rounded to two
 * decimals, which the match value and the split follow, and an unrounded single-precision one,
 * which the columns follow. Near a border the two can name different classes for the same screen,
 * and the tables hold such screens on purpose. The component tests set a screen, run a frame and
 * read back what was written.
 */
#include "LayoutComponentTest.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "layout/AdjustGridLayoutCellSize.h"
#include "layout/CanvasScaler_Controller.h"
#include "layout/ScreenAspect.h"
#include "layout/SplitPanelViewPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeFill;
using layouttest::MakeOverlayCanvas;
using layouttest::MakeRect;
using layouttest::RectOf;

// Distinct settings, so that each expectation names the one that was chosen.
constexpr float kMatchPortrait = 0.1f;
constexpr float kMatchLandscapeTablet = 0.2f;
constexpr float kMatchLandscapeMobile = 0.3f;
// Columns have a setting for each of four classes, while match and share have a single one for
// portrait, because the rounded ratio does not tell portrait mobiles from tablets.
constexpr int kColumnsPortraitMobile = 1;
constexpr int kColumnsPortraitTablet = 2;
constexpr int kColumnsLandscapeTablet = 3;
constexpr int kColumnsLandscapeMobile = 4;
constexpr float kSharePortrait = 0.31f;
constexpr float kShareLandscapeTablet = 0.43f;
constexpr float kShareLandscapeMobile = 0.52f;

// Rows divides the height between the two panels, Columns the width.
enum class Split { Rows, Columns };

// One screen and the results expected from it. Match, split and share belong to the rounded ratio
// and columns to the unrounded one, so 1990 x 2000 has landscape values but the portrait tablet's
// two columns. The split is the one without inverse.
struct ScreenRow {
  int width;
  int height;
  double rounded;
  float match;
  int columns;
  Split split;
  float share;
};

// The screens of the layout table, row by row.
const std::vector<ScreenRow> kScreenTable = {
    {1080, 1920, 0.56, kMatchPortrait, kColumnsPortraitMobile, Split::Rows, kSharePortrait},
    {800, 1280, 0.63, kMatchPortrait, kColumnsPortraitTablet, Split::Rows, kSharePortrait},
    {600, 1000, 0.6, kMatchPortrait, kColumnsPortraitTablet, Split::Rows, kSharePortrait},
    {1990, 2000, 1.0, kMatchLandscapeTablet, kColumnsPortraitTablet, Split::Columns, kShareLandscapeTablet},
    {1000, 1000, 1.0, kMatchLandscapeTablet, kColumnsLandscapeTablet, Split::Columns, kShareLandscapeTablet},
    {2048, 1536, 1.33, kMatchLandscapeTablet, kColumnsLandscapeTablet, Split::Columns, kShareLandscapeTablet},
    {1400, 1000, 1.4, kMatchLandscapeMobile, kColumnsLandscapeTablet, Split::Columns, kShareLandscapeMobile},
    {1920, 1080, 1.78, kMatchLandscapeMobile, kColumnsLandscapeMobile, Split::Columns, kShareLandscapeMobile},
};

std::string Describe(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// The three aspect-class components on fresh objects, configured with the settings above.
class AspectClassTest : public LayoutComponentTest {
 protected:
  // The parts that the checks read back. The pointers refer to components of the objects made by
  // Build and do not own them.
  struct Scene {
    engine::CanvasScaler* scaler;
    engine::GridLayoutGroup* grid;
    engine::RectTransform* panel1;
    engine::RectTransform* panel2;
  };

  // Builds one canvas with a split of two panels and a grid inside the second. It runs no frame,
  // so the components have not yet reacted to the screen when it returns.
  Scene Build(bool inverse) {
    engine::GameObject& canvas = MakeOverlayCanvas("Canvas");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    auto& controller = canvas.AddComponent<CanvasScaler_Controller>();
    controller.aspectRatioPortrait = kMatchPortrait;
    controller.aspectRatioLandscapeTablet = kMatchLandscapeTablet;
    controller.aspectRationLandscapeMobile = kMatchLandscapeMobile;

    engine::GameObject& split = MakeFill("Split", canvas);
    engine::GameObject& first = MakeFill("Panel 1", split);
    engine::GameObject& second = MakeFill("Panel 2", split);
    auto& presenter = split.AddComponent<SplitPanelViewPresenter>();
    presenter.panel1 = RectOf(first);
    presenter.panel2 = RectOf(second);
    presenter.inverse = inverse;
    presenter.panel1PercentPortrait = kSharePortrait;
    presenter.panel1PercentLandscapeTablet = kShareLandscapeTablet;
    presenter.panel1PercentLandscapeMobile = kShareLandscapeMobile;

    engine::GameObject& gridObject = MakeFill("Grid", second);
    auto& grid = gridObject.AddComponent<engine::GridLayoutGroup>();
    // Under this constraint constraintCount is the number of columns, which is what the table test
    // compares.
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    auto& sizer = gridObject.AddComponent<AdjustGridLayoutCellSize>();
    sizer.grid = grid;
    sizer.baseTransform = RectOf(gridObject);
    sizer.columnsPortraitMobile = kColumnsPortraitMobile;
    sizer.columnsPortraitTablet = kColumnsPortraitTablet;
    sizer.columnsLandscapeTablet = kColumnsLandscapeTablet;
    sizer.columnsLandscapeMobile = kColumnsLandscapeMobile;
    return {&scaler, &grid, &RectOf(first), &RectOf(second)};
  }

  // The panels have to meet at one border with no gap or overlap. For a share of 0.31 in rows,
  // panel 1 spans 0.69 to 1 of the height and panel 2 spans 0 to 0.69; in columns, panel 1 spans 0
  // to 0.31 of the width and panel 2 the rest.
  static void ExpectSplit(const Scene& scene, Split split, float share) {
    if (split == Split::Rows) {
      EXPECT_EQ(scene.panel1->anchorMin(), engine::Vector2(0.0f, 1.0f - share)) << "rows";
      EXPECT_EQ(scene.panel1->anchorMax(), engine::Vector2(1.0f, 1.0f)) << "rows";
      EXPECT_EQ(scene.panel2->anchorMin(), engine::Vector2(0.0f, 0.0f)) << "rows";
      EXPECT_EQ(scene.panel2->anchorMax(), engine::Vector2(1.0f, 1.0f - share)) << "rows";
    } else {
      EXPECT_EQ(scene.panel1->anchorMin(), engine::Vector2(0.0f, 0.0f)) << "columns";
      EXPECT_EQ(scene.panel1->anchorMax(), engine::Vector2(share, 1.0f)) << "columns";
      EXPECT_EQ(scene.panel2->anchorMin(), engine::Vector2(share, 0.0f)) << "columns";
      EXPECT_EQ(scene.panel2->anchorMax(), engine::Vector2(1.0f, 1.0f)) << "columns";
    }
  }
};

TEST_F(AspectClassTest, ScreenTableRowByRow) {
  for (const ScreenRow& row : kScreenTable) {
    for (const bool inverse : {false, true}) {
      SCOPED_TRACE(Describe(row.width, row.height) + (inverse ? ", inverse" : ""));
      // The screen is set before the scene is built, so the new components meet it on their first
      // frame and not as a later change.
      SetScreen(row.width, row.height);
      // The doubles are compared exactly, so the result has to be the very value of the literal.
      // 56.0 / 100.0 gives that for 0.56, whereas a product with 0.01 could miss it by a bit.
      EXPECT_EQ(RoundedAspectRatio(row.width, row.height), row.rounded);
      const Scene scene = Build(inverse);
      Frame();
      EXPECT_EQ(scene.scaler->matchWidthOrHeight, row.match);
      EXPECT_EQ(scene.grid->constraintCount(), row.columns);
      // Inverse only exchanges rows and columns; the share stays with panel 1, and match and
      // column count do not change.
      const Split expected = inverse ? (row.split == Split::Rows ? Split::Columns : Split::Rows) : row.split;
      ExpectSplit(scene, expected, row.share);
    }
  }
}

TEST(RoundedAspectRatio, HalvesRoundUpInDoublePrecision) {
  struct Case {
    int width;
    int height;
    double expected;
  };
  // The row 5 x 8 tells rounding half up from rounding half to even: 62.5 has to become 63, not
  // 62. The pairs 1990 and 1989 over 2000, and 1395 over 1000 and 13949 over 10000, lie on either
  // side of a half.
  const std::vector<Case> cases = {
      {9, 16, 0.56},        // 0.5625
      {5, 8, 0.63},         // 0.625: the half goes up
      {16, 9, 1.78},        // 1.777...
      {1990, 2000, 1.0},    // 0.995: 99.5 after the product in double precision
      {1989, 2000, 0.99},   // 0.9945
      {1395, 1000, 1.4},    // 1.395
      {13949, 10000, 1.39}, // 1.3949
      {7, 5, 1.4},
      {1, 1, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundedAspectRatio(c.width, c.height), c.expected) << Describe(c.width, c.height);
  }
}

TEST(AspectClasses, BordersOfTheRoundedAndTheSingleRatio) {
  // One screen with its class by each ratio, so a row shows directly where the two disagree.
  struct Case {
    int width;
    int height;
    RoundedAspectClass rounded;
    AspectClass single;
  };
  using R = RoundedAspectClass;
  using A = AspectClass;
  // The rows stand close to the borders 0.6, 1.0 and 1.4. Rounding moves the upper two down for
  // the first ratio: 0.995 already counts as 1.0 and 1.395 as 1.4, while 1394 x 1000 rounds to
  // 1.39 and stays a tablet. The 0.6 border exists only for the single ratio; the rounded one
  // gives portrait on both sides of it.
  const std::vector<Case> cases = {
      {599, 1000, R::Portrait, A::PortraitMobile},
      {600, 1000, R::Portrait, A::PortraitTablet},  // 0.6f is not below 0.6f
      {3, 5, R::Portrait, A::PortraitTablet},
      {1989, 2000, R::Portrait, A::PortraitTablet},
      {1995, 2000, R::LandscapeTablet, A::PortraitTablet},  // rounds to 1.0, still below 1.0 unrounded
      {1000, 1000, R::LandscapeTablet, A::LandscapeTablet},
      {1394, 1000, R::LandscapeTablet, A::LandscapeTablet},
      {1395, 1000, R::LandscapeMobile, A::LandscapeTablet},  // rounds to 1.4
      {7, 5, R::LandscapeMobile, A::LandscapeTablet},        // 1.39999998f widened is below 1.4
      {1401, 1000, R::LandscapeMobile, A::LandscapeMobile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.width, c.height));
    EXPECT_EQ(ClassifyRoundedAspectRatio(RoundedAspectRatio(c.width, c.height)), c.rounded);
    EXPECT_EQ(ClassifyAspectRatio(SingleAspectRatio(c.width, c.height)), c.single);
  }
}

// A canvas with only the scaler and its controller, for watching when the controller writes.
class CanvasScalerControllerTest : public LayoutComponentTest {
 protected:
  // No frame runs here, so each test can choose the screen that the controller sees first.
  CanvasScalerControllerTest() {
    engine::GameObject& canvas = MakeOverlayCanvas("Canvas");
    scaler = &canvas.AddComponent<engine::CanvasScaler>();
    auto& controller = canvas.AddComponent<CanvasScaler_Controller>();
    controller.aspectRatioPortrait = kMatchPortrait;
    controller.aspectRatioLandscapeTablet = kMatchLandscapeTablet;
    controller.aspectRationLandscapeMobile = kMatchLandscapeMobile;
  }
  engine::CanvasScaler* scaler = nullptr;
};

TEST_F(CanvasScalerControllerTest, WritesOnTheFirstFrameThenOnlyWhenTheRoundedRatioMoves) {
  SetScreen(1080, 1920);
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, kMatchPortrait);

  // A value written by someone else shows whether the controller writes again.
  scaler->matchWidthOrHeight = 0.9f;
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.9f) << "same screen: nothing written";
  // 1081 / 1920 is about 0.563 and 1080 / 1920 is 0.5625; both round to 0.56, so the controller
  // has to treat the screen as unchanged.
  SetScreen(1081, 1920);
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.9f) << "still rounds to 0.56";

  // The ratio moves from 0.56 to 1.78, which crosses into another class and has to replace the 0.9
  // left above.
  SetScreen(1920, 1080);
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, kMatchLandscapeMobile) << "the turn applies on the first frame after it";
  scaler->matchWidthOrHeight = 0.9f;
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.9f) << "and only once";
}

TEST_F(CanvasScalerControllerTest, AScreenWithoutAreaChangesNothing) {
  // A height of 0 allows no ratio. Dividing anyway in floating point would give infinity, which
  // lies above the landscape borders, so the untouched 0.9 shows that the frame was skipped.
  SetScreen(1920, 0);
  scaler->matchWidthOrHeight = 0.9f;
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.9f);
  // The skipped frame must not count as the first write: once the screen has an area, the
  // controller has to write the value for a ratio of 1.0.
  SetScreen(1000, 1000);
  Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, kMatchLandscapeTablet);
}

}  // namespace
}  // namespace quorvex
