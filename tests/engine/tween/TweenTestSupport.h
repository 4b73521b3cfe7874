#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::tweentest {

inline constexpr float kValueTolerance = 1e-3f;

// A headless runtime with 1/60 s frames, and a journal of callbacks.
class TweenTest : public ::testing::Test {
 protected:
  TestRuntime app;
  std::vector<std::string> journal;

  TweenManager& tweens() { return TweenManager::Get(); }
  void Frames(int count) { app.Step(count); }
  std::int64_t frame() { return app.runtime().time().frameCount(); }
  // A callback that writes `label` into the journal.
  std::function<void()> Note(std::string label) {
    return [this, label] { journal.push_back(label); };
  }
  // Writes "label@frame".
  std::function<void()> NoteFrame(std::string label) {
    return [this, label] { journal.push_back(label + "@" + std::to_string(frame())); };
  }
  static Transform& Make(const std::string& name, Vector3 localPosition = {}) {
    Transform& transform = GameObject::Create(name).transform();
    transform.SetLocalPosition(localPosition);
    return transform;
  }
};

}  // namespace engine::tweentest
