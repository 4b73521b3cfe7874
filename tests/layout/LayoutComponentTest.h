/*
 * Gives the layout tests a running engine and short builders for rectangles, canvases and the main
 * camera. A test sets the screen, builds its objects and calls Frame to let the components work;
 * the builders and SetScreen reach the engine through static calls, not through the fixture's
 * runtime member.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex::layouttest {

// The reference cast throws std::bad_cast for an object made with a plain transform, so pass
// objects made by MakeRect or the builders based on it.
inline engine::RectTransform& RectOf(engine::GameObject& object) {
  return dynamic_cast<engine::RectTransform&>(object.transform());
}

inline engine::GameObject& MakeRect(const std::string& name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// A rectangle that fills its parent.
inline engine::GameObject& MakeFill(const std::string& name, engine::GameObject& parent) {
  engine::GameObject& object = MakeRect(name, &parent);
  engine::RectTransform& rect = RectOf(object);
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  return object;
}

inline engine::GameObject& MakeOverlayCanvas(const std::string& name) {
  engine::GameObject& object = MakeRect(name);
  object.AddComponent<engine::Canvas>();
  return object;
}

inline engine::Camera& MakeMainCamera(float orthographicSize) {
  engine::GameObject& object = engine::GameObject::Create("Main Camera");
  object.tag = std::string(engine::kMainCameraTag);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = orthographicSize;
  return camera;
}

// A headless runtime with frames of 1/60 s and a screen of a chosen size.
class LayoutComponentTest : public ::testing::Test {
 protected:
  static void SetScreen(int width, int height) { engine::Screen::Get().SetSize(width, height); }
  void Frame(int frames = 1) { app.Step(frames); }

  // As a base class member it is built before a derived fixture's members and constructor body,
  // which already create objects.
  engine::TestRuntime app;
};

}  // namespace quorvex::layouttest
