/*
 * Filters and replaces one topic's switched-off sections within the list that a player keeps for
 * all topics.
 */
#include "players/Player.h"

#include <algorithm>

namespace quorvex {

SectionCodeMap Player::GetRemovedSections(GAME_IDs gameID) const {
  SectionCodeMap codes;
  if (!removedSections) return codes;
  for (const RemovedSection& section : *removedSections) {
    if (section.gameID == gameID) codes.Set(section.sectionCode, true);
  }
  return codes;
}

void Player::SaveRemovedSections(GAME_IDs gameID, const std::vector<std::string>& removedCodes) {
  if (!removedSections) {
    // Runs even when removedCodes is empty: from then on the list is present, which tells "saved
    // with none off" from "never saved".
    removedSections.emplace();
  } else {
    std::erase_if(*removedSections, [gameID](const RemovedSection& section) { return section.gameID == gameID; });
  }
  for (const std::string& code : removedCodes) removedSections->push_back({gameID, code});
}

}  // namespace quorvex
