/*
 * Casts rays against box and polygon colliders and checks what they hit, where, and how far away.
 * A zero direction asks which collider holds a point, while any other direction walks a segment
 * and reports the nearest entry. Colliders are described in local units and placed by their
 * transforms, so the tests scale, move and rotate the objects and work out the expected world
 * edges by hand. One test goes the whole way from a screen pixel through the main camera to the
 * collider.
 */
#include "WorldTestSupport.h"

#include "engine/services/Screen.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/PolygonCollider2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;
// With no direction in the plane, the cast becomes a test of the start point itself.
constexpr Vector2 kStraightAtThePicture{0.0f, 0.0f};

// A 4 × 2 box (local 8 × 4 at scale 0.5) under a parent at (2, 1).
BoxCollider2D& PictureCollider(GameObject*& pictureRoot) {
  // World edges: half of 8 × 4 is (4, 2), scaled to (2, 1) around (2, 1), so x runs 0 to 4 and y 0
  // to 2. The box is returned and its parent handed out, so a test can switch off either.
  GameObject& root = GameObject::Create("ScrollPanel");
  root.transform().SetPosition({2.0f, 1.0f, 0.0f});
  root.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  GameObject& picture = GameObject::Create("Picture", &root);
  BoxCollider2D& box = picture.AddComponent<BoxCollider2D>();
  box.size = {8.0f, 4.0f};
  pictureRoot = &root;
  return box;
}

TEST(Physics2D, StraightRayReportsColliderHoldingThePoint) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject* root = nullptr;
  BoxCollider2D& box = PictureCollider(root);

  // Just inside the top-right corner at (4, 2). The hit reports the start point and distance 0, as
  // nothing was travelled.
  const RaycastHit2D hit = Physics2D::Raycast({3.9f, 1.9f}, kStraightAtThePicture);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), &box);
  EXPECT_EQ(hit.point, Vector2(3.9f, 1.9f));
  EXPECT_EQ(hit.distance, 0.0f);

  EXPECT_FALSE(Physics2D::Raycast({4.1f, 1.0f}, kStraightAtThePicture)) << "past the scaled right edge";
  EXPECT_FALSE(Physics2D::Raycast({2.0f, -0.1f}, kStraightAtThePicture)) << "below the scaled bottom edge";
}

TEST(Physics2D, OffsetIsInLocalUnits) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject* root = nullptr;
  BoxCollider2D& box = PictureCollider(root);
  box.offset = {4.0f, 0.0f};  // 2 world units at scale 0.5
  // The centre moves from x = 2 to 4, so the box now covers 2 to 6: 5.9 falls inside and 1.9,
  // inside before, falls out.
  EXPECT_TRUE(Physics2D::Raycast({5.9f, 1.0f}, kStraightAtThePicture));
  EXPECT_FALSE(Physics2D::Raycast({1.9f, 1.0f}, kStraightAtThePicture));
}

TEST(Physics2D, SkipsIgnoreRaycastLayerInactiveObjectsAndDisabledColliders) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject* root = nullptr;
  BoxCollider2D& box = PictureCollider(root);
  const Vector2 inside{2.0f, 1.0f};

  // The default mask leaves this layer out, while a mask naming all layers still finds the
  // collider.
  box.gameObject().layer = kLayerIgnoreRaycast;
  EXPECT_FALSE(Physics2D::Raycast(inside, kStraightAtThePicture));
  EXPECT_TRUE(Physics2D::Raycast(inside, kStraightAtThePicture, 1.0f, Physics2D::AllLayers));
  // A mask holds one bit for each layer, so this one lets through the UI layer and nothing else.
  EXPECT_FALSE(Physics2D::Raycast(inside, kStraightAtThePicture, 1.0f, 1 << kLayerUI)) << "mask without its layer";

  box.gameObject().layer = kLayerDefault;
  root->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast(inside, kStraightAtThePicture)) << "a parent switched off hides the collider";
  root->SetActive(true);
  box.SetEnabled(false);
  EXPECT_FALSE(Physics2D::Raycast(inside, kStraightAtThePicture));
  box.SetEnabled(true);
  // Found again with everything switched back on, so the misses above came from the switches and
  // not from a lost collider.
  EXPECT_TRUE(Physics2D::Raycast(inside, kStraightAtThePicture));
}

