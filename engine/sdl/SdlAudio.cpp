#include "engine/sdl/SdlAudio.h"

#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/ClipChunks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::sdl {
namespace {

constexpr int kInitialChannels = 16;

int MixerVolume(float volume) {
  const float clamped = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * static_cast<float>(MIX_MAX_VOLUME)));
}

int ChannelCount() { return Mix_AllocateChannels(-1); }

bool ChunkIsPlaying(const Mix_Chunk* chunk) {
  for (int channel = 0, count = ChannelCount(); channel < count; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

int FreeChannel() {
  for (int channel = 0, count = ChannelCount(); channel < count; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  return -1;
}

// Plays on a free channel, making more channels when all are busy; the channel, or -1.
int Play(Mix_Chunk* chunk, float volume) {
  int channel = FreeChannel();
  if (channel < 0) {
    Mix_AllocateChannels(std::max(kInitialChannels, ChannelCount() * 2));
    channel = FreeChannel();
  }
  if (channel < 0) return -1;
  // The volume is set before the sound starts, so no sample plays at another one.
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace

struct SdlAudio::Mixer {
  struct VoiceSound {
    int channel;
    Mix_Chunk* chunk;
  };

  Mixer() : chunks(device, ChunkIsPlaying) {
    if (device.open()) Mix_AllocateChannels(kInitialChannels);
  }
  ~Mixer() {
    // Nothing may play a chunk while it is freed.
    if (device.open()) Mix_HaltChannel(-1);
  }

  Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !device.open()) return nullptr;
    return chunks.ChunkOf(*clip);
  }

  AudioDevice device;
  ClipChunks chunks;
  std::map<std::string, VoiceSound> voices;  // what each voice key plays
};

SdlAudio::SdlAudio() : mixer_(std::make_unique<Mixer>()) {}

SdlAudio::~SdlAudio() = default;

bool SdlAudio::silent() const { return !mixer_->device.open() || mixer_->device.silent(); }

int SdlAudio::playingCount() const { return mixer_->device.open() ? Mix_Playing(-1) : 0; }

void SdlAudio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (Mix_Chunk* chunk = mixer_->ChunkOf(clip)) Play(chunk, volume);
}

void SdlAudio::PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume) {
  StopVoice(voiceKey);
  Mix_Chunk* chunk = mixer_->ChunkOf(clip);
  if (chunk == nullptr) return;
  const int channel = Play(chunk, volume);
  if (channel >= 0) mixer_->voices[voiceKey] = {channel, chunk};
}

void SdlAudio::StopVoice(const std::string& voiceKey) {
  auto it = mixer_->voices.find(voiceKey);
  if (it == mixer_->voices.end()) return;
  const Mixer::VoiceSound& sound = it->second;
  // The channel may since have been given to another sound.
  if (Mix_Playing(sound.channel) != 0 && Mix_GetChunk(sound.channel) == sound.chunk) Mix_HaltChannel(sound.channel);
  mixer_->voices.erase(it);
}

}  // namespace engine::sdl
