/*
 * Gives interface tests a running engine with a screen of 1000 by 500, and comparisons that allow
 * a small error. The fixture starts a quiet runtime, builds rectangle and canvas objects in it,
 * and steps time by one fixed frame for each call to Frame. Rectangles are compared through the
 * vector version, so a failure names the corner or size as well as the axis.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testsupport {

inline constexpr float kLayoutFrame = 1.0f / 60.0f;
inline constexpr float kLayoutTolerance = 1e-4f;

inline RuntimeOptions QuietLayoutOptions() {
  RuntimeOptions options;
  options.logToStderr = false;
  return options;
}

// The cast to a reference throws std::bad_cast when the object has a plain transform, so pass only
// objects made with a RectTransform.
inline RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }

inline void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, kLayoutTolerance) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, kLayoutTolerance) << what << " y";
}

inline void ExpectNear(Rect actual, Rect expected, const std::string& what = {}) {
  ExpectNear(actual.min(), expected.min(), what + " min");
  ExpectNear(actual.size(), expected.size(), what + " size");
}

// A runtime with a screen of known size, and helpers that build interface objects.
class LayoutTest : public ::testing::Test {
 protected:
  static constexpr int kScreenWidth = 1000;
  static constexpr int kScreenHeight = 500;

  // The runtime is a member, so it is already constructed when the body sets the screen size.
  LayoutTest() : runtime_(QuietLayoutOptions()) { Screen::Get().SetSize(kScreenWidth, kScreenHeight); }

  GameObject& MakeRect(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent);
  }

  GameObject& MakeCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
    GameObject& object = MakeRect(name);
    object.AddComponent<Canvas>().renderMode = mode;
    return object;
  }

  void Frame() { runtime_.Step(kLayoutFrame); }

  Runtime runtime_;
};

}  // namespace engine::testsupport
