/*
 * Turns a sound id into one of the clips set by the scene and plays it at full volume. The named
 * methods all go through PlaySound, so the settings check and the null checks sit in one place.
 */
#include "catalogue/AudioController.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"

namespace quorvex {

void AudioController::Start() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

// Returns a pointer to the member, which avoids copying the shared pointer; it is null for a
// number outside the enumeration.
const std::shared_ptr<engine::AudioClip>* AudioController::ClipFor(GAME_SOUNDS sound) const {
  switch (sound) {
    case FOUND: return &soundFound;
    case NOT_FOUND: return &soundNotFound;
    case WRONG: return &soundWrong;
    case BUTTON_CLICK: return &soundButtonClick;
    case BUTTON_CLICK2: return &soundButtonClick2;
    case WINDOW_SHOW: return &soundWindowShow;
    case WINDOW_HIDE: return &soundWindowHide;
    case GAMEOVER: return &soundGameOver;
    case ZERO_STARS: return &soundZeroStars;
  }
  return nullptr;
}

void AudioController::PlaySound(GAME_SOUNDS sound) {
  // Read at every call, so a change in the settings applies to the next effect.
  if (engine::Prefs::Get().GetInt(MyConstants::PP_SOUNDS_ON) != 1) return;
  const std::shared_ptr<engine::AudioClip>* clip = ClipFor(sound);
  if (clip == nullptr || !*clip) return;
  // The reference is empty before Start has run or when the object has no audio source; the call
  // is then silent.
  if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(*clip, 1.0f);
}

void AudioController::PlayButtonClick() { PlaySound(BUTTON_CLICK); }
void AudioController::PlayButtonClick2() { PlaySound(BUTTON_CLICK2); }
void AudioController::PlayWindowShow() { PlaySound(WINDOW_SHOW); }
void AudioController::PlayWindowHide() { PlaySound(WINDOW_HIDE); }

}  // namespace quorvex