TEST(Physics2D, ScreenTapThroughMainCameraHitsAtTheTappedWorldPoint) {
  Runtime runtime(worldtest::QuietOptions());
  Screen::Get().SetSize(1000, 500);
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;
  GameObject* root = nullptr;
  PictureCollider(root);

  // 0.02 units per pixel from the centre pixel (500, 250): pixel (650, 300) is world (3, 1),
  // inside the box (x 0..4); pixel (750, 300) is world (5, 1), past it.
  const Ray inside = Camera::main()->ScreenPointToRay({650.0f, 300.0f, 0.0f});
  // The camera looks along z, so its direction has x and y of 0 and this is a point test at the
  // tapped place.
  const RaycastHit2D hit = Physics2D::Raycast(inside.origin.XY(), inside.direction.XY());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 3.0f, kTolerance);
  EXPECT_NEAR(hit.point.y, 1.0f, kTolerance);

  const Ray outside = Camera::main()->ScreenPointToRay({750.0f, 300.0f, 0.0f});
  EXPECT_FALSE(Physics2D::Raycast(outside.origin.XY(), outside.direction.XY()));
}

TEST(Physics2D, SegmentCastFindsNearestEntryWithinDistance) {
  Runtime runtime(worldtest::QuietOptions());
  BoxCollider2D& nearBox = GameObject::Create("near").AddComponent<BoxCollider2D>();  // x -0.5 .. 0.5
  GameObject& farObject = GameObject::Create("far");
  farObject.transform().SetPosition({5.0f, 0.0f, 0.0f});
  BoxCollider2D& farBox = farObject.AddComponent<BoxCollider2D>();  // made later, nearer to a ray from the right

  // The direction has length 2 to show that it is normalised: from x = −5 to the edge at −0.5 is
  // 4.5 units, which would be 2.25 if counted in directions.
  const RaycastHit2D fromLeft = Physics2D::Raycast({-5.0f, 0.2f}, {2.0f, 0.0f});
  ASSERT_TRUE(fromLeft);
  EXPECT_EQ(fromLeft.collider.Get(), &nearBox);
  EXPECT_NEAR(fromLeft.distance, 4.5f, kTolerance) << "distance in world units, not in units of the direction";
  EXPECT_NEAR(fromLeft.point.x, -0.5f, kTolerance);
  EXPECT_NEAR(fromLeft.point.y, 0.2f, kTolerance);

  // From x = 10 to the far box's right edge at 5.5 is again 4.5. A search that returned the first
  // collider made would give the near box here.
  const RaycastHit2D fromRight = Physics2D::Raycast({10.0f, 0.0f}, {-1.0f, 0.0f});
  ASSERT_TRUE(fromRight);
  EXPECT_EQ(fromRight.collider.Get(), &farBox);
  EXPECT_NEAR(fromRight.distance, 4.5f, kTolerance);

  // The reach of 4 stops at x = −1, half a unit short of the edge.
  EXPECT_FALSE(Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 4.0f)) << "ends before the box";
  EXPECT_FALSE(Physics2D::Raycast({-5.0f, 0.0f}, {-1.0f, 0.0f})) << "points away";
  // The boxes reach up to y = 0.5, so a ray at 0.6 clears them.
  EXPECT_FALSE(Physics2D::Raycast({-5.0f, 0.6f}, {1.0f, 0.0f})) << "passes above both";

  // A cast that starts inside a box hits at once at distance 0, not at the edge where it would
  // leave.
  const RaycastHit2D fromInside = Physics2D::Raycast({5.1f, 0.1f}, {0.0f, 1.0f});
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside.collider.Get(), &farBox);
  EXPECT_EQ(fromInside.distance, 0.0f);
}

