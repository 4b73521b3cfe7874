#include "LayoutComponentTest.h"

#include "engine/ui/Slider.h"
#include "layout/AdjustMaskToScreen.h"
#include "layout/AdjustToScreen.h"
#include "layout/FitCameraToArea.h"
#include "layout/ScaleCameraBiggerSize.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeMainCamera;
using layouttest::MakeRect;
using layouttest::RectOf;
using engine::Vector2;
using engine::Vector3;

// Frames of 1/60 s that certainly hold a physics step of 0.02 s.
constexpr int kFramesWithAPhysicsStep = 2;

class CameraFitTest : public LayoutComponentTest {
 protected:
  CameraFitTest() : camera(MakeMainCamera(5.0f)) {}
  engine::Camera& camera;
};

TEST_F(CameraFitTest, CameraSizeComesFromTheDesignHeightAtStartAndEveryPhysicsStep) {
  auto& scale = engine::GameObject::Create("Camera size").AddComponent<ScaleCameraBiggerSize>();
  Frame();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 20.48f) << "4096 / 100 x 0.5, when it starts";

  scale.maxHeight = 2048;
  scale.maxWidth = 1;
  SetScreen(720, 1280);
  Frame(kFramesWithAPhysicsStep);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 10.24f) << "the design width and the screen play no part";

  camera.orthographicSize = 3.0f;
  Frame(kFramesWithAPhysicsStep);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 10.24f) << "set again at the next physics step";

  scale.pixelsToUnits = 0.0f;
  Frame(kFramesWithAPhysicsStep);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 10.24f) << "no pixels per unit: the camera keeps its size";
}

TEST_F(CameraFitTest, AdjustToScreenSizesItsRectangleToTheCameraView) {
  SetScreen(1920, 1080);
  engine::GameObject& view = MakeRect("View");
  view.AddComponent<AdjustToScreen>();
  Frame(kFramesWithAPhysicsStep);
  const Vector2 size = RectOf(view).sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 5.0f * (1920.0f / 1080.0f) * 2.0f);
  EXPECT_NEAR(size.x, 17.78f, 0.005f);
  EXPECT_FLOAT_EQ(size.y, 10.0f);

  SetScreen(1080, 1920);
  camera.orthographicSize = 8.0f;
  Frame(kFramesWithAPhysicsStep);
  EXPECT_EQ(RectOf(view).sizeDelta(), Vector2(8.0f * (1080.0f / 1920.0f) * 2.0f, 16.0f));
}

TEST_F(CameraFitTest, MaskCoversTheViewAndShiftsBySliderPercent) {
  SetScreen(500, 1000);  // r = 0.5
  auto& slider = MakeRect("Slider").AddComponent<engine::Slider>();
  slider.SetMaxValue(100.0f);
  engine::GameObject& maskObject = engine::GameObject::Create("Mask");
  auto& mask = maskObject.AddComponent<AdjustMaskToScreen>();
  mask.sliderMask = slider;

  struct Case {
    float value;
    float x;
  };
  for (const Case c : {Case{50.0f, 250.0f}, Case{0.0f, 0.0f}, Case{100.0f, 500.0f}}) {
    SCOPED_TRACE(c.value);
    slider.SetValue(c.value);
    maskObject.transform().SetLocalPosition({1, 2, 3});
    Frame(kFramesWithAPhysicsStep);
    EXPECT_EQ(maskObject.transform().localScale(), Vector3(500.0f, 1000.0f, 1.0f));
    EXPECT_EQ(maskObject.transform().localPosition(), Vector3(c.x, 0.0f, 0.0f));
  }
}

// A picture of 10 x 20 world units about the origin, shown in an area of an
// overlay canvas, with the camera's fixed size from a design height.
class AreaFitTest : public CameraFitTest {
 protected:
  AreaFitTest() {
    SetScreen(1200, 600);
    canvas = &layouttest::MakeOverlayCanvas("Canvas");
    area = &layouttest::MakeFill("Picture area", *canvas);
    fixedSize = &engine::GameObject::Create("Camera size").AddComponent<ScaleCameraBiggerSize>();
    fixedSize->maxHeight = 1000;  // 5 units up and down
    fit = &area->AddComponent<FitCameraToArea>();
    fit->pictureSize = {10.0f, 20.0f};
  }

  // The area as anchors of the screen, as a split panel sets them.
  void SetArea(Vector2 anchorMin, Vector2 anchorMax) {
    RectOf(*area).SetAnchorMin(anchorMin);
    RectOf(*area).SetAnchorMax(anchorMax);
  }

