// The interface kit's gallery drawn offscreen at landscape, portrait, square
// and wide phone sizes, read back: rounded corners, chunky buttons with their bands, a
// pressed face on its band, and every panel on the screen.
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/PixelCompare.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Palette.h"
#include "tools/gallery/KitGallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

// The picture is captured only after this many frames, which gives the loaded scene time to lay
// itself out.
constexpr int kFramesToSettle = 4;
// Blended edges and software sampling may differ by a few steps.
constexpr int kChannelTolerance = 6;

// The name becomes part of the test's name, so it must be unique and hold only characters that
// GoogleTest accepts there.
struct ScreenSize {
  std::string name;
  int width;
  int height;
};

// GoogleTest builds a new fixture for each test and size, so the gallery is loaded and drawn
// afresh every time. The tests then only read the captured frame and the objects' rectangles.
class KitGalleryRenderTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  // The backend is built from the runtime, so test_ must stay declared before backend_.
  KitGalleryRenderTest() : backend_(test_.runtime(), Options()) {
    // The scene has to be registered before it can be loaded by name.
    RegisterKitGallery(test_.runtime().scenes());
    test_.runtime().scenes().LoadScene(kKitGallerySceneName);
    for (int frame = 0; frame < kFramesToSettle; ++frame) backend_.RunFrame(engine::kTestFrameSeconds);
    frame_ = backend_.Capture();
  }

  static engine::SdlBackendOptions Options() {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = GetParam().width;
    options.height = GetParam().height;
    return options;
  }

  // The object's rectangle on the screen (overlay canvases: world units are pixels).
  static engine::Rect ScreenRect(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* object = canvas != nullptr ? canvas->FindChild(path) : nullptr;
    // A missing object fails the test without stopping it. The empty rectangle returned then puts
    // later samples near the origin, so read this failure before those that follow.
    if (object == nullptr) {
      ADD_FAILURE() << "no object " << path;
      return {};
    }
    const auto corners = static_cast<engine::RectTransform&>(object->transform()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough for a rectangle that is not
    // rotated.
    return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }

  void ExpectColour(float x, float y, engine::Color expected, const std::string& what) const {
    // The casts cut the coordinates to whole pixels, so callers aim a little inside the area they
    // test.
    const engine::Color32 drawn = frame_.AtScreenPoint(static_cast<int>(x), static_cast<int>(y));
    EXPECT_TRUE(engine::ColorsNear(drawn, engine::Color32::FromColor(expected), kChannelTolerance))
        << what << " at (" << x << ", " << y << "): " << engine::DescribeColor(drawn);
  }

  engine::TestRuntime test_;
  engine::SdlBackend backend_;
  engine::FrameCapture frame_;
};

TEST_P(KitGalleryRenderTest, EveryPanelIsOnTheScreenAndNoneOverlapsAnother) {
  const std::vector<std::string> panels = {"Buttons", "Switches", "Labels", "Icons"};
  std::vector<engine::Rect> rects;
  for (const std::string& name : panels) {
    const engine::Rect rect = ScreenRect(name);
    EXPECT_GE(rect.xMin(), 0.0f) << name;
    EXPECT_GE(rect.yMin(), 0.0f) << name;
    EXPECT_LE(rect.xMax(), static_cast<float>(GetParam().width)) << name;
    EXPECT_LE(rect.yMax(), static_cast<float>(GetParam().height)) << name;
    for (const engine::Rect& other : rects) {
      // Panels overlap only when they do so on both axes, and the strict comparisons let them
      // share an edge: spans 0 to 100 and 100 to 200 pass, as 100 < 100 is false. Only earlier
      // panels are in the list, so each pair is tested once.
      const bool overlap = rect.xMin() < other.xMax() && other.xMin() < rect.xMax() && rect.yMin() < other.yMax() &&
                           other.yMin() < rect.yMax();
      EXPECT_FALSE(overlap) << name;
    }
    rects.push_back(rect);
  }
}

TEST_P(KitGalleryRenderTest, PanelsHaveRoundedCornersAndWhiteFaces) {
  const engine::Rect panel = ScreenRect("Buttons");
  ExpectColour(panel.center().x, panel.yMax() - 8, Palette::kPanel, "the panel's top edge");
  // One pixel in from the left and two down from the top is inside the panel's rectangle but
  // outside its rounded outline.
  const engine::Color32 corner = frame_.AtScreenPoint(static_cast<int>(panel.xMin()) + 1, static_cast<int>(panel.yMax()) - 2);
  EXPECT_FALSE(engine::ColorsNear(corner, engine::Color32::FromColor(Palette::kPanel), 2))
      << "the sky shows in the rounded corner: " << engine::DescribeColor(corner);
}

TEST_P(KitGalleryRenderTest, ButtonsShowTheirFaceOverABandAndAPressedFaceCoversIt) {
  const engine::Rect play = ScreenRect("Buttons/Play");
  ExpectColour(play.xMax() - 20, play.center().y + 4, Palette::kPrimary, "the play face");
  // The band shows along the bottom of the button, so it is sampled two pixels above the lower
  // edge.
  ExpectColour(play.center().x, play.yMin() + 2, Palette::kPrimaryBand, "the play band");
  const engine::Rect study = ScreenRect("Buttons/Study");
  ExpectColour(study.center().x, study.yMin() + 2, Palette::kStudyBand, "the study band");
  const engine::Rect pressed = ScreenRect("Buttons/Pressed");
  // Sampled at the same height as the bands of the other buttons: here the face has moved down, so
  // its own colour must show where the neutral button below shows its band.
  ExpectColour(pressed.center().x, pressed.yMin() + 2, Palette::kNeutral, "the pressed face down on its band");
  const engine::Rect neutral = ScreenRect("Buttons/Neutral");
  ExpectColour(neutral.center().x, neutral.yMin() + 2, Palette::kNeutralBand, "the neutral band");
}

TEST_P(KitGalleryRenderTest, LabelsStayLegibleOverStrongColours) {
  // The first pill lies over the red stripe: white under its text's ends.
  const engine::Rect pill = ScreenRect("Labels/Picture/Pill");
  // Half the pill's height in from the left is where a fully rounded end stops curving: 20 pixels
  // in for a pill 40 high.
  ExpectColour(pill.xMin() + pill.height * 0.5f, pill.center().y, Palette::kPanel, "the pill over red");
  // The outlined label over red and yellow: white glyphs inside dark edges.
  const engine::Rect label = ScreenRect("Labels/Picture/Outlined");
  int white = 0, dark = 0;
  for (int y = static_cast<int>(label.yMin()); y < static_cast<int>(label.yMax()); ++y) {
    for (int x = static_cast<int>(label.xMin()); x < static_cast<int>(label.xMax()); ++x) {
      const engine::Color32 c = frame_.AtScreenPoint(x, y);
      // Each condition adds 0 or 1. All three channels are tested so that the stripes count as
      // neither: pure red (255, 0, 0) fails on green, pure yellow (255, 255, 0) on blue, and both
      // are too strong in red to be dark.
      white += c.r > 235 && c.g > 235 && c.b > 235;
      dark += c.r < 80 && c.g < 80 && c.b < 90;
    }
  }
  EXPECT_GT(white, 40);
  EXPECT_GT(dark, 40);
}

INSTANTIATE_TEST_SUITE_P(Screens, KitGalleryRenderTest,
                         ::testing::Values(ScreenSize{"Landscape", 1280, 720}, ScreenSize{"Portrait", 720, 1280},
                                           ScreenSize{"Square", 1024, 1024}, ScreenSize{"WidePhone", 2400, 1080}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvex
