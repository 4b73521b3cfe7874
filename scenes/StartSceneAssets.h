#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The pictures of the start scene that the content folder holds, read on the
// scene manager's worker thread (files only, no service of the runtime): each
// topic's menu icon "icons/topics/<resource name>.png" (one hand-drawn set,
// so the whole menu has one style) and the accent its
// "topics/<resource name>/topic.json" names ("accent"); and the avatars
// "avatars/Avatar_<d>_<k>.png" (the interface's own sprites and icons come
// through InterfaceSprites). What is missing is logged in one line per kind, a
// picture that cannot be decoded in one line of its own; the scene shows a
// stand-in for each.
class StartSceneAssets {
 public:
  static constexpr const char* kAvatarsFolder = "avatars";
  static constexpr const char* kTopicIconsFolder = "icons/topics";
  // The avatar every new player gets.
  static constexpr const char* kDefaultAvatar = "Avatar_1_1";

  // Where a topic's menu icon lies.
  static std::string TopicIconPath(GAME_IDs gameID);
  static std::string AvatarPath(std::string_view name);
  // "Avatar_" + a digit 1 to 9 + "_" + 1 (girl) or 2 (boy).
  static bool IsAvatarName(std::string_view name);

  static std::shared_ptr<StartSceneAssets> Load(const std::filesystem::path& contentDir,
                                                const engine::ProgressReporter& report);

  // The avatars found, in name order (the default one may be missing).
  const std::vector<std::string>& avatarNames() const { return avatarNames_; }
  // The topic's menu icon; nullptr when there is none (main thread).
  std::shared_ptr<engine::Sprite> TopicIcon(GAME_IDs gameID) const;
  // The accent the topic's content gives it, if any.
  const std::optional<engine::Color>& TopicAccent(GAME_IDs gameID) const;
  // The picture at `path` as a sprite named `name` (the file's name when
  // empty), one sprite per picture; nullptr when there is none (main thread).
  std::shared_ptr<engine::Sprite> Picture(const std::string& path, const std::string& name = {}) const;

 private:
  // False when the file is not there.
  bool Decode(const std::filesystem::path& contentDir, const std::string& path);

  // The accent a topic's description gives its menu entry, if any.
  static std::optional<engine::Color> ReadTopicAccent(const std::filesystem::path& contentDir, GAME_IDs gameID);

  std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
  std::vector<std::string> avatarNames_;
  std::array<std::optional<engine::Color>, kGameIdCount> accents_;
  mutable std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};

}  // namespace quorvex
