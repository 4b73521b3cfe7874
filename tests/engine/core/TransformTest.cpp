/*
 * Checks how a child's local position, scale and rotation combine with its parent's, and how world
 * values are taken back into local ones. The scale test uses numbers that floats hold exactly and
 * compares for equality; the rotation test needs a tolerance.
 */
#include "CoreTestSupport.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Transform, WorldPositionScaleAndInverse) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& root = GameObject::Create("root");
  root.transform().SetLocalPosition({2, 1, 0});
  root.transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject& child = GameObject::Create("child", &root);
  child.transform().SetLocalPosition({4, -2, -5});
  child.transform().SetLocalScale({2, 3, 1});

  // The parent's scale applies before its offset: 2 + 0.5 * 4 = 4 and 1 + 0.5 * -2 = 0.
  EXPECT_EQ(child.transform().position(), Vector3(4, 0, -5));
  EXPECT_EQ(child.transform().lossyScale(), Vector3(1, 1.5f, 1));
  // Subtracts the world position, then divides by the combined scale: (5 - 4) / 1, (1.5 - 0) /
  // 1.5, (0 + 5) / 1.
  EXPECT_EQ(child.transform().InverseTransformPoint({5, 1.5f, 0}), Vector3(1, 1, 5));

  // Setting a world position solves for the local one: (0 - 2) / 0.5 = -4 and (0 - 1) / 0.5 = -2.
  child.transform().SetPosition({0, 0, 0});
  EXPECT_EQ(child.transform().localPosition(), Vector3(-4, -2, 0));
}

TEST(Transform, RotationAboutZ) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& root = GameObject::Create("root");
  root.transform().SetLocalRotationZ(90.0f);
  GameObject& child = GameObject::Create("child", &root);
  child.transform().SetLocalPosition({1, 0, 0});
  const Vector3 p = child.transform().position();
  // A positive quarter turn carries (1, 0) to (0, 1).
  EXPECT_NEAR(p.x, 0.0f, 1e-6f);
  EXPECT_NEAR(p.y, 1.0f, 1e-6f);
  const Vector3 back = root.transform().InverseTransformPoint(p);
  EXPECT_NEAR(back.x, 1.0f, 1e-6f);
  EXPECT_NEAR(back.y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
