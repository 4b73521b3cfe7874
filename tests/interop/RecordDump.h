#pragma once

#include "players/PlayerData.h"
#include "players/ScoreData.h"

#include <string>

namespace quorvex::testing {

// The records as the reference peer prints them: one record per line,
// strings as "s:" + hex of their UTF-8 bytes, floats as the hex of their bits.
std::string Dump(const PlayerData& data);
std::string Dump(const ScoreData& data);

}  // namespace quorvex::testing
