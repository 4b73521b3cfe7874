#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <array>

namespace quorvex {

class Settings_PanelViewPresenter;

// The start scene's controller: opens the settings panel and the players
// panel, and when the scene starts asks for a store review after set numbers
// of finished games.
class StartSceneController : public engine::Component {
  ENGINE_COMPONENT(StartSceneController)

 public:
  // A prompt is due when the count of finished games equals the k-th entry
  // (k from 1) and fewer than k prompts were shown.
  static constexpr std::array<int, 7> kReviewThresholds = {1, 5, 10, 15, 20, 25, 30};
  // Above this many prompts none comes again (999 once the review page was opened).
  static constexpr int kLastPromptCount = 7;
  static constexpr float kReviewDelaySeconds = 0.5f;

  // Set by the scene.
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<Settings_PanelViewPresenter> settings_PanelViewPresenter;
  engine::Ref<engine::Button> playersButton;
  engine::Ref<engine::GameObject> playersPanel;
  engine::Ref<engine::GameObject> reviewPanel;

  void Awake() override;
  void Start() override;

  void ReviewApp();

  // Whether a prompt is due after `gamesCompleted` finished games when
  // `promptsShown` prompts were shown before.
  static bool ReviewDue(int gamesCompleted, int promptsShown);

 private:
  void OnSettingsButton();
  void OnPlayersButton();
};

}  // namespace quorvex
