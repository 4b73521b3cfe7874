/*
 * Turns decoded records into plain text that can be compared with the peer's print. Strings become
 * hex and floats become their bits, so a space or line break in a name cannot upset the line
 * format, and two floats match only if they are identical.
 */
#include "RecordDump.h"

#include <bit>
#include <cstdio>

namespace quorvex::testing {

namespace {

std::string Text(const std::string& value) {
  std::string out = "s:";
  char hex[3];
  // The byte has to be unsigned: a negative char would widen to something like ffffffc3 and be cut
  // to "ff". "Ab" gives "s:4162", and an empty string gives just "s:".
  for (unsigned char byte : value) {
    std::snprintf(hex, sizeof hex, "%02x", byte);
    out += hex;
  }
  return out;
}

// 1.0f gives "3f800000" and -0.0f gives "80000000", so the sign of zero is kept.
std::string Bits(float value) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", std::bit_cast<std::uint32_t>(value));
  return hex;
}

}  // namespace

std::string Dump(const PlayerData& data) {
  std::string out = "users " + std::to_string(data.allPlayers.size()) + "\n";
  for (const Player& player : data.allPlayers) {
    // The last field tells an absent section list, "null", from an empty one, "0"; neither is
    // followed by section lines.
    out += "player " + std::to_string(player.id) + " " + Text(player.name) + " " + Text(player.avatar) + " " +
           (player.removedSections ? std::to_string(player.removedSections->size()) : "null") + "\n";
    if (!player.removedSections) continue;
    for (const RemovedSection& section : *player.removedSections) {
      out += "section " + std::to_string(section.gameID) + " " + Text(section.sectionCode) + "\n";
    }
  }
  return out;
}

std::string Dump(const ScoreData& data) {
  std::string out = "scores " + std::to_string(data.allScores.size()) + "\n";
  for (const Score& score : data.allScores) {
    out += "score " + std::to_string(score.gameID) + " " + std::to_string(score.playerID) + " " +
           std::to_string(score.levelCode) + " " + Bits(score.score) + " " + Bits(score.percentFound) + " " +
           Text(score.timePlayed) + " " + Bits(score.percentTotalFound) + "\n";
  }
  return out;
}

}  // namespace quorvex::testing
