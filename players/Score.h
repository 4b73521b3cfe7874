#pragma once

#include "catalogue/GameIds.h"

#include <bit>
#include <cstdint>
#include <string>

namespace quorvex {

// The best result of one player in one topic, as stored in the scores file.
struct Score {
  GAME_IDs gameID = SKELETAL_SYSTEM;
  std::int32_t playerID = 0;
  std::int32_t levelCode = 0;  // 1 basic, 2 advanced
  float score = 0.0f;
  float percentFound = 0.0f;       // 0 to 1
  std::string timePlayed;          // the play-clock text at the end of that game
  float percentTotalFound = 0.0f;  // 0 to 1, against all sections of the topic

  // Equal field by field, floats bit for bit.
  bool operator==(const Score& other) const {
    return gameID == other.gameID && playerID == other.playerID && levelCode == other.levelCode &&
           std::bit_cast<std::uint32_t>(score) == std::bit_cast<std::uint32_t>(other.score) &&
           std::bit_cast<std::uint32_t>(percentFound) == std::bit_cast<std::uint32_t>(other.percentFound) &&
           timePlayed == other.timePlayed &&
           std::bit_cast<std::uint32_t>(percentTotalFound) == std::bit_cast<std::uint32_t>(other.percentTotalFound);
  }
};

}  // namespace quorvex
