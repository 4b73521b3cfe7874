// The game scene of the fixture topic, registered as the game registers it,
// drawn offscreen at the window's size and played with the mouse.
#include "FixtureTopic.h"

#include "app/GameStart.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/PixelCompare.h"
#include "engine/testing/TestRuntime.h"
#include "engine/services/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "quiz/GameController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace quorvex {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using testsupport::FixtureTopic;

// ScreenOfBlock and CenterOf work their points out from the scene, so the tests hold no fixed
// pixel positions for this size.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTolerance = 3;
constexpr Color32 kPictureFront{200, 170, 150, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kPlayGreen{0x58, 0xCC, 0x02, 255};
// Beside the section's location mark, which sits on the block's middle.
constexpr Vector2 kBesideTheMark{0.5f, 0.0f};

bool Near(Color32 a, Color32 b) { return engine::ColorsNear(a, b, kTolerance); }

// Each test starts with a fresh topic, runtime and backend, with the topic's game scene loaded and
// two frames run. The helpers turn scene objects into screen points, which serve both for clicks
// and for reading pixels.
class GameSceneRenderTest : public ::testing::Test {
 protected:
  GameSceneRenderTest() : backend_(test_.runtime(), Options()) {
    RegisterScenes(test_.runtime().scenes());
    test_.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
    Frames(2);
  }

  static engine::SdlBackendOptions Options() {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = kWidth;
    options.height = kHeight;
    return options;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) backend_.RunFrame(test_.frameSeconds());
  }

  // A point of the front picture, in the front root's local units, on the screen.
  static Vector2 ScreenOfLocal(Vector2 local) {
    // From the picture's local units through its root to the world, then through the main camera
    // to the screen. Worked out at each call, so it follows the picture and camera as they stand;
    // a point kept from before a move would be stale.
    GameObject* root = GameObject::Find("ScrollPanel")->FindChild("Image1");
    const engine::Vector3 world = root->transform().TransformPoint({local.x, local.y, 0.0f});
    return engine::Camera::main()->WorldToScreenPoint(world).XY();
  }
  static Vector2 ScreenOfBlock(const std::string& code, Vector2 offset = {}) {
    // The offset is added before the conversion, so it counts in the picture's local units and not
    // in pixels.
    return ScreenOfLocal(FixtureTopic::BlockCenter(FixtureTopic::Block(code)) + offset);
  }
  static Vector2 CenterOf(const std::string& name) {
    const auto corners = static_cast<const engine::RectTransform&>(GameObject::Find(name)->transform()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The world corners
    // serve as screen points directly, which suits the start panel's buttons; the info box has to
    // go through the camera instead.
    return ((corners[0] + corners[2]) * 0.5f).XY();
  }
  Color32 PixelAt(Vector2 point) {
    // Captures anew at each call, so it shows the latest frame. Loops over many pixels take one
    // capture and read from that.
    return backend_.Capture().AtScreenPoint(static_cast<int>(point.x), static_cast<int>(point.y));
  }
  void Click(Vector2 point) {
    // The script only advances while frames run, so they are run until it is done; two more let
    // the scene respond before a test looks.
    script_.Click(point);
    while (!script_.done()) Frames(1);
    Frames(2);
  }

  // The order of these members matters: the runtime takes the topic's content directory, and the
  // backend and the input script are both built on the runtime. Destruction runs the other way, so
  // the topic goes last.
  FixtureTopic topic_;
  engine::TestRuntime test_{{topic_.contentDir()}};
  engine::SdlBackend backend_;
  engine::InputScript script_{test_.runtime()};
};

TEST_F(GameSceneRenderTest, TheTopicsGameSceneShowsItsPicture) {
  EXPECT_EQ(test_.runtime().scenes().activeSceneName(), FixtureTopic::kSceneName);
  // The section is read twice: beside its middle for the bare picture, then on the middle itself
  // for the white mark.
  const Vector2 root = ScreenOfBlock("S_ROOT", kBesideTheMark);
  EXPECT_TRUE(Near(PixelAt(root), kPictureFront)) << engine::DescribeColor(PixelAt(root));
  const Vector2 mark = ScreenOfBlock("S_ROOT");
  EXPECT_TRUE(Near(PixelAt(mark), kWhite)) << "location mark: " << engine::DescribeColor(PixelAt(mark));
  EXPECT_EQ(test_.logs().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(test_.logs().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(GameSceneRenderTest, TheStartPanelsButtonsShowTheirLabels) {
  const engine::FrameCapture frame = backend_.Capture();
  const Vector2 centre = CenterOf("BtnPlay");
  int letters = 0;
  int face = 0;
  // An area of 81 by 25 pixels, 2025 in all, round the button's centre. The play green has a red
  // of 88 and a blue of 2, so no pixel near it can count as a letter.
  for (int y = static_cast<int>(centre.y) - 12; y <= static_cast<int>(centre.y) + 12; ++y) {
    for (int x = static_cast<int>(centre.x) - 40; x <= static_cast<int>(centre.x) + 40; ++x) {
      const Color32 c = frame.AtScreenPoint(x, y);
      letters += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
      face += Near(c, kPlayGreen) ? 1 : 0;
    }
  }
  EXPECT_GT(letters, 20) << "the caption's white letters";
  EXPECT_GT(face, 500) << "on the play button's green";
}

TEST_F(GameSceneRenderTest, ASectionPickedInStudyModeShowsItsMarkedOverlay) {
  Click(CenterOf("BtnStudy"));
  // Input is accepted only after the start delay. The cast cuts the number of frames down to a
  // whole one; the two extra frames make up for the lost fraction and leave some spare.
  Frames(static_cast<int>(GameController::kStartInputDelaySeconds / test_.frameSeconds()) + 2);
  const Vector2 root = ScreenOfBlock("S_ROOT", kBesideTheMark);
  Click(root);
  Frames(60);  // the colour change runs its course
  const Color32 marked = PixelAt(root);
  // This check is the telling one: the plain picture, 200, 170, 150, already has red above green
  // above blue, so the two comparisons after it would also pass on an unmarked section.
  EXPECT_FALSE(Near(marked, kPictureFront)) << engine::DescribeColor(marked);
  EXPECT_GT(marked.r, marked.g) << engine::DescribeColor(marked);
  EXPECT_GT(marked.g, marked.b) << engine::DescribeColor(marked);
  // A second section must keep the plain colour, which shows that the mark stays on the picked
  // one.
  const Vector2 gum = ScreenOfBlock("S_GUM", kBesideTheMark);
  EXPECT_TRUE(Near(PixelAt(gum), kPictureFront)) << "an unpicked section: " << engine::DescribeColor(PixelAt(gum));
  // Outside the advanced level, the crown shows darkened inside the mask that covers the view.
  const Vector2 crown = ScreenOfBlock("S_CROWN", kBesideTheMark);
  // A fifth of the picture's brightness: 200, 170, 150 become 40, 34, 30.
  const Color32 darkened{static_cast<std::uint8_t>(kPictureFront.r / 5), static_cast<std::uint8_t>(kPictureFront.g / 5),
                         static_cast<std::uint8_t>(kPictureFront.b / 5), 255};
  EXPECT_TRUE(Near(PixelAt(crown), darkened)) << "a section out of the level: " << engine::DescribeColor(PixelAt(crown));
}

TEST_F(GameSceneRenderTest, TheInfoBoxOfAMissShowsWhiteTextOnItsDarkBox) {
  // Set before play begins, since the box appears on a miss only with this switch on.
  engine::Prefs::Get().SetInt("infoWhenFailON", 1);
  Click(CenterOf("BtnPlay"));
  Frames(45);  // input on, the first name slid in
  const std::string target = GameObject::FindObjectOfType<GameController>()->text2Find->text;
  // The name asked for may differ from run to run, so the click goes to a section that is surely
  // wrong: the gum when Root is asked for, the root otherwise.
  Click(ScreenOfBlock(target == "Root" ? "S_GUM" : "S_ROOT", kBesideTheMark));
  Frames(50);  // the box has flown to the middle of the view and waits there

  // The dark pill round the name, where it waits in the middle of the view.
  const auto corners = static_cast<const engine::RectTransform&>(GameObject::Find("InfoBox")->FindChild("Background")->transform())
                           .GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right, so low and high bound the pill on the
  // screen.
  const Vector2 low = engine::Camera::main()->WorldToScreenPoint(corners[0]).XY();
  const Vector2 high = engine::Camera::main()->WorldToScreenPoint(corners[2]).XY();
  const Vector2 middle = engine::Camera::main()->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).XY();
  // The world's origin stands for the middle of the view; only the horizontal place is checked, to
  // within a pixel.
  EXPECT_NEAR((low.x + high.x) * 0.5f, middle.x, 1.0f) << "in the middle of the view";
  EXPECT_GT(high.x - low.x, high.y - low.y) << "round the name, wider than high";
  const engine::FrameCapture frame = backend_.Capture();
  int box = 0;
  int letters = 0;
  int samples = 0;
  // Inside the pill's straight middle, clear of its round ends.
  const float end = (high.y - low.y) * 0.5f;
  // Four pixels are left out at the top and bottom edges, and steps of 2 read about a quarter of
  // the rest. The pill's size depends on the name, so two of the limits below are shares of
  // samples.
  for (int y = static_cast<int>(low.y) + 4; y < static_cast<int>(high.y) - 4; y += 2) {
    for (int x = static_cast<int>(low.x + end); x < static_cast<int>(high.x - end); x += 2) {
      const Color32 c = frame.AtScreenPoint(x, y);
      ++samples;
      // Pixels between the two limits, such as the soft edges of letters, count as neither box nor
      // letter.
      box += (c.r < 100 && c.g < 100 && c.b < 100) ? 1 : 0;
      letters += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
    }
  }
  // A box turned white by the tint would leave this count near zero and push the letters over
  // their upper limit.
  EXPECT_GT(box, samples / 2) << "the box keeps its own dark colour under the show's opaque white tint";
  EXPECT_GT(letters, 10) << "the name's white letters";
  EXPECT_LT(letters, samples / 3);
}

}  // namespace
}  // namespace quorvex
