#include "LayoutComponentTest.h"

#include "engine/ui/Slider.h"
#include "layout/AdjustMaskToScreen.h"
#include "layout/AdjustToScreen.h"
#include "layout/ScaleCameraBiggerSize.h"

#include <gtest/gtest.h>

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
