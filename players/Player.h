#pragma once

#include "catalogue/GameIds.h"
#include "players/RemovedSection.h"
#include "players/SectionCodeMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The avatar of a new player.
inline constexpr const char* kDefaultAvatar = "Avatar_1_1";

// One player profile, as stored in the users file.
struct Player {
  std::int32_t id = 0;
  std::string name;
  std::string avatar;
  // Switched-off sections of every topic; absent until the player first saves a topic's sections.
  std::optional<std::vector<RemovedSection>> removedSections;

  // The switched-off codes of `gameID`, each mapped to true, in stored order.
  SectionCodeMap GetRemovedSections(GAME_IDs gameID) const;
  // Replaces the records of `gameID` by one per code, in the given order;
  // the records of other topics keep their places.
  void SaveRemovedSections(GAME_IDs gameID, const std::vector<std::string>& removedCodes);

  bool operator==(const Player&) const = default;
};

}  // namespace quorvex
