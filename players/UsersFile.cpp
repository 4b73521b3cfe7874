#include "players/UsersFile.h"

#include "players/UsersFileFormat.h"

namespace quorvex {

namespace {

constexpr std::size_t kRetiredAvatarNameLength = 9;

}  // namespace

PlayerData UsersFile::Read() {
  PlayerData data;
  file_.Read([&data](std::span<const std::uint8_t> bytes) { data = UsersFileFormat::Decode(bytes); });
  for (Player& player : data.allPlayers) {
    if (player.avatar.size() == kRetiredAvatarNameLength) player.avatar = kDefaultAvatar;
  }
  return data;
}

bool UsersFile::Write(const PlayerData& data) { return file_.Write(UsersFileFormat::Encode(data)); }

}  // namespace quorvex
