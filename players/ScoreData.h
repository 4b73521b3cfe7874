#pragma once

#include "players/Score.h"

#include <vector>

namespace quorvex {

// Root of the scores file: one record per topic and player, in the order
// their first results came in.
struct ScoreData {
  std::vector<Score> allScores;

  bool operator==(const ScoreData&) const = default;
};

}  // namespace quorvex
