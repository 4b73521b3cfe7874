#pragma once

#include "catalogue/AudioController.h"
#include "catalogue/GameIds.h"
#include "engine/core/GameObject.h"

#include <string_view>

namespace quorvex {

// The sound-effect player every scene holds: an object "AudioController"
// with an audio source and the nine effect clips, read from the content's
// "sounds" folder ("sounds/found.wav", ...). A clip whose file is missing is
// left unset, so that effect plays nothing (one warning names the file).
class SceneSounds {
 public:
  SceneSounds() = delete;

  static constexpr const char* kObjectName = "AudioController";
  static constexpr const char* kSoundsFolder = "sounds";

  // The file name of an effect's clip in the sounds folder ("found.wav").
  static std::string_view FileName(GAME_SOUNDS sound);
  // Creates the object in the scene being built.
  static AudioController& Create();
};

}  // namespace quorvex