TEST(Physics2D, DiagonalCastEntersARotatedScaledBox) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& object = GameObject::Create("diamond");
  // Scaled to side 2 and turned by 45°, the box points a corner at the ray, half a diagonal or √2
  // from the centre.
  object.transform().SetLocalRotationZ(45.0f);
  object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  object.AddComponent<BoxCollider2D>();  // a diamond with corners 1.414 from the centre

  const RaycastHit2D hit = Physics2D::Raycast({-3.0f, 0.0f}, {1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, -std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(hit.distance, 3.0f - std::sqrt(2.0f), 1e-3f);
  // Inside the diamond |x| + |y| stays within 1.414; here the sum is 2.4, though each coordinate
  // may be fine for a box that ignores rotation.
  EXPECT_FALSE(Physics2D::Raycast({1.2f, 1.2f}, kStraightAtThePicture)) << "corner of the unrotated square, outside the diamond";
}

// An L: the square 0..2 × 0..2 without its top-right quarter.
const std::vector<Vector2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The point is in the outline's local units; the test maps it to the world.
struct ContainmentCase {
  Vector2 point;
  bool inside;
};

// The points lie clear of the edges, so the table makes no claim about a point exactly on the
// outline.
const ContainmentCase kLShapeCases[] = {
    {{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, true},  {{0.5f, 1.5f}, true},
    {{1.5f, 1.5f}, false},  // the notch
    {{2.5f, 0.5f}, false}, {{-0.1f, 1.0f}, false}, {{0.5f, 2.1f}, false},
};

class PolygonContainment : public ::testing::TestWithParam<ContainmentCase> {};

TEST_P(PolygonContainment, ConcaveOutlineInWorldSpace) {
  Runtime runtime(worldtest::QuietOptions());
  // Local points doubled and moved by (10, 0): local (x, y) lies at world (10 + 2x, 2y).
  GameObject& object = GameObject::Create("section");
  object.transform().SetPosition({10.0f, 0.0f, 0.0f});
  object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  object.AddComponent<PolygonCollider2D>().points = kLShape;

  const ContainmentCase& c = GetParam();
  // Follows the same mapping as the object: the notch point (1.5, 1.5) becomes (13, 3).
  const Vector2 world{10.0f + 2.0f * c.point.x, 2.0f * c.point.y};
  // The hit converts to bool just where a condition is expected, so it is cast to compare with the
  // table.
  EXPECT_EQ(static_cast<bool>(Physics2D::Raycast(world, kStraightAtThePicture)), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Table, PolygonContainment, ::testing::ValuesIn(kLShapeCases));

TEST(Physics2D, PolygonCastStopsAtTheNotchEdgeAndDegenerateOutlinesHoldNothing) {
  Runtime runtime(worldtest::QuietOptions());
  PolygonCollider2D& polygon = GameObject::Create("section").AddComponent<PolygonCollider2D>();
  polygon.points = kLShape;

  // At x = 1.5 the top edge at y = 2 is absent, as it spans x 0 to 1, so the first edge met is the
  // one at y = 1.
  const RaycastHit2D down = Physics2D::Raycast({1.5f, 5.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.point.y, 1.0f, kTolerance) << "the ray falls through the notch onto the lower arm";

  // Two points enclose no area, so even a point lying on the line between them is not a hit, nor
  // is a ray crossing it.
  polygon.points = {{0, 0}, {2, 0}};
  EXPECT_FALSE(Physics2D::Raycast({1.0f, 0.0f}, kStraightAtThePicture));
  EXPECT_FALSE(Physics2D::Raycast({1.0f, 5.0f}, {0.0f, -1.0f}));
}

TEST(Physics2D, ZeroScaleColliderIsNeverHit) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& object = GameObject::Create("flat");
  // A zero scale has no inverse, so world points can't be carried back into local units; both
  // kinds of cast must report a miss.
  object.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  object.AddComponent<BoxCollider2D>();
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, kStraightAtThePicture));
  EXPECT_FALSE(Physics2D::Raycast({-3.0f, 0.0f}, {1.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
