#pragma once

#include "engine/core/SceneManager.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "scenes/TopicContent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvex {

// A topic's content decoded for its game scene: the description and every
// picture it names. Loaded on the scene manager's worker thread, so it reads
// files only and touches no service of the runtime.
struct GameSceneAssets {
  TopicContent topic;
  std::vector<std::shared_ptr<engine::Sprite>> frontPictures;
  std::vector<std::shared_ptr<engine::Sprite>> backPictures;
  std::vector<std::shared_ptr<engine::Sprite>> frontBoyPictures;
  std::shared_ptr<engine::Texture> keysFront1;
  std::shared_ptr<engine::Texture> keysBack1;
  std::shared_ptr<engine::Texture> keysFront2;
  std::shared_ptr<engine::Texture> keysBack2;
  // Section overlays by file name.
  std::map<std::string, std::shared_ptr<engine::Sprite>> overlays;

  // Reads "topic.json" of `topicFolder` and decodes its pictures. What cannot
  // be read is logged and left out; the scene is then built without it.
  static std::shared_ptr<GameSceneAssets> Load(const std::filesystem::path& topicFolder,
                                               const engine::ProgressReporter& report);
};

}  // namespace quorvex
