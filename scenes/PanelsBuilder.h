#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstddef>

namespace quorvex {

class AllNoneController;
class GameConfigController;
class GameController;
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
};

// Builds the interface of a game scene on an overlay canvas on the layer
// "UI": the title, the to-find panel, the start panel (play, study, level
// choice, the sections button, the section counts), the configuration panel
// with the sections list (row template, "ALLNONE" row), the score panel and
// the turn control's icon. Controls are bound to `controller` as scene
// bindings.
class PanelsBuilder {
 public:
  PanelsBuilder() = delete;

  static PanelObjects Build(GameController& controller, std::size_t sectionCount);
};

}  // namespace quorvex
