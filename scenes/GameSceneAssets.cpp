/*
 * Turns a topic folder into the decoded content its game scene is built from. Load parses the
 * description first, since that names the pictures, then decodes them into a local map keyed by
 * file name, and last draws sprites and key textures from that map, so uses of one file share one
 * texture. Failures are logged rather than thrown on: a picture that did not load ends up as a
 * null pointer.
 */
#include "scenes/GameSceneAssets.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/FileIO.h"

#include <exception>

namespace quorvex {
namespace {

// Share of the load's progress the description takes; the pictures take the rest.
constexpr float kDescriptionShare = 0.1f;

// Decodes one picture of the topic; any failure is one error naming the file.
std::shared_ptr<engine::Texture> LoadPicture(const std::filesystem::path& file, const std::string& name,
                                             const std::string& topicName) {
  try {
    return engine::Texture::LoadFromFile(file, name);
  } catch (const engine::TextureLoadError& error) {
    engine::Log::Error("Topic " + topicName + ": " + error.what() + "; the scene is built without it");
  } catch (const std::exception& error) {
    engine::Log::Error("Topic " + topicName + ": cannot load " + file.string() + ": " + error.what() +
                       "; the scene is built without it");
  }
  return nullptr;
}

std::string TopicName(const std::filesystem::path& topicFolder) { return topicFolder.filename().string(); }

// The topic whose resource name the folder carries, for a description whose gameID is unusable.
GAME_IDs TopicOfFolder(const std::string& topicName) {
  // Relies on the GAME_IDs values running from 0 without gaps up to kGameIdCount; the first
  // matching name wins.
  for (int id = 0; id < kGameIdCount; ++id) {
    if (MyConstants::ResourceFileName(static_cast<GAME_IDs>(id)) == topicName) return static_cast<GAME_IDs>(id);
  }
  return SKELETAL_SYSTEM;
}

}  // namespace

std::shared_ptr<GameSceneAssets> GameSceneAssets::Load(const std::filesystem::path& topicFolder,
                                                       const engine::ProgressReporter& report) {
  auto assets = std::make_shared<GameSceneAssets>();
  const std::string topicName = TopicName(topicFolder);
  const std::filesystem::path descriptionFile = topicFolder / TopicContent::kFileName;
  const engine::FileRead description = engine::ReadWholeFile(descriptionFile);
  if (!description.ok()) {
    engine::Log::Error("Topic " + topicName + ": cannot read " +
                       (description.error.empty() ? descriptionFile.string() + ": no such file" : description.error));
    // The result is non-null even here, holding a default topic and no pictures, and no progress
    // has been reported.
    return assets;
  }
  std::vector<std::string> errors;
  // The folder's topic is worked out before parsing, so Parse has an id to fall back on.
  assets->topic = TopicContent::Parse(description.bytes, errors, TopicOfFolder(topicName));
  for (const std::string& error : errors) engine::Log::Error("Topic " + topicName + ": " + error);
  if (report) report(kDescriptionShare);

  // Every named file decoded once; colour keys keep exact pixels.
  std::map<std::string, std::shared_ptr<engine::Texture>> textures;
  const std::vector<std::string> files = assets->topic.Files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A failed picture gets no map entry, which is what the lookups below test for.
    if (auto texture = LoadPicture(topicFolder / files[i], files[i], topicName)) textures[files[i]] = std::move(texture);
    // Counts failed files too, so progress still reaches the end: three files report 0.4, 0.7 and
    // 1.0 after the description's 0.1. With no files the loop, and its division, is skipped.
    if (report) report(kDescriptionShare + (1.0f - kDescriptionShare) * static_cast<float>(i + 1) / static_cast<float>(files.size()));
  }

  const TopicContent& topic = assets->topic;
  const auto sprite = [&](const std::string& file) -> std::shared_ptr<engine::Sprite> {
    const auto found = textures.find(file);
    if (found == textures.end()) return nullptr;
    return engine::Sprite::Create(found->second, {0.5f, 0.5f}, topic.pixelsPerUnit, file);
  };
  const auto sprites = [&](const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<engine::Sprite>> made;
    // A missing picture keeps its place as null, so index i of the result still belongs to name i.
    for (const std::string& file : names) made.push_back(sprite(file));
    return made;
  };
  const auto colorKeys = [&](const std::string& file) -> std::shared_ptr<engine::Texture> {
    const auto found = textures.find(file);
    if (found == textures.end()) return nullptr;
    // These settings go on the shared texture, so a sprite made from the same file would be drawn
    // with them too.
    found->second->wrapMode = engine::TextureWrapMode::Clamp;
    // Blending neighbouring pixels would produce colours that are not keys in the picture.
    found->second->filterMode = engine::FilterMode::Point;
    return found->second;
  };
  assets->frontPictures = sprites(topic.frontPictures);
  assets->backPictures = sprites(topic.backPictures);
  assets->frontBoyPictures = sprites(topic.frontBoyPictures);
  assets->keysFront1 = colorKeys(topic.keysFront1);
  assets->keysBack1 = colorKeys(topic.keysBack1);
  assets->keysFront2 = colorKeys(topic.keysFront2);
  assets->keysBack2 = colorKeys(topic.keysBack2);
  for (const TopicSection& section : topic.sections) {
    for (const auto& placement : {section.front, section.back}) {
      // An overlay that failed to load still gets an entry, with a null sprite, so finding the
      // name does not prove there is a picture.
      if (placement && !placement->overlay.empty()) assets->overlays[placement->overlay] = sprite(placement->overlay);
    }
  }
  return assets;
}

}  // namespace quorvex
