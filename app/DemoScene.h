#pragma once

#include "engine/core/SceneManager.h"

namespace quorvex {

// A small scene that shows what the desktop backend draws: sprites (tinted,
// masked, animated), particles, and the interface controls with text. The
// game starts on it while no game scene is registered yet.
inline constexpr const char* kDemoSceneName = "Demo";

void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace quorvex
