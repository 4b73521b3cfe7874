// The demo scene drawn offscreen at the game's window size, checked at known points.
#include "demo/DemoScene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/PixelCompare.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quorvex {
namespace {

using engine::Color32;

// The points probed below are pixels of a window of this size, so another size would need new
// coordinates.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTolerance = 3;
constexpr Color32 kBackground{31, 36, 51, 255};
constexpr Color32 kSkin{242, 194, 155, 255};
constexpr Color32 kStripeA{61, 125, 216, 255};
constexpr Color32 kStripeB{245, 245, 245, 255};
constexpr Color32 kStar{255, 213, 74, 255};
constexpr Color32 kPanel{42, 49, 66, 255};
constexpr Color32 kTrack{80, 90, 112, 255};
constexpr Color32 kAccent{63, 169, 245, 255};
constexpr Color32 kGreen{76, 195, 107, 255};
constexpr Color32 kOrange{242, 154, 56, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

bool Near(Color32 a, Color32 b) { return engine::ColorsNear(a, b, kTolerance); }

// The skin colour tinted (0.4, 1, 0.5) at alpha 0.7 over the background.
Color32 TintedSkin() {
  // Tint and alpha scale the texel, the background fills the remaining 0.3, and the added 0.5
  // makes the cast round instead of cutting off. Green: 194 * 1 * 0.7 + 36 * 0.3 = 146.6, which
  // gives 147.
  auto channel = [](int texel, float tint, int under) {
    return static_cast<std::uint8_t>(texel * tint * 0.7f + under * 0.3f + 0.5f);
  };
  return {channel(kSkin.r, 0.4f, kBackground.r), channel(kSkin.g, 1.0f, kBackground.g),
          channel(kSkin.b, 0.5f, kBackground.b), 255};
}

struct Probe {
  std::string what;
  int x;
  int y;
  Color32 expected;
};

class DemoSceneRenderTest : public ::testing::Test {
 protected:
  DemoSceneRenderTest() : backend_(test_.runtime(), Options()) {
    // The scene must be registered before it can be loaded by name. Each test then reads the one
    // picture captured after two frames.
    RegisterDemoScene(test_.runtime().scenes());
    test_.runtime().scenes().LoadScene(kDemoSceneName);
    backend_.RunFrame(engine::kTestFrameSeconds);
    backend_.RunFrame(engine::kTestFrameSeconds);
    frame_ = backend_.Capture();
  }

  static engine::SdlBackendOptions Options() {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = kWidth;
    options.height = kHeight;
    return options;
  }

  // Declared before backend_, which is built on its runtime; members are constructed in this order
  // and destroyed in reverse.
  engine::TestRuntime test_;
  engine::SdlBackend backend_;
  engine::FrameCapture frame_;
};

TEST_F(DemoSceneRenderTest, KnownPointsShowWhatTheSceneHolds) {
  // y counts upward from the bottom edge: the title at the top is sought from y 650. Bars are
  // probed on both sides of their end, such as x 200 and 400 at y 80, so a fill that is too short
  // or too long fails.
  const Probe probes[] = {
      {"background", 640, 300, kBackground},
      {"figure", 316, 382, kSkin},
      {"tinted figure", 568, 382, TintedSkin()},
      {"star centre", 640, 173, kStar},
      {"striped sprite outside its mask", 892, 262, kBackground},
      {"radial fill, filled quarter", 60, 50, kOrange},
      {"radial fill, empty quarter", 120, 50, kBackground},
      {"horizontal fill", 200, 80, kGreen},
      {"horizontal fill, past the amount", 400, 80, kTrack},
      {"slider fill", 470, 80, kAccent},
      {"slider track past the value", 690, 80, kTrack},
      {"toggle check mark", 760, 80, kGreen},
      {"input field", 1200, 70, kWhite},
      {"scroll view, first row above the viewport", 1100, 566, kPanel},
  };
  for (const Probe& probe : probes) {
    const Color32 seen = frame_.AtScreenPoint(probe.x, probe.y);
    // EXPECT lets the loop go on, so one run reports every wrong point. The channels are cast to
    // int because bytes would print as characters.
    EXPECT_TRUE(Near(seen, probe.expected))
        << probe.what << " at (" << probe.x << ", " << probe.y << "): " << int(seen.r) << ", " << int(seen.g) << ", "
        << int(seen.b);
  }
  EXPECT_EQ(test_.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DemoSceneRenderTest, MaskedSpriteShowsBothStripeColoursInsideTheMask) {
  // The square is 2 * 20 + 1 = 41 pixels wide and high, too large to fit inside a single stripe.
  constexpr int kReach = 20;  // a stripe is about 29 pixels wide on the screen
  bool sawA = false, sawB = false;
  for (int y = 396 - kReach; y <= 396 + kReach; ++y) {
    for (int x = 892 - kReach; x <= 892 + kReach; ++x) {
      sawA = sawA || Near(frame_.AtScreenPoint(x, y), kStripeA);
      sawB = sawB || Near(frame_.AtScreenPoint(x, y), kStripeB);
    }
  }
  EXPECT_TRUE(sawA);
  EXPECT_TRUE(sawB);
}

TEST_F(DemoSceneRenderTest, TitleTextIsDrawnAtTheTop) {
  // White pixels are counted over a 600 by 60 area instead of probing single points, so the test
  // does not hang on the exact place of each letter.
  int lit = 0;
  for (int y = 650; y < 710; ++y) {
    for (int x = 340; x < 940; ++x) lit += Near(frame_.AtScreenPoint(x, y), kWhite) ? 1 : 0;
  }
  EXPECT_GT(lit, 500);
}

}  // namespace
}  // namespace quorvex
