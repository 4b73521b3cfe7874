#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/BoardBuilder.h"
#include "scenes/GameSceneAssets.h"
#include "scenes/PanelsBuilder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex {

// Makes every topic's game scene from that topic's content: one builder for
// all topics. A topic has a game scene when its content folder
// "topics/<resource name>" holds a "topic.json" (docs/content.md).
class GameSceneBuilder {
 public:
  GameSceneBuilder() = delete;

  static constexpr const char* kTopicsFolder = "topics";

  // Registers the game scene of every topic with content under its scene
  // name (both names for the topics with a girl and a boy scene); returns the
  // names registered.
  static std::vector<std::string> RegisterTopics(engine::SceneManager& scenes);
  // Registers one scene built from the topic folder `topicFolder`.
  static void Register(engine::SceneManager& scenes, const std::string& sceneName, std::filesystem::path topicFolder);

  // Creates the scene's objects from decoded assets (main thread).
  static void Build(const GameSceneAssets& assets);

 private:
  // Ties the world to the interface: the camera to the picture's area, what
  // is drawn at the interface's size to the interface's canvas, the mask to
  // its slider, the panels that start hidden, the miss to the card's shake.
  static void WireLayout(const BoardObjects& board, const PanelObjects& panels);
};

}  // namespace quorvex
