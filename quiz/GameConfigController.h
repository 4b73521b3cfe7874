#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quorvex {

class GameController;

// The configuration panel of a game scene, which holds the sections on/off
// list. Its back button closes it, shows the start panel again and stores the
// switched-off sections.
class GameConfigController : public engine::Component {
  ENGINE_COMPONENT(GameConfigController)

 public:
  void Awake() override;
  // Shows the configuration panel.
  void Setup();

  // Set by the scene.
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::GameObject> startPanel;
  engine::Ref<GameController> gameController;

 private:
  void OnBackButton();
};

}  // namespace quorvex
