/*
 * Shared helpers for the world tests: quiet runtime options, blank sprites and stepping by fixed
 * frames.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <memory>

namespace engine::worldtest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline RuntimeOptions QuietOptions() {
  RuntimeOptions options;
  options.logToStderr = false;
  return options;
}

// A sprite over a blank texture of the given pixel size.
inline std::shared_ptr<Sprite> BlankSprite(int width, int height, Vector2 pivot = {0.5f, 0.5f}) {
  return Sprite::Create(std::make_shared<Texture>(width, height, "blank"), pivot);
}

// Runs whole frames until the time is reached, so it rounds up: 0.04 seconds takes three frames,
// about 0.05. Zero or less runs none.
inline void StepSeconds(Runtime& runtime, float seconds) {
  for (float elapsed = 0.0f; elapsed < seconds; elapsed += kFrame) runtime.Step(kFrame);
}

}  // namespace engine::worldtest
