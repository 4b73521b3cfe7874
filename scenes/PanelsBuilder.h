#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/GameSceneLayout.h"

#include <cstddef>

namespace quorvex {

class AllNoneController;
class GameConfigController;
class GameController;
class GameOver_PanelViewPresenter;
class Score_PanelViewPresenter;

// The interface objects of a game scene that the controller is wired to.
struct PanelObjects {
  engine::Text* titleText = nullptr;
  engine::Text* configText = nullptr;
  engine::Text* text2Find = nullptr;
  engine::GameObject* startPanel = nullptr;
  engine::GameObject* btnBasic = nullptr;
  engine::GameObject* btnAdvanced = nullptr;
  engine::Toggle* basicLevelToggle = nullptr;
  engine::GameObject* sectionItemTemplate = nullptr;
  engine::GameObject* sectionsListPanel = nullptr;
  AllNoneController* allNone = nullptr;
  GameConfigController* configPanel = nullptr;
  Score_PanelViewPresenter* scorePanel = nullptr;
  engine::Image* imageFrontBack1 = nullptr;
  GameOver_PanelViewPresenter* gameOverPanel = nullptr;
};

// Builds the interface of a game scene on an overlay canvas on the layer
// "UI", laid out by GameSceneLayout: the title bar, the to-find panel, the
// start panel (level choice, play, study, the sections button and counts),
// the configuration panel with the sections list, the score panel, the turn
// and all-labels controls, the help hints and the game-over panel. Controls
// are bound to `controller` as scene bindings.
class PanelsBuilder {
 public:
  PanelsBuilder() = delete;

  static PanelObjects Build(GameController& controller, std::size_t sectionCount, const GameSceneLayout& layout);
};

// The panels of a game in progress and of its end: the score panel, the
// controls row, the help hints and the game-over panel, in the panels' area
// (in landscape the game-over panel also covers the to-find panel above it).
class PlayPanelsBuilder {
 public:
  PlayPanelsBuilder() = delete;

  static void Build(PanelObjects& made, GameController& controller, engine::GameObject& side, const GameSceneLayout& layout);
};

}  // namespace quorvex
