#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Audio.h"

#include <memory>

namespace quorvex {

// The sound-effect player of a scene: plays each GAME_SOUNDS value as a
// one-shot through the audio source on its own object, and nothing while
// sound effects are switched off ("soundsON" other than 1).
class AudioController : public engine::Component {
  ENGINE_COMPONENT(AudioController)

 public:
  // Set by the scene.
  std::shared_ptr<engine::AudioClip> soundButtonClick;
  std::shared_ptr<engine::AudioClip> soundButtonClick2;
  std::shared_ptr<engine::AudioClip> soundFound;
  std::shared_ptr<engine::AudioClip> soundNotFound;
  std::shared_ptr<engine::AudioClip> soundWrong;
  std::shared_ptr<engine::AudioClip> soundWindowShow;
  std::shared_ptr<engine::AudioClip> soundWindowHide;
  std::shared_ptr<engine::AudioClip> soundGameOver;
  std::shared_ptr<engine::AudioClip> soundZeroStars;

  void Start() override;

  void PlaySound(GAME_SOUNDS sound);
  void PlayButtonClick();
  void PlayButtonClick2();
  void PlayWindowShow();
  void PlayWindowHide();

 private:
  const std::shared_ptr<engine::AudioClip>* ClipFor(GAME_SOUNDS sound) const;

  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace quorvex
