#pragma once

#include "catalogue/MyConstants.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace quorvex {

class StartSceneAssets;

// The start scene "Start", the game's menu: start-up defaults, the player
// and score managers, the sound-effect player, the scene changer with its
// overlay, and on one canvas the topic menu, the players, settings,
// language, other-apps and review panels and the message window. Its
// pictures are decoded on the load worker (StartSceneAssets).
class StartSceneBuilder {
 public:
  StartSceneBuilder() = delete;

  static inline const std::string& kSceneName = MyConstants::START_SCENE_NAME;
  static constexpr const char* kCanvasName = "Canvas";
  static constexpr const char* kModalWindowName = "ModalWindow";

  static void Register(engine::SceneManager& scenes);
  // Creates the scene's objects (main thread).
  static void Build(const StartSceneAssets& assets);

  // The avatar pictures, named like the avatars, in name order; a stand-in
  // named "Avatar_1_1" comes first when the content has no such picture.
  static std::vector<std::shared_ptr<engine::Sprite>> AvatarSprites(const StartSceneAssets& assets);
};

}  // namespace quorvex
