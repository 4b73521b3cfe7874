/*
 * Checks how an orthographic camera maps pixels to world points and back, and which camera counts
 * as the main one. The conversions run from a table, each row giving a camera, a screen size and
 * one place written in both coordinate systems. Screen size is shared state read at each call, so
 * every conversion test sets it before asking. The later tests change tags, active flags and
 * enabled flags and ask for the main camera again after each change.
 */
#include "WorldTestSupport.h"

#include "engine/services/Screen.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// The screen point and the world point name the same place, so one row checks both directions and
// the ray.
struct ConversionCase {
  const char* label;
  float orthographicSize;
  Vector3 cameraPosition;
  int screenWidth;
  int screenHeight;
  Vector3 screenPoint;
  Vector3 worldPoint;
};

// Half the view's height is the orthographic size, and half its width is that times width /
// height. Portrait row: 20.48 × 1080 / 1920 = 11.52, plus the camera's x of 3 gives 14.52, and −2
// + 20.48 = 18.48. Depth row: pixel 200 of 800 is half of the 4/3 half-width to the left, so −1 −
// 2/3, and z is −5 + 5 = 0.
const ConversionCase kConversionCases[] = {
    {"centre of a landscape screen", 5.0f, {0.0f, 0.0f, -10.0f}, 1280, 720, {640.0f, 360.0f, 0.0f}, {0.0f, 0.0f, -10.0f}},
    {"bottom-left corner", 5.0f, {0.0f, 0.0f, -10.0f}, 1280, 720, {0.0f, 0.0f, 0.0f}, {-80.0f / 9.0f, -5.0f, -10.0f}},
    {"top-right of a portrait screen, moved camera", 20.48f, {3.0f, -2.0f, -10.0f}, 1080, 1920, {1080.0f, 1920.0f, 0.0f},
     {14.52f, 18.48f, -10.0f}},
    {"depth is the distance in front of the camera", 1.0f, {-1.0f, 4.0f, -5.0f}, 800, 600, {200.0f, 450.0f, 5.0f},
     {-1.0f - 2.0f / 3.0f, 4.5f, 0.0f}},
};

class CameraConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversion, ScreenAndWorldPointsConvertBothWays) {
  const ConversionCase& c = GetParam();
  Runtime runtime(worldtest::QuietOptions());
  Screen::Get().SetSize(c.screenWidth, c.screenHeight);
  GameObject& object = GameObject::Create("Main Camera");
  object.transform().SetPosition(c.cameraPosition);
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = c.orthographicSize;

  const Vector3 world = camera.ScreenToWorldPoint(c.screenPoint);
  EXPECT_NEAR(world.x, c.worldPoint.x, kTolerance);
  EXPECT_NEAR(world.y, c.worldPoint.y, kTolerance);
  EXPECT_NEAR(world.z, c.worldPoint.z, kTolerance);

  const Vector3 screen = camera.WorldToScreenPoint(c.worldPoint);
  // Pixel values reach 1920, where float rounding is coarser than in world units, so x and y get a
  // wider tolerance.
  EXPECT_NEAR(screen.x, c.screenPoint.x, 1e-2f);
  EXPECT_NEAR(screen.y, c.screenPoint.y, 1e-2f);
  EXPECT_NEAR(screen.z, c.screenPoint.z, kTolerance);

  const Ray ray = camera.ScreenPointToRay(c.screenPoint);
  EXPECT_NEAR(ray.origin.x, c.worldPoint.x, kTolerance);
  EXPECT_NEAR(ray.origin.y, c.worldPoint.y, kTolerance);
  // The origin sits on the near plane whatever depth the screen point carries, so the row with
  // depth 5 expects the same rule as the others.
  EXPECT_NEAR(ray.origin.z, c.cameraPosition.z + camera.nearClipPlane, kTolerance);
  EXPECT_EQ(ray.direction, Vector3(0.0f, 0.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Table, CameraConversion, ::testing::ValuesIn(kConversionCases));

TEST(Camera, ViewportFollowsScreenAspectAndPosition) {
  Runtime runtime(worldtest::QuietOptions());
  Screen::Get().SetSize(1920, 1080);
  GameObject& object = GameObject::Create("Main Camera");
  object.transform().SetPosition({1.0f, 2.0f, -10.0f});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 5.0f;

  const Rect view = camera.viewportWorldRect();
  // The height is twice the orthographic size, 10, and the width is 10 × 1920 / 1080 = 17.7778.
  // Turning the screen upright gives 10 × 1080 / 1920 = 5.625.
  EXPECT_NEAR(view.width, 17.7778f, kTolerance);
  EXPECT_NEAR(view.height, 10.0f, kTolerance);
  EXPECT_NEAR(view.center().x, 1.0f, kTolerance);
  EXPECT_NEAR(view.center().y, 2.0f, kTolerance);

  Screen::Get().SetSize(1080, 1920);
  EXPECT_NEAR(camera.viewportWorldRect().width, 5.625f, kTolerance) << "the screen is read at each call";
}

TEST(Camera, ScreenWithoutHeightGivesFiniteResults) {
  Runtime runtime(worldtest::QuietOptions());
  // Width over height would be 0 / 0 here; the aspect falls back to 1 so the results stay finite.
  Screen::Get().SetSize(0, 0);
  Camera& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
  const Vector3 world = camera.ScreenToWorldPoint({10.0f, 10.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
  EXPECT_EQ(camera.aspect(), 1.0f);
}

TEST(Camera, MainPrefersActiveTaggedCameraThenFirstActive) {
  Runtime runtime(worldtest::QuietOptions());
  EXPECT_EQ(Camera::main(), nullptr);

  // Made first, so the tagged camera can't win by its place in the order.
  Camera& untagged = GameObject::Create("Overlay Camera").AddComponent<Camera>();
  GameObject& taggedObject = GameObject::Create("Main Camera");
  taggedObject.tag = "MainCamera";
  Camera& tagged = taggedObject.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &tagged);

  taggedObject.SetActive(false);
  EXPECT_EQ(Camera::main(), &untagged);

  taggedObject.SetActive(true);
  // A disabled component on an active object is passed over just like an inactive object.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &untagged);

  untagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ClonedCameraIsFoundAndDestroyedOneIsNot) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& original = GameObject::Create("Camera");
  original.AddComponent<Camera>().orthographicSize = 7.0f;
  GameObject& clone = GameObject::Instantiate(original);
  // With the original inactive, the clone is the one camera left to find, which shows that cloning
  // registers it.
  original.SetActive(false);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(&Camera::main()->gameObject(), &clone);
  EXPECT_EQ(Camera::main()->orthographicSize, 7.0f);

  GameObject::Destroy(clone);
  // The lookup comes after a step, so the test doesn't say whether the camera is already gone
  // right after Destroy.
  runtime.Step(worldtest::kFrame);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
