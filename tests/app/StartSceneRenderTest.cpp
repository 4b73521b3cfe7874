// The start scene as the game opens on it, drawn offscreen in a landscape and
// a portrait window, checked at known points.
#include "app/GameStart.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/PixelCompare.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Palette.h"
#include "scenes/StartSceneBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

using engine::Color32;
using engine::GameObject;

constexpr int kTolerance = 6;

struct WindowSize {
  int width;
  int height;
};

class StartSceneRenderTest : public ::testing::TestWithParam<WindowSize> {
 protected:
  StartSceneRenderTest() : backend_(test_.runtime(), Options()) {
    StartGame(test_.runtime());
    for (int i = 0; i < 3; ++i) backend_.RunFrame(test_.frameSeconds());
  }
  static engine::SdlBackendOptions Options() {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = GetParam().width;
    options.height = GetParam().height;
    return options;
  }
  // The screen rectangle of an object of the start scene's canvas.
  static engine::Rect ScreenRect(const std::string& path) {
    const GameObject* object = GameObject::Find(StartSceneBuilder::kCanvasName)->FindChild(path);
    const auto corners = static_cast<const engine::RectTransform&>(object->transform()).GetWorldCorners();
    return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
  Color32 PixelAt(float x, float y) const {
    return backend_.Capture().AtScreenPoint(static_cast<int>(x), static_cast<int>(y));
  }
  // How many pixels of the rectangle are dark, as the letters of a text.
  int DarkPixels(engine::Rect area) const {
    const engine::FrameCapture frame = backend_.Capture();
    int dark = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
      for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
        const Color32 c = frame.AtScreenPoint(x, y);
        dark += (c.r < 110 && c.g < 110 && c.b < 130) ? 1 : 0;
      }
    }
    return dark;
  }

  engine::TestRuntime test_;
  engine::SdlBackend backend_;
};

TEST_P(StartSceneRenderTest, TheMenuShowsItsTitleTopBarAndTopicCardsInsideTheWindow) {
  const WindowSize size = GetParam();
  const Color32 sky = Color32::FromColor(Palette::kSkyTop);
  const Color32 corner = PixelAt(2.0f, static_cast<float>(size.height) - 3.0f);
  EXPECT_TRUE(engine::ColorsNear(corner, sky, kTolerance)) << engine::DescribeColor(corner);

  EXPECT_GT(DarkPixels(ScreenRect("TopBar/GameTitle")), 200) << "the game's name is drawn";
  const engine::Rect settings = ScreenRect("TopBar/SettingsButton");
  EXPECT_LE(settings.xMax(), static_cast<float>(size.width)) << "the settings button is inside the window";
  EXPECT_GE(ScreenRect("TopBar/PlayerChip").xMin(), ScreenRect("TopBar/GameTitle").xMin() + 150.0f)
      << "the chip leaves room for the title";

  // Every card of the first row is inside the window, and its accent is drawn (behind the veil of a topic to come).
  const std::string grid = "TopicScroll/Viewport/TopicGrid/";
  const engine::Rect first = ScreenRect(grid + "Topic Skeletal_System");
  const engine::Rect second = ScreenRect(grid + "Topic Muscular_System");
  EXPECT_GE(first.xMin(), 0.0f);
  EXPECT_GT(second.xMin(), first.xMax()) << "side by side";
  const Color32 accent = PixelAt(first.xMin() + 16.0f, first.yMax() - 16.0f);
  EXPECT_GT(accent.r, accent.b) << "the skeleton's warm accent: " << engine::DescribeColor(accent);
}

INSTANTIATE_TEST_SUITE_P(Windows, StartSceneRenderTest, ::testing::Values(WindowSize{1280, 720}, WindowSize{720, 1280}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace quorvex
