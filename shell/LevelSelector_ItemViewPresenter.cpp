/*
 * Draws a menu entry's progress and starts its level. Start looks up the score source, draws the
 * score and then lets ShowAvailability override it; FixedUpdate redraws when the stored player id
 * differs from lastPlayer. LoadThisLevel passes the title on through GameData and the scene name
 * to LevelManager.
 */
#include "shell/LevelSelector_ItemViewPresenter.h"

#include "catalogue/GameData.h"
#include "catalogue/MyConstants.h"
#include "engine/core/Runtime.h"
#include "engine/services/Culture.h"
#include "engine/services/Prefs.h"
#include "players/ScoreManager.h"
#include "shell/LevelManager.h"
#include "shell/Wiring.h"

namespace quorvex {
namespace {

std::int32_t StoredCurrentPlayer() { return engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID, 0); }

}  // namespace

void LevelSelector_ItemViewPresenter::Awake() {
  AddClickListener(goLevelButton, *this, &LevelSelector_ItemViewPresenter::LoadThisLevel);
}

void LevelSelector_ItemViewPresenter::Start() {
  if (engine::GameObject* group = percentGameObject.Get()) group->SetActive(true);
  scoreManager = engine::GameObject::FindObjectOfType<ScoreManager>();
  lastPlayer = StoredCurrentPlayer();
  UpdateScore();
  // Comes after UpdateScore, which sets the completion mark from the score; in the reverse order
  // the mark could show on an unavailable entry.
  ShowAvailability();
}

void LevelSelector_ItemViewPresenter::FixedUpdate() {
  if (StoredCurrentPlayer() == lastPlayer) return;
  UpdateScore();
  lastPlayer = StoredCurrentPlayer();
}

void LevelSelector_ItemViewPresenter::UpdateScore() {
  const ScoreManager* scores = scoreManager.Get();
  // Without a ScoreManager the entry shows no progress instead of failing.
  const float p = scores != nullptr ? scores->GetTotalPercentage(gameID, StoredCurrentPlayer()) : 0.0f;
  if (engine::Text* text = percentageText.Get()) {
    // Written as the platform writes percentages, like the game board's.
    text->text = engine::Culture::FormatP0(p, engine::Culture::Current());
  }
  // The fill takes p as a share of 1: 0.4 fills two fifths, and exactly 0 shows 0.03 while the
  // text is still made from the 0.
  if (engine::Image* fill = percentageImage.Get()) fill->SetFillAmount(p == 0.0f ? kEmptyFill : p);
  // Only exactly 1 counts as complete, so 0.996 leaves the mark hidden although it rounds to 100
  // percent.
  if (engine::Image* mark = completeImage.Get()) mark->gameObject().SetActive(p == 1.0f);
}

bool LevelSelector_ItemViewPresenter::IsAvailable() const {
  return engine::Runtime::Current().scenes().IsRegistered(MyConstants::GetSceneName(gameID));
}

void LevelSelector_ItemViewPresenter::ShowAvailability() {
  const bool available = IsAvailable();
  if (engine::GameObject* unavailable = unavailableGameObject.Get()) unavailable->SetActive(!available);
  if (available) return;
  if (engine::GameObject* group = percentGameObject.Get()) group->SetActive(false);
  if (engine::Image* mark = completeImage.Get()) mark->gameObject().SetActive(false);
  if (engine::Button* button = goLevelButton.Get()) button->interactable = false;
}

void LevelSelector_ItemViewPresenter::LoadThisLevel() {
  // Asked again here because the method is public and can be called without going through the
  // disabled button.
  if (!IsAvailable()) return;
  auto* changer = engine::GameObject::FindObjectOfType<LevelManager>();
  // A second tap during a change must not retitle the scene being loaded.
  if (changer == nullptr || LevelManager::ChangeUnderWay()) return;
  // Stored before the load starts, so the title is in place by the time the next scene begins.
  if (const engine::Text* title = titleText.Get()) GameData::windowTitle = title->text;
  changer->LoadLevel(MyConstants::GetSceneName(gameID));
}

}  // namespace quorvex
