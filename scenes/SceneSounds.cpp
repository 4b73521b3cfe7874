/*
 * Builds the scene's sound-effect object. Each effect id is turned into a file name, that name
 * into a path under the sounds folder, and the loaded clip goes into the controller's matching
 * field. A file that can't be found leaves its field null and the remaining clips are still
 * loaded.
 */
#include "scenes/SceneSounds.h"

#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Resources.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quorvex {
namespace {

std::shared_ptr<engine::AudioClip> LoadClip(GAME_SOUNDS sound) {
  const std::string relative = std::string(SceneSounds::kSoundsFolder) + "/" + std::string(SceneSounds::FileName(sound));
  const std::optional<std::filesystem::path> path = engine::Resources::Get().ContentPath(relative);
  // Passing an error code makes a failed file query count as no file instead of throwing.
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) {
    engine::Log::Warning("SceneSounds: no sound file " + relative);
    return nullptr;
  }
  return engine::AudioClip::FromFile(std::string(SceneSounds::FileName(sound)), *path);
}

}  // namespace

std::string_view SceneSounds::FileName(GAME_SOUNDS sound) {
  // A new effect needs a case here as well as its own assignment in Create.
  switch (sound) {
    case FOUND: return "found.wav";
    case NOT_FOUND: return "not_found.wav";
    case WRONG: return "wrong.wav";
    case BUTTON_CLICK: return "button_click.wav";
    case BUTTON_CLICK2: return "button_click2.wav";
    case WINDOW_SHOW: return "window_show.wav";
    case WINDOW_HIDE: return "window_hide.wav";
    case GAMEOVER: return "gameover.wav";
    case ZERO_STARS: return "zero_stars.wav";
  }
  return "";
}

// Nothing looks for an existing object, so each call adds another one and loads the clips again.
AudioController& SceneSounds::Create() {
  engine::GameObject& object = engine::GameObject::Create(kObjectName);
  object.AddComponent<engine::AudioSource>();
  auto& controller = object.AddComponent<AudioController>();
  controller.soundFound = LoadClip(FOUND);
  controller.soundNotFound = LoadClip(NOT_FOUND);
  controller.soundWrong = LoadClip(WRONG);
  controller.soundButtonClick = LoadClip(BUTTON_CLICK);
  controller.soundButtonClick2 = LoadClip(BUTTON_CLICK2);
  controller.soundWindowShow = LoadClip(WINDOW_SHOW);
  controller.soundWindowHide = LoadClip(WINDOW_HIDE);
  controller.soundGameOver = LoadClip(GAMEOVER);
  controller.soundZeroStars = LoadClip(ZERO_STARS);
  return controller;
}

}  // namespace quorvex
