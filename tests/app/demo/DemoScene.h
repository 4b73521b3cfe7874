#pragma once

#include "engine/core/SceneManager.h"

namespace quorvex {

// A small scene that shows what the desktop backend draws: sprites (tinted,
// masked, animated), particles, and the interface controls with text. The
// backend's drawing checks run on it; the game does not ship it.
inline constexpr const char* kDemoSceneName = "Demo";

void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace quorvex
