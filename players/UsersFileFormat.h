#pragma once

#include "players/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvex {

// The users file's content: a PlayerData as an MS-NRBF stream and back.
class UsersFileFormat {
 public:
  UsersFileFormat() = delete;

  static std::vector<std::uint8_t> Encode(const PlayerData& data);
  // Throws engine::nrbf::FormatError for a stream that holds no PlayerData.
  // Null entries of the players list are left out and counted in
  // `skippedNullPlayers` (when given): they hold no player, and the others stay readable.
  static PlayerData Decode(std::span<const std::uint8_t> bytes, std::size_t* skippedNullPlayers = nullptr);
};

}  // namespace quorvex
