/*
 * Checks how a canvas scaler derives a scale factor and how that factor shapes the canvas's root
 * rectangle. The first two tests call the calculation on a bare scaler without a canvas; the
 * others set up a canvas and read its root, after a frame in all but one. For an overlay canvas,
 * root size times factor equals the screen size and the root's centre is the screen's centre. A
 * world-space canvas keeps its own rectangle instead.
 */
#include "LayoutTestSupport.h"

#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

// A match of 0 follows the width and 1 follows the height; values between blend the two.
struct ScaleCase {
  std::string name;
  int screenWidth;
  int screenHeight;
  Vector2 reference;
  float match;
  float expectedFactor;
};

TEST(CanvasScalerFactor, ScaleWithScreenSizeBlendsLogarithmically) {
  // The factor is 2 to the power of (1 - match) * log2(width ratio) + match * log2(height ratio).
  // For 1600 x 600 against 800 x 600 the logarithms are 1 and 0, so halfway gives the square root
  // of 2, where a plain average would give 1.5. For 400 x 1200 they are -1 and 1 and cancel to a
  // factor of 1.
  const std::vector<ScaleCase> cases = {
      {"same aspect, width", 1600, 1200, {800, 600}, 0.0f, 2.0f},
      {"same aspect, height", 1600, 1200, {800, 600}, 1.0f, 2.0f},
      {"wide screen fitted to the width", 1600, 600, {800, 600}, 0.0f, 2.0f},
      {"wide screen fitted to the height", 1600, 600, {800, 600}, 1.0f, 1.0f},
      {"wide screen, halfway", 1600, 600, {800, 600}, 0.5f, std::sqrt(2.0f)},
      {"halves and doubles cancel", 400, 1200, {800, 600}, 0.5f, 1.0f},
      {"portrait phone against a landscape reference", 1080, 1920, {1920, 1080}, 0.25f,
       std::exp2(0.75f * std::log2(1080.0f / 1920.0f) + 0.25f * std::log2(1920.0f / 1080.0f))},
      {"match above 1 counts as 1", 1600, 600, {800, 600}, 3.0f, 1.0f},
      {"match below 0 counts as 0", 1600, 600, {800, 600}, -1.0f, 2.0f},
      {"a screen without area keeps factor 1", 0, 600, {800, 600}, 0.5f, 1.0f},
      {"a reference without area keeps factor 1", 1600, 600, {0, 600}, 0.5f, 1.0f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screenWidth, c.screenHeight), c.expectedFactor, 1e-5f);
  }
}

TEST(CanvasScalerFactor, ConstantPixelSizeIgnoresTheScreen) {
  // The mode is not set here, so this also relies on constant pixel size being the default.
  CanvasScaler scaler;
  scaler.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(1600, 600), 1.5f);
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(320, 480), 1.5f);
}

class CanvasScalerTest : public LayoutTest {};

TEST_F(CanvasScalerTest, OverlayRootIsTheScreenInCanvasUnits) {
  Screen::Get().SetSize(1600, 1200);
  GameObject& canvasObject = MakeCanvas("canvas");
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {800, 600};
  Frame();

  const Canvas& canvas = *canvasObject.GetComponent<Canvas>();
  RectTransform& root = RectOf(canvasObject);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  ExpectNear(root.rect().size(), {800, 600});
  // The position is in pixels and the size in canvas units; with a factor of 2, half the screen
  // and the scaled screen happen to be the same numbers.
  ExpectNear(root.position().XY(), {800, 600});
  EXPECT_FLOAT_EQ(root.lossyScale().x, 2.0f);

  // The screen turns: the next layout step follows it.
  Screen::Get().SetSize(600, 1600);
  // Now only the height counts: 1600 / 600 is about 2.667, and 600 pixels of width divided by that
  // are 225 units.
  scaler.matchWidthOrHeight = 1.0f;
  Frame();
  EXPECT_NEAR(canvas.scaleFactor(), 1600.0f / 600.0f, 1e-5f);
  ExpectNear(root.rect().size(), {225, 600}, "turned");

  // Without the scaler the canvas is drawn at one canvas unit per pixel.
  scaler.SetEnabled(false);
  Frame();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  ExpectNear(root.rect().size(), {600, 1600}, "unscaled");
}

TEST_F(CanvasScalerTest, ScalerAppliesWhenEnabledSoStartSeesTheSize) {
  Screen::Get().SetSize(1600, 1200);
  GameObject& canvasObject = MakeCanvas("canvas");
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  // Switched off while the settings change, so that enabling it applies the finished set.
  scaler.SetEnabled(false);
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {400, 300};
  scaler.SetEnabled(true);
  // No frame has run since enabling. The factor is 1600 / 400 = 4, and the root must already be
  // 400 x 300.
  ExpectNear(RectOf(canvasObject).rect().size(), {400, 300});
}

TEST_F(CanvasScalerTest, OverlayRootUnderAPlainObjectStillCoversTheScreen) {
  GameObject& holder = GameObject::Create("kept across scenes");
  holder.transform().SetLocalPosition({30, 40, 0});
  // The root must come out as if this parent were not there. Its total scale has to be 2, so its
  // local scale must make up for the 0.5, and the parent's offset must not shift it.
  holder.transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject& canvasObject = MakeCanvas("overlay");
  canvasObject.SetParent(&holder, false);
  canvasObject.GetComponent<Canvas>()->SetScaleFactor(2.0f);
  Frame();
  RectTransform& root = RectOf(canvasObject);
  // The test screen is 1000 x 500 pixels, so a factor of 2 leaves 500 x 250 units.
  ExpectNear(root.rect().size(), {500, 250});
  ExpectNear(root.position().XY(), {500, 250});
  EXPECT_FLOAT_EQ(root.lossyScale().x, 2.0f);
  const auto corners = root.GetWorldCorners();
  ExpectNear(corners[0].XY(), {0, 0}, "lower-left pixel corner");
  ExpectNear(corners[2].XY(), {1000, 500}, "upper-right pixel corner");
}

TEST_F(CanvasScalerTest, WorldSpaceCanvasKeepsItsRectangle) {
  GameObject& canvasObject = MakeCanvas("world", RenderMode::WorldSpace);
  RectOf(canvasObject).SetSizeDelta({40, 30});
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  // The scaler is on and set to follow the screen, so the unchanged rectangle and the factor of 1
  // show that the render mode overrules it.
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  Frame();
  ExpectNear(RectOf(canvasObject).rect().size(), {40, 30});
  EXPECT_FLOAT_EQ(canvasObject.GetComponent<Canvas>()->scaleFactor(), 1.0f);
}

}  // namespace
}  // namespace engine
