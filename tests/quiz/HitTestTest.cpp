/*
 * Checks how a point on screen becomes a section. The first part tests the arithmetic alone, one
 * axis at a time, and the second the hex text of a colour. The last runs the path as a whole: a
 * screen point is cast onto the collider, the hit turned into a pixel relative to the front view's
 * root, that pixel read from the active view's colour-key texture, and its colour looked up in the
 * section table. A miss at one of these steps ends in no section.
 */
#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"

#include "engine/world/BoxCollider2D.h"
#include "quiz/ColorKeyPixel.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;

struct AxisCase {
  const char* what;
  float hit;
  float origin;
  float scale;
  int size;
  // Empty when the scale leaves no pixel. A value outside 0 to size - 1, such as -1, is still a
  // result; the texture's wrap mode decides what it reads.
  std::optional<int> pixel;
};

class ColorKeyPixelAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(ColorKeyPixelAxis, FollowsTheSinglePrecisionSteps) {
  const AxisCase& c = GetParam();
  EXPECT_EQ(ColorKeyPixel::Coordinate(c.hit, c.origin, c.scale, c.size), c.pixel) << c.what;
}

// The rows bear out one rule: half the size in whole numbers, plus (hit - origin) / scale * 25,
// rounded down. For 2.25, 2.0 and 0.5 that is 256 + 12.5 = 268.5, so 268. Exact arithmetic would
// give 890, 160 and 5 in the three float rows, where single precision falls just short and lands
// one lower.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorKeyPixelAxis,
    testing::Values(AxisCase{"worked example, x: 256 + 12.5", 2.25f, 2.0f, 0.5f, 513, 268},
                    AxisCase{"worked example, y: 400 - 37.5", 0.25f, 1.0f, 0.5f, 801, 362},
                    AxisCase{"10.25 units left at scale 1: -0.25 floors to -1", -10.25f, 0.0f, 1.0f, 513, -1},
                    AxisCase{"a little left of the origin reads column 255", -0.015625f, 0.0f, 1.0f, 513, 255},
                    AxisCase{"on the origin of an even size: its middle column", 0.0f, 0.0f, 1.0f, 100, 50},
                    // Steps that are not exact in single precision: dividing before
                    // subtracting, multiplying before dividing or working in double
                    // precision each lands on the neighbouring pixel.
                    AxisCase{"(0.54 - -2.7) / 0.1 in float steps", 0.54f, -2.7f, 0.1f, 160, 889},
                    AxisCase{"(-1.88 - 1) / 0.3 in float steps", -1.88f, 1.0f, 0.3f, 801, 159},
                    AxisCase{"(-1.08 - 1.2) / 0.6 in float steps", -1.08f, 1.2f, 0.6f, 200, 4},
                    AxisCase{"a scale of 0 gives no pixel", 1.0f, 0.0f, 0.0f, 513, std::nullopt},
                    AxisCase{"0 over a scale of 0 gives no pixel", 0.0f, 0.0f, 0.0f, 513, std::nullopt}));

// Each channel takes two digits, so 0 is "00" and 16 is "10"; the table's keys are written in this
// form.
TEST(ColorToHex, WritesRedGreenBlueInUpperCaseAndIgnoresAlpha) {
  EXPECT_EQ(Access::ColorToHex({255, 128, 0, 255}), "FF8000");
  EXPECT_EQ(Access::ColorToHex({0, 0, 0, 0}), "000000");
  EXPECT_EQ(Access::ColorToHex({255, 0, 16, 0}), "FF0010");
  EXPECT_EQ(Access::ColorToHex({171, 205, 239, 7}), "ABCDEF");
}

// The hit test end to end: camera ray, 2D ray cast, the front picture root's
// world position and scale, one pixel of the view's colour-key texture, and
// the section table.
struct HitCase {
  const char* what;
  engine::Vector2 rootPosition;
  float rootScale;
  engine::Vector2 world;  // the tapped world point
  bool front;
  engine::TextureWrapMode wrap;
  const char* expected;  // code, or nullptr for none
};

class HitTest : public testing::TestWithParam<HitCase> {};

// 513 × 801 textures; the keyed pixels sit where the cases below land.
constexpr int kWidth = 513;
// Halved in whole numbers, 513 and 801 give the pixel (256, 400) for a hit on the root's own
// position.
constexpr int kHeight = 801;

