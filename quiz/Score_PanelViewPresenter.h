#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace quorvex {

// The score panel of a play game: counts every finished target green (found
// at the first try), yellow (after one miss) or red (after two), and from the
// counts the points, the time bonus and two percentages; runs the play clock.
class Score_PanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Score_PanelViewPresenter)

 public:
  static constexpr float kGreenPoints = 50.0f;
  static constexpr float kYellowPoints = 25.0f;
  // Each second under MAX_TIME_BONUS earns this many bonus points.
  static constexpr float kBonusPerSecond = 3.0f;

  // Prepares the panel for a new play game.
  void InitScore();
  void StartTimer();
  void StopTimer();
  // Counts one finished target with its misses and the seconds since it was named.
  void UpdateScore(std::int32_t numberOfFails, float timeSpent);
  // Rewrites the count, points and percent labels (not the clock).
  void UpdateScoreLabels();
  // The play clock.
  void Update() override;

  // "M:SS" as "MM:SS", or "H:MM:SS" from the first hour on (hours within a day).
  static std::string FormatPlayTime(float seconds);

 private:
  void ReportNoTotal();

  float MAX_TIME_BONUS = 5.0f;
  float timer = 0.0f;
  bool timerRunning = false;
  bool reportedNoTotal = false;

 public:
  // Set by the scene.
  engine::Ref<engine::Text> greenScoreLabel;
  engine::Ref<engine::Text> yellowScoreLabel;
  engine::Ref<engine::Text> redScoreLabel;
  engine::Ref<engine::Text> scorePointsLabel;
  engine::Ref<engine::Text> scorePercentLabel;
  engine::Ref<engine::Text> timePlayedLabel;

  float greenScore = 0.0f;
  float yellowScore = 0.0f;
  float redScore = 0.0f;
  // 50 per green plus 25 per yellow.
  float scorePoints = 0.0f;
  float timeBonusScore = 0.0f;
  // Fractions 0..1: weighted found targets over the targets finished, and over totalSections.
  float scorePercent = 0.0f;
  float scoreTotalPercent = 0.0f;
  // Whole seconds counted by the clock.
  float timePlayed = 0.0f;
  // The section total of scoreTotalPercent; written by the game controller.
  std::int32_t totalSections = 0;
};

}  // namespace quorvex
