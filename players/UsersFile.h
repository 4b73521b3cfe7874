#pragma once

#include "players/DataFile.h"
#include "players/PlayerData.h"

#include <filesystem>

namespace quorvex {

// The users file: the players, read when the player manager starts and
// rewritten whole after every change.
class UsersFile {
 public:
  explicit UsersFile(std::filesystem::path path) : file_(std::move(path)) {}
  UsersFile(std::filesystem::path path, DataFile::Writer writer) : file_(std::move(path), std::move(writer)) {}

  const std::filesystem::path& path() const { return file_.path(); }

  // The stored players; none when there is no file or it is damaged (then
  // kept aside). Empty (null) entries of the players list are skipped with one
  // warning. Avatar names of exactly 9 characters (AvatarName), which no
  // avatar picture has any longer, become the default avatar.
  PlayerData Read();
  bool Write(const PlayerData& data);

 private:
  DataFile file_;
};

}  // namespace quorvex
