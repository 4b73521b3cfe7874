/*
 * Keeps the scores in memory and passes them to the file as a whole. Start settles the path and
 * loads the records; lookups then go through GetScoreIndex, and SaveScore and RemovePlayerScores
 * change myData and call WriteData. Before the first ReadData there is no file object, so changes
 * stay in memory, and that read then replaces them.
 */
#include "players/ScoreManager.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

#include <algorithm>

namespace quorvex {

void ScoreManager::Start() {
  filepath = (engine::Application::Get().persistentDataPath() / MyConstants::PP_SCORE_FILE_NAME).string();
  engine::Log::Info(filepath);
  ReadData();
}

std::int32_t ScoreManager::GetScoreIndex(GAME_IDs gameID, std::int32_t playerID) const {
  for (std::size_t i = 0; i < myData.allScores.size(); ++i) {
    const Score& record = myData.allScores[i];
    // The first match wins, so if a file holds duplicates for a topic and player, the later ones
    // are neither read nor updated.
    if (record.gameID == gameID && record.playerID == playerID) return static_cast<std::int32_t>(i);
  }
  return -1;
}

float ScoreManager::GetScore(GAME_IDs gameID, std::int32_t playerID) const {
  const std::int32_t index = GetScoreIndex(gameID, playerID);
  return index < 0 ? 0.0f : myData.allScores[static_cast<std::size_t>(index)].score;
}

void ScoreManager::SaveScore(GAME_IDs gameID, std::int32_t playerID, std::int32_t levelCode, float score,
                             float percentFound, float percentTotalFound, const std::string& timePlayed) {
  const std::int32_t index = GetScoreIndex(gameID, playerID);
  if (index < 0) {
    // Score declares timePlayed before percentTotalFound, the reverse of this method's parameters,
    // and the braces follow Score.
    myData.allScores.push_back(Score{gameID, playerID, levelCode, score, percentFound, timePlayed, percentTotalFound});
    WriteData();
    return;
  }
  Score& record = myData.allScores[static_cast<std::size_t>(index)];
  // With 50 stored, a new 50 changes nothing and writes nothing. The negated form also turns away
  // a NaN, which compares false with everything.
  if (!(score > record.score)) return;
  record.levelCode = levelCode;
  record.score = score;
  record.percentFound = percentFound;
  record.percentTotalFound = percentTotalFound;
  record.timePlayed = timePlayed;
  WriteData();
}

float ScoreManager::GetTotalPercentage(GAME_IDs gameID, std::int32_t playerID) const {
  const std::int32_t index = GetScoreIndex(gameID, playerID);
  if (index < 0) return 0.0f;
  const Score& record = myData.allScores[static_cast<std::size_t>(index)];
  return record.percentTotalFound != 0.0f ? record.percentTotalFound : record.percentFound;
}

void ScoreManager::RemovePlayerScores(std::int32_t playerID) {
  std::erase_if(myData.allScores, [playerID](const Score& record) { return record.playerID == playerID; });
  WriteData();
}

void ScoreManager::ReadData() {
  // filepath is public and may have changed since the last read; a new path gets a new file
  // object, which later writes then use too.
  if (!file_ || file_->path() != filepath) file_.emplace(filepath);
  myData = file_->Read();
}

void ScoreManager::WriteData() {
  if (!file_) return;  // not started: no file to write yet
  file_->Write(myData);
}

}  // namespace quorvex
