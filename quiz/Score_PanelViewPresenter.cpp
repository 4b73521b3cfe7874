/*
 * Keeps the running result of a game and writes it to the panel's labels. InitScore clears the
 * counts and leaves the clock stopped, so StartTimer has to follow before Update counts time.
 * UpdateScore raises one colour count per finished target and derives the points and both
 * percentages from the counts, while the time bonus adds up from call to call.
 */
#include "quiz/Score_PanelViewPresenter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Culture.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "quiz/GameSceneNames.h"

#include <algorithm>
#include <cstdio>

namespace quorvex {
namespace {

constexpr char kPointsTerm[] = "pts";
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kHoursPerDay = 24;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* element = label.Get()) element->text = std::move(text);
}

// The counts grow in steps of 1, so the cast loses nothing and keeps decimals out of the label.
std::string WholeNumber(float count) { return std::to_string(static_cast<std::int64_t>(count)); }

}  // namespace

void Score_PanelViewPresenter::InitScore() {
  engine::TweenManager::Play(GameSceneNames::kShowScorePanel);
  timePlayed = 0.0f;
  timerRunning = false;
  greenScore = 0.0f;
  yellowScore = 0.0f;
  redScore = 0.0f;
  scorePoints = 0.0f;
  timeBonusScore = 0.0f;
  scorePercent = 0.0f;
  UpdateScoreLabels();
}

void Score_PanelViewPresenter::StartTimer() { timerRunning = true; }

void Score_PanelViewPresenter::StopTimer() { timerRunning = false; }

void Score_PanelViewPresenter::UpdateScore(std::int32_t numberOfFails, float timeSpent) {
  const std::string* tween = nullptr;
  if (numberOfFails == 0) {
    greenScore += 1.0f;
    tween = &GameSceneNames::kShowGreenScore;
  } else if (numberOfFails == 1) {
    yellowScore += 1.0f;
    tween = &GameSceneNames::kShowYellowScore;
  } else {
    redScore += 1.0f;
    tween = &GameSceneNames::kShowRedScore;
  }
  engine::TweenManager::Restart(*tween);

  // A yellow counts half: 3 green, 1 yellow and 1 red give 3.5, so scorePercent is 3.5 / 5 = 0.7.
  // One count was raised just above, so the divisor is at least 1.
  const float found = greenScore + 0.5f * yellowScore;
  scorePercent = found / (greenScore + yellowScore + redScore);
  if (totalSections > 0) {
    // The total counts the advanced sections left on, whichever level is played: a basic game with
    // more targets than that would make the topic more than complete, so it stops at the whole.
    scoreTotalPercent = std::min(found / static_cast<float>(totalSections), 1.0f);
  } else {
    ReportNoTotal();
  }
  scorePoints = kYellowPoints * yellowScore + kGreenPoints * greenScore;

  // A red target earns no bonus, however quick. A green or yellow one finished after 2 s adds (5 -
  // 2) * 3 = 9 points.
  if (numberOfFails <= 1 && timeSpent < MAX_TIME_BONUS) timeBonusScore += (MAX_TIME_BONUS - timeSpent) * kBonusPerSecond;
  UpdateScoreLabels();
}

void Score_PanelViewPresenter::ReportNoTotal() {
  if (reportedNoTotal) return;
  // The flag is not cleared by InitScore, so the warning appears once in the life of the
  // component, not once per game.
  reportedNoTotal = true;
  engine::Log::Warning("Score_PanelViewPresenter: the section total is 0; the total percentage stays at " +
                       std::to_string(scoreTotalPercent));
}

void Score_PanelViewPresenter::UpdateScoreLabels() {
  const std::string culture = engine::Culture::Current();
  SetText(greenScoreLabel, WholeNumber(greenScore));
  SetText(yellowScoreLabel, WholeNumber(yellowScore));
  SetText(redScoreLabel, WholeNumber(redScore));
  SetText(scorePointsLabel, engine::Culture::FormatN0(static_cast<double>(scorePoints + timeBonusScore), culture) + " " +
                                engine::Localization::Get().Translate(kPointsTerm));
  SetText(scorePercentLabel, engine::Culture::FormatP0(scorePercent, culture));
}

void Score_PanelViewPresenter::Update() {
  if (!timerRunning) return;
  timer += engine::Time::Get().deltaTime();
  // At most one second is counted per frame; after a long frame the rest is worked off in the
  // frames that follow. With 0.98 in the timer, a frame of 0.05 s counts a second and leaves 0.03.
  if (timer > 1.0f) {
    timePlayed += 1.0f;
    SetText(timePlayedLabel, FormatPlayTime(timePlayed));
    // The excess carries over to the next second, so the clock keeps real time.
    timer -= 1.0f;
  }
}

// Cuts fractions of a second off. 75 gives "01:15" and 3725 gives "1:02:05"; hours wrap after 23,
// so 90000 (25 hours) gives "1:00:00".
std::string Score_PanelViewPresenter::FormatPlayTime(float seconds) {
  const auto total = static_cast<std::int64_t>(seconds);
  const std::int64_t hours = (total / kSecondsPerHour) % kHoursPerDay;
  const std::int64_t minutes = (total / kSecondsPerMinute) % kSecondsPerMinute;
  const std::int64_t rest = total % kSecondsPerMinute;
  char text[32];
  if (hours != 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                  static_cast<long long>(rest));
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(rest));
  }
  return text;
}

}  // namespace quorvex
