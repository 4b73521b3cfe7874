#pragma once

#include "engine/services/Audio.h"

#include <memory>
#include <string>

namespace engine::sdl {

// Sound through SDL2_mixer. Each play takes a free channel, and more channels
// are made when all are busy, so one-shots overlap and never cut each other
// off. File clips are decoded once (by path); clips of samples (speech) are
// converted to the mixer's format once per sample buffer. A voice key's new
// sound replaces the one it still plays.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) override;
  void PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume) override;
  void StopVoice(const std::string& voiceKey) override;

  // Open on SDL's dummy driver, or not open at all: nothing is heard.
  bool silent() const;
  // Sounds playing now (one-shots and voices).
  int playingCount() const;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine::sdl
