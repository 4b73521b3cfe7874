/*
 * Drives the start scene's buttons and its review prompt. Start reads the stored counts of
 * finished games and shown prompts and asks ReviewDue. When a prompt is due, it saves the raised
 * prompt count and then schedules ReviewApp, which shows the panel.
 */
#include "shell/StartSceneController.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "shell/Settings_PanelViewPresenter.h"
#include "shell/Wiring.h"

#include <cstddef>

namespace quorvex {

void StartSceneController::Awake() {
  AddClickListener(settingsButton, *this, &StartSceneController::OnSettingsButton);
  AddClickListener(playersButton, *this, &StartSceneController::OnPlayersButton);
}

bool StartSceneController::ReviewDue(int gamesCompleted, int promptsShown) {
  for (std::size_t i = 0; i < kReviewThresholds.size(); ++i) {
    // At 5 finished games k is 2, so a prompt is due with 0 or 1 shown before, but not with 2.
    const int k = static_cast<int>(i) + 1;
    if (gamesCompleted == kReviewThresholds[i] && promptsShown < k) return true;
  }
  return false;
}

void StartSceneController::Start() {
  engine::Prefs& prefs = engine::Prefs::Get();
  const int promptsShown = prefs.GetInt(MyConstants::PP_ASK_FOR_REVIEW_NR, 0);
  if (promptsShown > kLastPromptCount) return;
  const int gamesCompleted = prefs.GetInt(MyConstants::PP_GAMES_COMPLETED, 0);
  if (!ReviewDue(gamesCompleted, promptsShown)) return;
  // Counted when scheduled, not when the panel appears.
  prefs.SetInt(MyConstants::PP_ASK_FOR_REVIEW_NR, promptsShown + 1);
  prefs.Save();
  Invoke(kReviewDelaySeconds, [self = engine::Ref<StartSceneController>(this)] {
    if (StartSceneController* controller = self.Get()) controller->ReviewApp();
  });
}

void StartSceneController::ReviewApp() {
  if (engine::GameObject* panel = reviewPanel.Get()) panel->SetActive(true);
}

void StartSceneController::OnSettingsButton() {
  Settings_PanelViewPresenter* settings = settings_PanelViewPresenter.Get();
  if (settings == nullptr) return;
  // Activated before Setup, because the panel wires its controls when first shown.
  settings->gameObject().SetActive(true);
  settings->Setup();
}

void StartSceneController::OnPlayersButton() {
  if (engine::GameObject* panel = playersPanel.Get()) panel->SetActive(true);
}

}  // namespace quorvex
