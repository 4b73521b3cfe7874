/*
 * Loads the start menu's pictures and topic colours from the content folder. Load lists the
 * avatars, then reads an accent and an icon for each game id, and decodes the avatars last.
 * Textures are kept by relative path, and sprites are made from them on first request and cached
 * under the same path. A missing or undecodable picture doesn't stop the load; its lookup later
 * answers null.
 */
#include "scenes/StartSceneAssets.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/FileIO.h"
#include "scenes/TopicContent.h"
#include "scenes/kit/Palette.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvex {
namespace {

constexpr const char* kPictureExtension = ".png";
constexpr std::string_view kAvatarPrefix = "Avatar_";

// Avatar files in the avatars folder, by name.
std::vector<std::string> FindAvatars(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing or unreadable folder sets `error` and gives an empty list instead of an exception.
  // The file check in the loop writes to the same variable, but increment sets it anew before it
  // is tested again.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& file = it->path();
    // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
    if (file.extension() != kPictureExtension || !it->is_regular_file(error)) continue;
    const std::string name = file.stem().string();
    if (StartSceneAssets::IsAvatarName(name)) names.push_back(name);
  }
  // Directory order is unspecified; sorting keeps the avatars in the same order on every run.
  std::sort(names.begin(), names.end());
  return names;
}

constexpr const char* kTopicsFolder = "topics";
void WarnMissing(const std::string& what, const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  engine::Log::Warning("Start: no " + what + " for " + list + "; stand-ins are shown");
}

}  // namespace

std::optional<engine::Color> StartSceneAssets::ReadTopicAccent(const std::filesystem::path& contentDir,
                                                               GAME_IDs gameID) {
  const std::string folder = std::string(kTopicsFolder) + "/" + MyConstants::ResourceFileName(gameID);
  // The checked read: a pipe or a folder in the description's place never hangs the menu.
  const engine::FileRead file = engine::ReadWholeFile(contentDir / folder / TopicContent::kFileName);
  if (!file.ok()) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which the object check below
  // turns into "no accent".
  const nlohmann::json description = nlohmann::json::parse(file.bytes, nullptr, /*allow_exceptions=*/false);
  if (!description.is_object()) return std::nullopt;
  // Optional; a value of the wrong kind is passed over (the game scene reports the description's faults).
  const auto accent = description.find("accent");
  if (accent == description.end() || !accent->is_string()) return std::nullopt;
  return Palette::FromHexText(accent->get_ref<const std::string&>());
}

// The result is also the key of the texture and sprite maps, so loading and lookup must both build
// it here.
std::string StartSceneAssets::TopicIconPath(GAME_IDs gameID) {
  return std::string(kTopicIconsFolder) + "/" + MyConstants::ResourceFileName(gameID) + kPictureExtension;
}

std::string StartSceneAssets::AvatarPath(std::string_view name) {
  return std::string(kAvatarsFolder) + "/" + std::string(name) + kPictureExtension;
}

bool StartSceneAssets::IsAvatarName(std::string_view name) {
  // The length check comes first and makes the fixed positions below valid. "Avatar_3_2" has 7 + 3
  // characters, with '3' at index 7, '_' at 8 and '2' at 9; "Avatar_0_1" and "Avatar_10_1" are
  // refused.
  if (name.size() != kAvatarPrefix.size() + 3 || !name.starts_with(kAvatarPrefix)) return false;
  const char skin = name[kAvatarPrefix.size()];
  const char variant = name[kAvatarPrefix.size() + 2];
  return skin >= '1' && skin <= '9' && name[kAvatarPrefix.size() + 1] == '_' && (variant == '1' || variant == '2');
}

std::shared_ptr<StartSceneAssets> StartSceneAssets::Load(const std::filesystem::path& contentDir,
                                                         const engine::ProgressReporter& report) {
  auto assets = std::make_shared<StartSceneAssets>();
  assets->avatarNames_ = FindAvatars(contentDir / kAvatarsFolder);
  if (std::find(assets->avatarNames_.begin(), assets->avatarNames_.end(), kDefaultAvatar) ==
      assets->avatarNames_.end()) {
    engine::Log::Warning(std::string("Start: no avatar ") + AvatarPath(kDefaultAvatar) + "; players show a stand-in");
  }
  // Every counted picture reports once, found or not, so the last report is exactly 1. With 4
  // topics and 6 avatars each step adds 0.1.
  const std::size_t pictures = static_cast<std::size_t>(kGameIdCount) + assets->avatarNames_.size();
  std::size_t done = 0;
  const auto progress = [&] {
    if (report) report(static_cast<float>(++done) / static_cast<float>(pictures));
  };
  // Missing pictures are told once per kind, naming each.
  std::vector<std::string> missingIcons;
  for (int id = 0; id < kGameIdCount; ++id) {
    const auto gameID = static_cast<GAME_IDs>(id);
    assets->accents_[static_cast<std::size_t>(id)] = ReadTopicAccent(contentDir, gameID);
    // False means only that the file is absent. A damaged icon has already had its own warning in
    // Decode and isn't listed again.
    if (!assets->Decode(contentDir, TopicIconPath(gameID)))
      missingIcons.push_back(MyConstants::ResourceFileName(gameID));
    progress();
  }
  for (const std::string& avatar : assets->avatarNames_) {
    assets->Decode(contentDir, AvatarPath(avatar));
    progress();
  }
  WarnMissing("menu icon", missingIcons);
  return assets;
}

bool StartSceneAssets::Decode(const std::filesystem::path& contentDir, const std::string& path) {
  const std::filesystem::path file = contentDir / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  try {
    // The right side is evaluated before the map is touched, so a failed load leaves no empty
    // entry and Picture finds nothing for this path.
    textures_[path] = engine::Texture::LoadFromFile(file);
  } catch (const engine::TextureLoadError& failure) {
    engine::Log::Warning(std::string("Start: ") + failure.what() + "; a stand-in is shown");
  }
  return true;
}

std::shared_ptr<engine::Sprite> StartSceneAssets::TopicIcon(GAME_IDs gameID) const {
  const auto index = static_cast<std::size_t>(gameID);
  // The accents' size doubles as the range check for ids; a negative id becomes a huge index and
  // is refused too.
  if (index >= accents_.size()) return nullptr;
  return Picture(TopicIconPath(gameID), MyConstants::ResourceFileName(gameID));
}

const std::optional<engine::Color>& StartSceneAssets::TopicAccent(GAME_IDs gameID) const {
  // The method returns a reference, so the empty answer has to outlive the call.
  static const std::optional<engine::Color> none;
  const auto index = static_cast<std::size_t>(gameID);
  return index < accents_.size() ? accents_[index] : none;
}

std::shared_ptr<engine::Sprite> StartSceneAssets::Picture(const std::string& path, const std::string& name) const {
  // `name` counts only when the sprite is first made; a later call with another name gets the
  // cached sprite under its first name.
  const auto made = sprites_.find(path);
  if (made != sprites_.end()) return made->second;
  const auto texture = textures_.find(path);
  if (texture == textures_.end()) return nullptr;
  const std::string spriteName = name.empty() ? std::filesystem::path(path).stem().string() : name;
  auto sprite =
      engine::Sprite::Create(texture->second, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, spriteName);
  sprites_[path] = sprite;
  return sprite;
}

}  // namespace quorvex
