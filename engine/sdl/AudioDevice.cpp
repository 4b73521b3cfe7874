/*
 * Opens the mixer on construction, on SDL's own choice of driver and failing that on the dummy
 * one, with each failed attempt undoing its initialisation so that the next starts afresh, and
 * closes it on destruction.
 */
#include "engine/sdl/AudioDevice.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr const char* kDummyDriver = "dummy";

}  // namespace

AudioDevice::AudioDevice() {
  if (TryOpen()) return;
  // Copied now because the second attempt can overwrite SDL's error text.
  const std::string reason = SDL_GetError();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDummyDriver, SDL_HINT_OVERRIDE);
  const bool dummyOpened = TryOpen();
  // The override serves this one attempt; later audio initialisation gets the usual choice.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (dummyOpened) {
    silent_ = true;
    Log::Warning("No sound device (" + reason + "): the game runs silent");
  } else {
    Log::Warning("No sound device (" + reason + ") and no dummy sound driver (" + SDL_GetError() +
                 "): the game runs silent");
  }
}

bool AudioDevice::TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  open_ = true;
  return true;
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::sdl
