#pragma once

#include "engine/core/Runtime.h"

#include <string>

namespace quorvex {

// Registers every scene the game can show with `scenes`.
void RegisterScenes(engine::SceneManager& scenes);

// The scene the game opens with: "Start" once it is registered, else the demo scene.
std::string FirstSceneName(const engine::SceneManager& scenes);

// Registers the scenes and loads the first one.
void StartGame(engine::Runtime& runtime);

// The desktop's Android side (speech through espeak-ng, the window sent to
// the background for the back key), current while this lives, and the speech
// bridge started after the first scene loads. Make it before the first scene
// loads and end it before the runtime.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(engine::Runtime& runtime);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;
};

}  // namespace quorvex
