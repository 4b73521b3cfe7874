/*
 * Reads and writes the players through DataFile and UsersFileFormat, and tidies what was read
 * before handing it on.
 */
#include "players/UsersFile.h"

#include "engine/core/Log.h"
#include "players/AvatarName.h"
#include "players/UsersFileFormat.h"

namespace quorvex {

PlayerData UsersFile::Read() {
  PlayerData data;
  std::size_t emptyEntries = 0;
  file_.Read([&](std::span<const std::uint8_t> bytes) { data = UsersFileFormat::Decode(bytes, &emptyEntries); });
  if (emptyEntries > 0) {
    engine::Log::Warning("Users file '" + path().string() + "': skipped " + std::to_string(emptyEntries) +
                         " empty entries of the players list and kept the other players");
  }
  for (Player& player : data.allPlayers) {
    // Changes only the players in memory; the file keeps the old name until the next Write.
    if (AvatarName::IsRetired(player.avatar)) player.avatar = kDefaultAvatar;
  }
  return data;
}

bool UsersFile::Write(const PlayerData& data) { return file_.Write(UsersFileFormat::Encode(data)); }

}  // namespace quorvex
