/*
 * Checks that an object in the world keeps its size in canvas units while the camera, the screen
 * and its parent's scale change. The fixture builds a camera, a scaled canvas and an object under
 * a zoomable parent, then hands that object to the keeper. Each case changes the inputs, steps the
 * runtime once, and compares the width seen through the camera with the width the canvas scaler
 * gives.
 */
#include "scenes/InterfaceSizeKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector3;

// A world object kept at 30 canvas units per local unit, under a zoomable
// parent, seen through a camera, beside an interface canvas of the 1280 x 720 reference.
class InterfaceSizeKeeperTest : public ::testing::Test {
 protected:
  InterfaceSizeKeeperTest() {
    engine::Screen::Get().SetSize(1280, 720);
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = std::string(engine::kMainCameraTag);
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    GameObject& canvasObject = GameObject::CreateWith<engine::RectTransform>("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    scaler = &canvasObject.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.0f, 720.0f};
    scaler->matchWidthOrHeight = 0.5f;
    zoom = &GameObject::Create("Zoom");
    kept = &GameObject::Create("Marker", zoom);
    keeper = &GameObject::Create("Keeper").AddComponent<InterfaceSizeKeeper>();
    keeper->canvas = canvas;
    keeper->Keep(*kept, 30.0f);
  }

  // Screen pixels that one local unit of the kept object spans.
  float PixelsPerLocalUnit() const {
    // Both points go through the object's whole chain of transforms, so the parent's zoom counts.
    // Taking the difference cancels the object's position.
    const Vector3 a = camera->WorldToScreenPoint(kept->transform().TransformPoint({0.0f, 0.0f, 0.0f}));
    const Vector3 b = camera->WorldToScreenPoint(kept->transform().TransformPoint({1.0f, 0.0f, 0.0f}));
    return b.x - a.x;
  }
  float CanvasPixelsPerUnit() const {
    const engine::Screen& screen = engine::Screen::Get();
    return scaler->ComputeScaleFactor(screen.width(), screen.height());
  }

  // Declared first, so the runtime exists before the constructor body creates objects in it. The
  // pointers below do not own what they point to.
  engine::TestRuntime app;
  engine::Camera* camera = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  GameObject* zoom = nullptr;
  GameObject* kept = nullptr;
  InterfaceSizeKeeper* keeper = nullptr;
};

TEST_F(InterfaceSizeKeeperTest, AKeptObjectSpansItsCanvasUnitsOnTheScreenWhateverTheCameraScreenAndZoom) {
  struct Case {
    const char* what;
    float cameraSize;
    int width;
    int height;
    float zoom;
  };
  const Case cases[] = {{"the reference", 5.0f, 1280, 720, 1.0f},
                        {"a camera showing four times as much", 20.0f, 1280, 720, 1.0f},
                        {"a portrait phone", 12.0f, 1080, 2400, 1.0f},
                        {"the picture zoomed in", 12.0f, 1080, 2400, 3.5f},
                        {"a wide tablet, zoomed out", 8.0f, 2048, 1536, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one scene, so each sets camera, screen and zoom; a value left out would
    // carry over from the case before.
    camera->orthographicSize = c.cameraSize;
    engine::Screen::Get().SetSize(c.width, c.height);
    // The parent's depth scale stays 1 too, so the z check below looks at the kept object's own
    // scale alone.
    zoom->transform().SetLocalScale({c.zoom, c.zoom, 1.0f});
    app.Step();
    EXPECT_NEAR(PixelsPerLocalUnit(), 30.0f * CanvasPixelsPerUnit(), 1e-3f);
    EXPECT_EQ(kept->transform().localScale().z, 1.0f) << "the depth scale is left alone";
  }
}

}  // namespace
}  // namespace quorvex
