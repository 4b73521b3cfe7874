/*
 * Checks the conversion of screen pixels into points of a rectangle, for plain and scaled overlay
 * canvases and for a world canvas seen by a camera, along with the hit tests for the same
 * rectangles. Tables of screen points go through one helper that compares both the local point and
 * the inside answer. A point outside the rectangle still has a local point; an empty result means
 * that no conversion is possible. Tests that compare positions run a frame after building, so that
 * layout is current.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

// The expected local point is in canvas units from the rectangle's centre, and it is checked for
// points outside as well.
struct PointCase {
  std::string name;
  Vector2 screenPoint;
  bool inside;
  Vector2 expectedLocal;
};

void ExpectPoints(const RectTransform& rect, const std::vector<PointCase>& cases) {
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, c.screenPoint);
    // The value is read on the next line, so an empty result must stop here. This leaves the
    // helper, skipping the remaining cases, but the calling test goes on.
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, c.expectedLocal);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.screenPoint), c.inside);
  }
}

class CanvasPointTest : public LayoutTest {
 protected:
  // A 200 x 100 rectangle 100 right of and 50 above its canvas's centre.
  RectTransform& MakeTarget(GameObject& canvas) {
    RectTransform& rect = RectOf(MakeRect("target", &canvas));
    rect.SetAnchoredPosition({100, 50});
    rect.SetSizeDelta({200, 100});
    return rect;
  }

  // A world-space canvas at world (2, 1), 100 canvas units to a world unit,
  // seen by a main camera at the origin showing 10 units of height on a
  // 500-pixel-high screen (50 pixels a unit).
  GameObject& MakeWorldCanvas() {
    GameObject& cameraObject = GameObject::Create("camera");
    // The tag makes this the main camera, the one world canvases are converted through.
    cameraObject.tag = std::string(kMainCameraTag);
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    GameObject& canvas = MakeCanvas("world", RenderMode::WorldSpace);
    RectTransform& root = RectOf(canvas);
    root.SetSizeDelta({400, 200});
    root.SetLocalPosition({2, 1, 0});
    // At this scale the 400 x 200 canvas units cover 4 x 2 world units.
    root.SetLocalScale({0.01f, 0.01f, 1});
    return canvas;
  }
};

// The target's centre is at pixel (600, 300), so (650, 320) becomes (50, 20). The lower-left
// corner belongs to the rectangle and the upper-right one does not, so two rectangles that touch
// do not both claim their shared edge.
TEST_F(CanvasPointTest, OverlayCanvasWorksInScreenPixels) {
  RectTransform& target = MakeTarget(MakeCanvas("overlay"));
  Frame();
  // The canvas centre is the screen centre (500, 250); the target spans x 500..700, y 250..350.
  ExpectPoints(target, {
                           {"inside", {650, 320}, true, {50, 20}},
                           {"left of it", {450, 320}, false, {-150, 20}},
                           {"lower-left corner counts", {500, 250}, true, {-100, -50}},
                           {"upper-right corner does not", {700, 350}, false, {100, 50}},
                       });
}

// Pixel distances are divided by the factor: (1300, 650) lies (100, 50) from the target's centre,
// which is (50, 25) canvas units. The half width is 100 units, so pixel 1401 at 100.5 is just
// outside.
TEST_F(CanvasPointTest, OverlayCanvasWithScaleFactorConvertsToCanvasUnits) {
  Screen::Get().SetSize(2000, 1000);
  GameObject& canvas = MakeCanvas("overlay");
  canvas.GetComponent<Canvas>()->SetScaleFactor(2.0f);
  RectTransform& target = MakeTarget(canvas);
  Frame();
  // Centre (1000, 500) plus twice (100, 50).
  ExpectPoints(target, {
                           {"centre of the target", {1200, 600}, true, {0, 0}},
                           {"pixels halve into canvas units", {1300, 650}, true, {50, 25}},
                           {"beyond its right edge", {1401, 600}, false, {100.5f, 0}},
                       });
}

// One pixel is 1/50 world unit, or 2 canvas units, so (10, 5) pixels from the centre become (20,
// 10). The half width is 50 units, which puts 30 pixels, or 60 units, outside.
TEST_F(CanvasPointTest, WorldCanvasGoesThroughTheMainCamera) {
  GameObject& canvas = MakeWorldCanvas();
  RectTransform& target = RectOf(MakeRect("target", &canvas));
  target.SetSizeDelta({100, 100});
  Frame();
  // World (2, 1) shows at pixel (500 + 2 * 50, 250 + 1 * 50).
  ExpectPoints(target, {
                           {"the centre", {600, 300}, true, {0, 0}},
                           {"a little up and right", {610, 305}, true, {20, 10}},
                           {"beyond the right edge", {630, 300}, false, {60, 0}},
                       });
  // The same point in world units is (2 + 10 / 50, 1 + 5 / 50). Converting it back must return the
  // starting pixel.
  const std::optional<Vector3> world = RectTransformUtility::ScreenPointToWorldPointInRectangle(target, {610, 305});
  ASSERT_TRUE(world.has_value());
  ExpectNear(world->XY(), {2.2f, 1.1f});
  const std::optional<Vector2> back =
      RectTransformUtility::WorldToScreenPoint(*canvas.GetComponent<Canvas>(), *world);
  ASSERT_TRUE(back.has_value());
  ExpectNear(*back, {610, 305});
}

TEST_F(CanvasPointTest, NoAnswerWithoutCanvasCameraOrScale) {
  RectTransform& loose = RectOf(MakeRect("no canvas"));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(loose, {0, 0}).has_value());
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(loose, {0, 0}));

  GameObject& world = MakeCanvas("world without camera", RenderMode::WorldSpace);
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(world), {500, 250}).has_value());

  RectTransform& shrunk = MakeTarget(MakeCanvas("overlay"));
  // A scale of zero cannot be inverted. The point tested is the target's centre, so a refusal
  // comes from the scale and not from a miss.
  shrunk.SetLocalScale({0, 0, 0});
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(shrunk, {600, 300}));
}

TEST_F(CanvasPointTest, GraphicRaycastHonoursCanvasGroups) {
  GameObject& canvas = MakeCanvas("overlay");
  RectTransform& target = MakeTarget(canvas);
  Image& image = target.gameObject().AddComponent<Image>();
  Frame();
  EXPECT_TRUE(image.Raycast({650, 320}));
  EXPECT_FALSE(image.Raycast({450, 320}));

  // The group sits on the canvas, so the image below it must take the setting from an ancestor.
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_FALSE(image.Raycast({650, 320}));
  // The flag stays false, but a disabled group no longer counts.
  group.SetEnabled(false);
  EXPECT_TRUE(image.Raycast({650, 320}));
}

}  // namespace
}  // namespace engine
