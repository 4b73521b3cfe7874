#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace quorvex {

class ScoreManager;

// One entry of the topic menu: shows the current player's progress in its
// topic (percentage, filled bar, completion mark), follows a change of the
// current player within one physics step, and opens the topic's scene
// through the scene changer. A topic whose game scene is not there (its
// content is still to come) shows as not available and opens nothing.
class LevelSelector_ItemViewPresenter : public engine::Component {
  ENGINE_COMPONENT(LevelSelector_ItemViewPresenter)

 public:
  // The fill shown for no progress at all, so the bar never looks broken.
  static constexpr float kEmptyFill = 0.03f;

  // Set by the scene.
  engine::Ref<engine::Text> percentageText;
  engine::Ref<engine::Image> percentageImage;
  engine::Ref<engine::Image> completeImage;
  engine::Ref<engine::GameObject> percentGameObject;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> goLevelButton;
  GAME_IDs gameID = SKELETAL_SYSTEM;
  // Shown instead of the progress while the topic has no game scene.
  engine::Ref<engine::GameObject> unavailableGameObject;

  engine::Ref<ScoreManager> scoreManager;
  std::int32_t lastPlayer = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void LoadThisLevel();
  // A game scene is registered under the topic's scene name.
  bool IsAvailable() const;

 private:
  void UpdateScore();
  void ShowAvailability();
};

}  // namespace quorvex
