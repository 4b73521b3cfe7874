#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/SceneManager.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The pictures of the start scene that the content folder holds, decoded on
// the scene manager's worker thread (files only, no service of the runtime):
// the topic icons "icons/topics/<resource name>.png" and the avatars
// "avatars/Avatar_<d>_<k>.png" (the interface's own sprites and icons come
// through InterfaceSprites). What is missing is logged in one line per
// folder, a picture that cannot be decoded in one line of its own; the scene
// shows a stand-in for each.
class StartSceneAssets {
 public:
  static constexpr const char* kAvatarsFolder = "avatars";
  static constexpr const char* kTopicIconsFolder = "icons/topics";
  // The avatar every new player gets.
  static constexpr const char* kDefaultAvatar = "Avatar_1_1";

  static std::string TopicIconPath(GAME_IDs gameID);
  static std::string AvatarPath(std::string_view name);
  // "Avatar_" + a digit 1 to 9 + "_" + 1 (girl) or 2 (boy).
  static bool IsAvatarName(std::string_view name);

  static std::shared_ptr<StartSceneAssets> Load(const std::filesystem::path& contentDir,
                                                const engine::ProgressReporter& report);

  // The avatars found, in name order (the default one may be missing).
  const std::vector<std::string>& avatarNames() const { return avatarNames_; }
  // The picture at `path` as a sprite named `name` (the file's name when
  // empty), one sprite per picture; nullptr when there is none (main thread).
  std::shared_ptr<engine::Sprite> Picture(const std::string& path, const std::string& name = {}) const;

 private:
  // False when the file is not there.
  bool Decode(const std::filesystem::path& contentDir, const std::string& path);

  std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
  std::vector<std::string> avatarNames_;
  mutable std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};

}  // namespace quorvex
