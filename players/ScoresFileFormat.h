#pragma once

#include "players/ScoreData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvex {

// The scores file's content: a ScoreData as an MS-NRBF stream and back.
class ScoresFileFormat {
 public:
  ScoresFileFormat() = delete;

  static std::vector<std::uint8_t> Encode(const ScoreData& data);
  // Throws engine::nrbf::FormatError for a stream that holds no ScoreData.
  static ScoreData Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace quorvex
