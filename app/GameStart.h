#pragma once

#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace quorvex {

// Registers every scene the game can show with `scenes`: the game scene of
// each topic whose content is present, and the demo scene. Returns the names
// of the topics' game scenes in catalogue order.
std::vector<std::string> RegisterScenes(engine::SceneManager& scenes);

// The scene the game opens with: "Start" once it is registered, else the
// first topic's game scene, else the demo scene.
std::string FirstSceneName(const engine::SceneManager& scenes, const std::vector<std::string>& topicScenes);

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
