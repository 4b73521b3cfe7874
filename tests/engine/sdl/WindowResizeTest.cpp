#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

// Counts the size-change notices of its object.
class NoticeCounter : public Component {
  ENGINE_COMPONENT(NoticeCounter)

 public:
  void OnRectTransformDimensionsChange() override { ++notices; }
  int notices = 0;
};

RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }

// A real window, kept off the display by SDL's offscreen video driver and
// drawn in software (its frame buffer too, so no GL library is loaded), so
// the test needs no display.
class WindowResizeTest : public ::testing::Test {
 protected:
  WindowResizeTest() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  ~WindowResizeTest() override {
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  }
  static SdlBackendOptions Options(bool offscreen) {
    SdlBackendOptions options;
    options.offscreen = offscreen;
    options.audio = false;
    options.width = 640;
    options.height = 360;
    return options;
  }
  TestRuntime test;
};

TEST_F(WindowResizeTest, AResizedWindowReachesTheScreenTheCanvasAndTheLayoutInTheNextFrame) {
  SdlBackend backend(test.runtime(), Options(false));
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 360};
  GameObject& panel = GameObject::CreateWith<RectTransform>("Panel", &canvas);
  RectOf(panel).SetAnchorMin({0, 0});
  RectOf(panel).SetAnchorMax({1, 1});
  RectOf(panel).SetSizeDelta({0, 0});
  auto& counter = panel.AddComponent<NoticeCounter>();
  backend.RunFrame(kTestFrameSeconds);
  ASSERT_EQ(Screen::Get().width(), 640);
  ASSERT_EQ(Screen::Get().height(), 360);
  EXPECT_EQ(RectOf(panel).rect().size(), Vector2(640, 360));

  // Turned to portrait: the canvas fits the reference width, and grows taller.
  backend.SetWindowSize(360, 640);
  backend.RunFrame(kTestFrameSeconds);
  EXPECT_EQ(Screen::Get().width(), 360);
  EXPECT_EQ(Screen::Get().height(), 640);
  EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 360.0f / 640.0f);
  EXPECT_FLOAT_EQ(RectOf(panel).rect().height, 640.0f * 640.0f / 360.0f);
  EXPECT_EQ(counter.notices, 1);
}

TEST_F(WindowResizeTest, AnOffscreenDrawingAreaCannotBeResized) {
  SdlBackend backend(test.runtime(), Options(true));
  EXPECT_THROW(backend.SetWindowSize(360, 640), std::logic_error);
}

}  // namespace
}  // namespace engine
