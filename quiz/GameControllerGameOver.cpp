// The end of a play game: the result stored as the player's record, the
// finished game counted, and the game-over panel shown.
#include "quiz/GameController.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/services/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "players/ScoreManager.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"

namespace quorvex {

void GameController::GameOver() {
  Score_PanelViewPresenter* score = score_PanelViewPresenter.Get();
  // Stopped before the points, the time bonus and the time label are read below, so that they are
  // taken with the clock at rest.
  if (score != nullptr) score->StopTimer();
  ScoreManager* scores = engine::GameObject::FindObjectOfType<ScoreManager>();

  // 80 points and a time bonus of 22.5 give 102.5, which goes to SaveScore unrounded; only the
  // panel gets whole numbers. Without a score panel the result is 0 points, still passed on with
  // an empty time.
  const float points = score != nullptr ? score->scorePoints + score->timeBonusScore : 0.0f;
  engine::Prefs& prefs = engine::Prefs::Get();
  const std::int32_t playerID = prefs.GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  float best = 0.0f;
  if (scores != nullptr) {
    // The earlier record is read before SaveScore. Read afterwards, it could already include this
    // game, and the panel would have no earlier score to set against the new one.
    best = scores->GetScore(gameID, playerID);
    const std::string timePlayed =
        score != nullptr && score->timePlayedLabel ? score->timePlayedLabel->text : std::string();
    scores->SaveScore(gameID, playerID, currentLevel, points, score != nullptr ? score->scorePercent : 0.0f,
                      score != nullptr ? score->scoreTotalPercent : 0.0f, timePlayed);
  } else {
    ReportOnce("GameController: the scene has no score manager; the result is not stored");
  }

  GameOver_PanelViewPresenter* panel = gameOver_PanelViewPresenter.Get();
  if (panel != nullptr) panel->gameObject().SetActive(true);
  if (engine::GameObject* confetti = confettiPanel.Get()) confetti->SetActive(true);
  engine::TweenManager::Play(GameSceneNames::kShowGameOver);

  // The game is counted even when no score manager or game-over panel was found, since the count
  // lives in the preferences.
  prefs.SetInt(MyConstants::PP_GAMES_COMPLETED, prefs.GetInt(MyConstants::PP_GAMES_COMPLETED) + 1);
  prefs.Save();

  if (panel != nullptr) {
    // Both rounded halves to even (102.5 gives 102, 103.5 gives 104).
    panel->UpdatePanel(engine::Mathf::RoundToInt(points), engine::Mathf::RoundToInt(best));
  } else {
    ReportOnce("GameController: the scene sets no game-over panel; the game ends without one");
  }
}

}  // namespace quorvex
