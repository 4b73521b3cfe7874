/*
 * Opens the configuration panel and, on its back button, hides it, brings back the start panel and
 * has the game controller save the list.
 */
#include "quiz/GameConfigController.h"

#include "quiz/GameController.h"

namespace quorvex {

void GameConfigController::Awake() {
  engine::Button* button = backButton.Get();
  if (button == nullptr) return;
  // The listener holds a Ref, so a click after the panel is gone does nothing.
  button->onClick.AddListener([self = engine::Ref<GameConfigController>(this)] {
    if (GameConfigController* panel = self.Get()) panel->OnBackButton();
  });
}

void GameConfigController::Setup() { gameObject().SetActive(true); }

void GameConfigController::OnBackButton() {
  gameObject().SetActive(false);
  if (engine::GameObject* panel = startPanel.Get()) panel->SetActive(true);
  if (GameController* controller = gameController.Get()) controller->SaveSectionsListPanel();
}

}  // namespace quorvex
