#pragma once

#include "players/Player.h"

#include <vector>

namespace quorvex {

// Root of the users file: every player, in the order they were added.
struct PlayerData {
  std::vector<Player> allPlayers;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace quorvex
