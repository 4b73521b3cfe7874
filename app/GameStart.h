#pragma once

#include "engine/core/Runtime.h"
#include "scenes/StartSceneBuilder.h"

#include <string>
#include <vector>

namespace quorvex {

// The scene the game opens with: the menu.
inline const std::string& kFirstSceneName = StartSceneBuilder::kSceneName;

// Registers every scene the game can show with `scenes`: the start scene and
// the game scene of each topic whose content is present. Returns the names
// of the topics' game scenes in catalogue order.
std::vector<std::string> RegisterScenes(engine::SceneManager& scenes);

// Registers the scenes and loads the start scene.
void StartGame(engine::Runtime& runtime);

// The desktop's Android side (speech through espeak-ng, the window sent to
// the background for the back key), current while this lives, the speech
// bridge started after the first scene loads, and store links opened as the
// store's web pages. Make it before the first scene loads and end it before
// the runtime.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(engine::Runtime& runtime);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;
};

}  // namespace quorvex