std::shared_ptr<engine::Texture> KeyTexture(engine::TextureWrapMode wrap, bool front) {
  auto texture = std::make_shared<engine::Texture>(kWidth, kHeight);
  texture->wrapMode = wrap;
  for (int y = 0; y < kHeight; ++y) {
    // The background becomes "010203", which is not among the keys, so landing beside a keyed
    // pixel finds no section.
    for (int x = 0; x < kWidth; ++x) texture->SetPixel32(x, y, {1, 2, 3, 255});
  }
  if (front) {
    texture->SetPixel32(268, 362, {255, 0, 16, 0});  // worked example, fully transparent
    texture->SetPixel32(512, 400, {0, 255, 0, 255});  // column -1 repeated
    texture->SetPixel32(0, 400, {0, 0, 255, 255});    // column -1 clamped
    texture->SetPixel32(255, 400, {255, 255, 0, 128});
  } else {
    // The same pixel as the worked example in another colour, so the result shows which texture
    // was read.
    texture->SetPixel32(268, 362, {0, 255, 255, 255});
  }
  return texture;
}

TEST_P(HitTest, FindsTheSectionUnderTheScreenPoint) {
  const HitCase& c = GetParam();
  engine::TestRuntime runtime;
  testsupport::MakeCamera();
  // Centred on the origin, the box reaches 30 units each way, so a tap at x = 40 misses.
  engine::GameObject::Create("Body").AddComponent<engine::BoxCollider2D>().size = {60.0f, 60.0f};
  engine::GameObject& root = engine::GameObject::Create("Image1");
  root.transform().SetLocalPosition({c.rootPosition.x, c.rootPosition.y, 0.0f});
  root.transform().SetLocalScale({c.rootScale, c.rootScale, 1.0f});
  engine::GameObject& holder = engine::GameObject::Create("GameController");
  holder.SetActive(false);  // its set-up is not part of this test
  GameController& gc = holder.AddComponent<GameController>();
  gc.image1 = root;
  Access::SetColorKeyTextures(gc, KeyTexture(c.wrap, true), KeyTexture(c.wrap, false));
  Access::SetActiveImage1(gc, c.front);
  for (const auto& [key, code] : {std::pair{"FF0010", "WORKED"}, {"00FF00", "REPEATED"}, {"0000FF", "CLAMPED"},
                                  {"FFFF00", "LEFT"}, {"00FFFF", "BACK"}}) {
    Access::Sections(gc).Add(key, std::make_unique<Section>(code));
  }

  // The cases name world points, so the tap is turned back into screen coordinates for the ray to
  // start from.
  const engine::Vector2 screen = testsupport::ScreenPointOf(c.world);
  Section* found = Access::GetSectionInPosition(gc, {screen.x, screen.y, 0.0f});
  if (c.expected == nullptr) {
    EXPECT_EQ(found, nullptr) << c.what;
  } else {
    ASSERT_NE(found, nullptr) << c.what;
    EXPECT_EQ(found->code, c.expected) << c.what;
  }
  // Holds for a miss as well: the stored section is then none.
  EXPECT_EQ(Access::Touched(gc), found) << "the result is kept as the section touched";
}

constexpr auto kRepeat = engine::TextureWrapMode::Repeat;
constexpr auto kClamp = engine::TextureWrapMode::Clamp;

// The point (1, 1) at scale 1 reads pixel (281, 425), which is background. A scale of 0 fails
// earlier, as there is no pixel to read.
INSTANTIATE_TEST_SUITE_P(
    Table, HitTest,
    testing::Values(
        HitCase{"worked example: pixel (268, 362), alpha 0 ignored", {2.0f, 1.0f}, 0.5f, {2.25f, 0.25f}, true, kRepeat, "WORKED"},
        HitCase{"the back view reads the back texture", {2.0f, 1.0f}, 0.5f, {2.25f, 0.25f}, false, kRepeat, "BACK"},
        HitCase{"column -1 repeats to the last column", {0.0f, 0.0f}, 1.0f, {-10.25f, 0.0f}, true, kRepeat, "REPEATED"},
        HitCase{"column -1 clamps to the first column", {0.0f, 0.0f}, 1.0f, {-10.25f, 0.0f}, true, kClamp, "CLAMPED"},
        HitCase{"a little left of the origin is column 255", {0.0f, 0.0f}, 1.0f, {-0.015625f, 0.0f}, true, kRepeat, "LEFT"},
        HitCase{"a colour that is no key", {0.0f, 0.0f}, 1.0f, {1.0f, 1.0f}, true, kRepeat, nullptr},
        HitCase{"no collider under the point", {2.0f, 1.0f}, 0.5f, {40.0f, 0.25f}, true, kRepeat, nullptr},
        HitCase{"a root scaled to nothing gives no pixel", {2.0f, 1.0f}, 0.0f, {2.25f, 0.25f}, true, kRepeat, nullptr}));

}  // namespace
}  // namespace quorvex