  engine::Rect AreaPixels() const {
    const auto corners = RectOf(*area).GetWorldCorners();
    return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }

  // The picture's corners on the screen lie inside the area, and it fills the
  // area's share `fill` along one side at least or is at the least camera size.
  void ExpectPictureWholeInTheArea() {
    const engine::Rect pixels = AreaPixels();
    const Vector2 low = camera.WorldToScreenPoint({-5.0f, -10.0f, 0.0f}).XY();
    const Vector2 high = camera.WorldToScreenPoint({5.0f, 10.0f, 0.0f}).XY();
    constexpr float kPixel = 0.01f;
    EXPECT_GE(low.x, pixels.xMin() - kPixel);
    EXPECT_GE(low.y, pixels.yMin() - kPixel);
    EXPECT_LE(high.x, pixels.xMax() + kPixel);
    EXPECT_LE(high.y, pixels.yMax() + kPixel);
    const Vector2 origin = camera.WorldToScreenPoint(Vector3::Zero()).XY();
    EXPECT_NEAR(origin.x, pixels.center().x, kPixel) << "the world origin in the area's middle";
    EXPECT_NEAR(origin.y, pixels.center().y, kPixel);
    const float filled = std::max((high.x - low.x) / pixels.width, (high.y - low.y) / pixels.height);
    EXPECT_TRUE(std::abs(filled - FitCameraToArea::kDefaultFill) < 1e-4f || camera.orthographicSize == 5.0f) << filled;
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* area = nullptr;
  ScaleCameraBiggerSize* fixedSize = nullptr;
  FitCameraToArea* fit = nullptr;
};

TEST_F(AreaFitTest, ThePictureShowsWholeInTheMiddleOfItsAreaOnEveryShape) {
  struct Case {
    const char* what;
    int width;
    int height;
    Vector2 anchorMin;
    Vector2 anchorMax;
  };
  const Case cases[] = {
      {"landscape, the left two thirds", 1200, 600, {0.0f, 0.0f}, {2.0f / 3.0f, 1.0f}},
      {"portrait, the top half", 600, 1200, {0.0f, 0.5f}, {1.0f, 1.0f}},
      {"square, the left 60 %", 1000, 1000, {0.0f, 0.0f}, {0.6f, 1.0f}},
      {"a wide phone, the left 62 %", 2400, 1080, {0.0f, 0.0f}, {0.62f, 0.9f}},
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetScreen(c.width, c.height);
    SetArea(c.anchorMin, c.anchorMax);
    Frame();  // the layout step gives the area its size, and the fit follows at once
    ExpectPictureWholeInTheArea();
    Frame(kFramesWithAPhysicsStep);  // the fixed size comes back at each physics step, and the fit with it
    ExpectPictureWholeInTheArea();
  }
}

TEST_F(AreaFitTest, APictureSmallerThanTheLeastViewKeepsTheFixedSize) {
  fit->pictureSize = {2.0f, 2.0f};
  SetArea({0.0f, 0.0f}, {0.5f, 1.0f});
  Frame(kFramesWithAPhysicsStep);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
  // The area's middle is a quarter of the screen left of its own: 300 pixels of 10 / 600 units each.
  EXPECT_FLOAT_EQ(camera.transform().position().x, 300.0f * (10.0f / 600.0f));
  EXPECT_FLOAT_EQ(camera.transform().position().y, 0.0f);
}

TEST_F(AreaFitTest, AnAreaWithoutSizeLeavesTheCameraAsTheFixedSizeHasIt) {
  Frame(kFramesWithAPhysicsStep);
  SetArea({0.3f, 0.0f}, {0.3f, 1.0f});
  camera.transform().SetPosition({1.0f, 2.0f, -10.0f});
  Frame(kFramesWithAPhysicsStep);
  EXPECT_EQ(camera.transform().position(), Vector3(1.0f, 2.0f, -10.0f));
  EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
}

TEST_F(CameraFitTest, WithoutAMainCameraNothingMoves) {
  camera.gameObject().SetActive(false);
  engine::GameObject& view = MakeRect("View");
  view.AddComponent<AdjustToScreen>();
  RectOf(view).SetSizeDelta({3, 4});
  Frame(kFramesWithAPhysicsStep);
  EXPECT_EQ(RectOf(view).sizeDelta(), Vector2(3, 4));
}

}  // namespace
}  // namespace quorvex
