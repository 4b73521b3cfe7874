#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/Component.h"
#include "players/ScoreData.h"
#include "players/ScoresFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvex {

// Owns the score records: per topic and player one Score holding the best
// result. Reads the scores file when its scene starts and rewrites it whole
// after every change. Other components find it by type.
class ScoreManager : public engine::Component {
  ENGINE_COMPONENT(ScoreManager)

 public:
  using ScoreData = quorvex::ScoreData;

  // Starts before the components that read the scores when they start.
  static constexpr int kExecutionOrder = -100;

  std::string filepath;
  ScoreData myData;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;

  // Index in allScores of the first record of (gameID, playerID), or -1.
  std::int32_t GetScoreIndex(GAME_IDs gameID, std::int32_t playerID) const;
  // The stored points; 0 without a record.
  float GetScore(GAME_IDs gameID, std::int32_t playerID) const;
  // Appends the first result of a topic and player whatever its points;
  // later results replace the record only with strictly more points.
  void SaveScore(GAME_IDs gameID, std::int32_t playerID, std::int32_t levelCode, float score, float percentFound,
                 float percentTotalFound, const std::string& timePlayed);
  // percentTotalFound, else percentFound when that is 0; 0 without a record.
  float GetTotalPercentage(GAME_IDs gameID, std::int32_t playerID) const;
  // Removes every record of the player and rewrites the file, even when none was removed.
  void RemovePlayerScores(std::int32_t playerID);

  void ReadData();
  void WriteData();

 private:
  std::optional<ScoresFile> file_;
};

}  // namespace quorvex
