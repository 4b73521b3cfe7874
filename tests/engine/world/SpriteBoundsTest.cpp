/*
 * Works out the boxes that sprites, sprite renderers and sprite masks cover and compares them with
 * values computed by hand. A sprite's own bounds come from its pixel rectangle, pivot and pixels
 * per unit; a renderer carries them into the world through its parents' scale and position. A mask
 * takes its rectangle from a sprite or, without one, from a plain size. The sprite tests need no
 * runtime, while those that create objects start one first.
 */
#include "WorldTestSupport.h"

#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

void ExpectVectorNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(Sprite, LocalBoundsFollowRectanglePivotAndPixelsPerUnit) {
  const auto texture = std::make_shared<Texture>(400, 300);
  // With the default pivot in the middle and 100 pixels per unit, 200 × 100 pixels are 2 × 1
  // units, so the extents, being half sizes, are 1 and 0.5.
  const Sprite centred(texture, {0.0f, 0.0f, 200.0f, 100.0f});
  ExpectVectorNear(centred.bounds().center, {0.0f, 0.0f, 0.0f});
  ExpectVectorNear(centred.bounds().extents, {1.0f, 0.5f, 0.0f});

  // The pivot at (0, 1) is the top-left corner, so the box reaches right by 200 / 50 = 4 and down
  // by 100 / 50 = 2. Where the rectangle lies in the texture has no effect.
  const Sprite cornered(texture, {100.0f, 100.0f, 200.0f, 100.0f}, {0.0f, 1.0f}, 50.0f);
  ExpectVectorNear(cornered.bounds().min(), {0.0f, -2.0f, 0.0f});
  ExpectVectorNear(cornered.bounds().max(), {4.0f, 0.0f, 0.0f});
}

TEST(Sprite, RefusesRectangleOutsideTextureAndBadPixelsPerUnit) {
  const auto texture = std::make_shared<Texture>(64, 64);
  // The rectangle ends at 32 + 64 = 96, beyond the 64-pixel texture.
  EXPECT_THROW(Sprite(texture, {32.0f, 0.0f, 64.0f, 64.0f}), std::invalid_argument);
  EXPECT_THROW(Sprite(texture, {0.0f, 0.0f, 64.0f, 64.0f}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
  EXPECT_THROW(Sprite(texture, {0.0f, 0.0f, -1.0f, 64.0f}), std::invalid_argument);
}

TEST(SpriteRenderer, WorldBoundsCarryParentScaleAndPosition) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& parent = GameObject::Create("ScrollPanel");
  parent.transform().SetPosition({1.0f, 1.0f, 0.0f});
  parent.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
  GameObject& child = GameObject::Create("BaseImage", &parent);
  // The parent's scale applies to this offset too: the pivot corner lands at x = 1 + 0.5 × 2 = 2
  // and y = 1. The 2 × 1 sprite then grows to 4 × 3.
  child.transform().SetLocalPosition({0.5f, 0.0f, -1.0f});
  SpriteRenderer& renderer = child.AddComponent<SpriteRenderer>();
  renderer.sprite = worldtest::BlankSprite(200, 100, {0.0f, 0.0f});  // 2 × 1 units from the pivot corner

  const Bounds bounds = renderer.bounds();
  ExpectVectorNear(bounds.min(), {2.0f, 1.0f, -1.0f});
  ExpectVectorNear(bounds.size(), {4.0f, 3.0f, 0.0f});
  ExpectVectorNear(bounds.center, {4.0f, 2.5f, -1.0f});

  // Mirrored, the pivot corner lies at x = 1 − 0.5 × 2 = 0 and the sprite reaches left to −4. The
  // box must put its corners back in order, so its right edge is 0.
  parent.transform().SetLocalScale({-2.0f, 3.0f, 1.0f});
  EXPECT_NEAR(renderer.bounds().extents.x, 2.0f, kTolerance) << "a mirrored parent keeps a positive size";
  EXPECT_NEAR(renderer.bounds().max().x, 0.0f, kTolerance);
}

TEST(SpriteRenderer, BoundsWithoutSpriteAreAnEmptyBoxAtTheObject) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& object = GameObject::Create("empty");
  object.transform().SetPosition({3.0f, 4.0f, 5.0f});
  // The box has no size but still sits at the object's position, not at the world origin.
  const Bounds bounds = object.AddComponent<SpriteRenderer>().bounds();
  ExpectVectorNear(bounds.center, {3.0f, 4.0f, 5.0f});
  ExpectVectorNear(bounds.extents, {0.0f, 0.0f, 0.0f});
}

TEST(SpriteMask, RectangleFromScaledSpriteOrFromSize) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& object = GameObject::Create("Mask");
  object.transform().SetPosition({250.0f / 100.0f, 0.0f, 0.0f});
  object.transform().SetLocalScale({500.0f, 1000.0f, 1.0f});
  SpriteMask& mask = object.AddComponent<SpriteMask>();
  mask.sprite = worldtest::BlankSprite(1, 1);  // 0.01 units, scaled to 5 × 10

  const Rect fromSprite = mask.worldRect();
  EXPECT_NEAR(fromSprite.width, 5.0f, kTolerance);
  EXPECT_NEAR(fromSprite.height, 10.0f, kTolerance);
  EXPECT_NEAR(fromSprite.center().x, 2.5f, kTolerance);
  // The mask covers x 0 to 5 and y −5 to 5, so this point is just inside the top-left corner and
  // the next just past the left edge.
  EXPECT_TRUE(mask.Contains({0.1f, 4.9f}));
  EXPECT_FALSE(mask.Contains({-0.1f, 0.0f}));

  mask.sprite = nullptr;
  // The size is in local units and scaled like a sprite: 0.01 × 500 = 5 and 0.02 × 1000 = 20. It
  // takes effect once the sprite is gone.
  mask.size = {0.01f, 0.02f};
  const Rect fromSize = mask.worldRect();
  EXPECT_NEAR(fromSize.width, 5.0f, kTolerance);
  EXPECT_NEAR(fromSize.height, 20.0f, kTolerance);
}

}  // namespace
}  // namespace engine
