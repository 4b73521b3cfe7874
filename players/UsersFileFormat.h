#pragma once

#include "players/PlayerData.h"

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
  static PlayerData Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace quorvex
