#include "scenes/StartSceneAssets.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <system_error>

namespace quorvex {
namespace {

constexpr const char* kPictureExtension = ".png";
constexpr std::string_view kAvatarPrefix = "Avatar_";

// Avatar files in the avatars folder, by name.
std::vector<std::string> FindAvatars(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() != kPictureExtension || !it->is_regular_file(error)) continue;
    const std::string name = file.stem().string();
    if (StartSceneAssets::IsAvatarName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string StartSceneAssets::TopicIconPath(GAME_IDs gameID) {
  return std::string(kTopicIconsFolder) + "/" + MyConstants::ResourceFileName(gameID) + kPictureExtension;
}

std::string StartSceneAssets::AvatarPath(std::string_view name) {
  return std::string(kAvatarsFolder) + "/" + std::string(name) + kPictureExtension;
}

bool StartSceneAssets::IsAvatarName(std::string_view name) {
  if (name.size() != kAvatarPrefix.size() + 3 || !name.starts_with(kAvatarPrefix)) return false;
  const char skin = name[kAvatarPrefix.size()];
  const char variant = name[kAvatarPrefix.size() + 2];
  return skin >= '1' && skin <= '9' && name[kAvatarPrefix.size() + 1] == '_' && (variant == '1' || variant == '2');
}

std::shared_ptr<StartSceneAssets> StartSceneAssets::Load(const std::filesystem::path& contentDir,
                                                         const engine::ProgressReporter& report) {
  auto assets = std::make_shared<StartSceneAssets>();
  assets->avatarNames_ = FindAvatars(contentDir / kAvatarsFolder);
  if (std::find(assets->avatarNames_.begin(), assets->avatarNames_.end(), kDefaultAvatar) == assets->avatarNames_.end()) {
    engine::Log::Warning(std::string("Start: no picture ") + AvatarPath(kDefaultAvatar) + "; players show a stand-in");
  }
  std::vector<std::string> paths;
  for (int id = 0; id < kGameIdCount; ++id) paths.push_back(TopicIconPath(static_cast<GAME_IDs>(id)));
  for (const std::string& avatar : assets->avatarNames_) paths.push_back(AvatarPath(avatar));
  // Missing pictures are told once per folder, naming each.
  std::map<std::string, std::vector<std::string>> missing;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!assets->Decode(contentDir, paths[i])) {
      const std::filesystem::path path(paths[i]);
      missing[path.parent_path().string()].push_back(path.stem().string());
    }
    if (report) report(static_cast<float>(i + 1) / static_cast<float>(paths.size()));
  }
  for (const auto& [folder, names] : missing) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    engine::Log::Warning("Start: no picture in " + folder + " for " + list + "; stand-ins are shown");
  }
  return assets;
}

bool StartSceneAssets::Decode(const std::filesystem::path& contentDir, const std::string& path) {
  const std::filesystem::path file = contentDir / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  try {
    textures_[path] = engine::Texture::LoadFromFile(file);
  } catch (const engine::TextureLoadError& failure) {
    engine::Log::Warning(std::string("Start: ") + failure.what() + "; a stand-in is shown");
  }
  return true;
}

std::shared_ptr<engine::Sprite> StartSceneAssets::Picture(const std::string& path, const std::string& name) const {
  const auto made = sprites_.find(path);
  if (made != sprites_.end()) return made->second;
  const auto texture = textures_.find(path);
  if (texture == textures_.end()) return nullptr;
  const std::string spriteName = name.empty() ? std::filesystem::path(path).stem().string() : name;
  auto sprite = engine::Sprite::Create(texture->second, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, spriteName);
  sprites_[path] = sprite;
  return sprite;
}

}  // namespace quorvex
