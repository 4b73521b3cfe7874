#include "engine/sdl/SdlAudio.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {
namespace {

constexpr int kInitialChannels = 16;

int MixerVolume(float volume) {
  const float clamped = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

SdlAudio::SdlAudio() {
  if (device_.open()) Mix_AllocateChannels(kInitialChannels);
}

SdlAudio::~SdlAudio() {
  // Nothing may play a chunk while it is freed.
  if (device_.open()) Mix_HaltChannel(-1);
}

int SdlAudio::channelCount() const { return device_.open() ? Mix_AllocateChannels(-1) : 0; }

void SdlAudio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip || !device_.open()) return;
  if (Mix_Chunk* chunk = ChunkOf(*clip)) Play(chunk, volume);
}

void SdlAudio::PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume) {
  StopVoice(voiceKey);
  if (!clip || !device_.open()) return;
  Mix_Chunk* chunk = ChunkOf(*clip);
  if (chunk == nullptr) return;
  const int channel = Play(chunk, volume);
  if (channel >= 0) voices_[voiceKey].push_back({channel, chunk});
}

void SdlAudio::StopVoice(const std::string& voiceKey) {
  auto it = voices_.find(voiceKey);
  if (it == voices_.end()) return;
  for (const VoiceSound& sound : it->second) {
    // The channel may since have been given to another sound.
    if (Mix_Playing(sound.channel) != 0 && Mix_GetChunk(sound.channel) == sound.chunk) Mix_HaltChannel(sound.channel);
  }
  voices_.erase(it);
}

Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
  if (clip.pcm()) return SampleChunk(clip.pcm());
  if (!clip.path().empty()) return FileChunk(clip);
  return nullptr;
}

Mix_Chunk* SdlAudio::FileChunk(const AudioClip& clip) {
  const std::string key = clip.path().string();
  auto it = files_.find(key);
  if (it == files_.end()) {
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (!chunk) Log::Warning("Cannot load the sound \"" + clip.name() + "\" from " + key + ": " + Mix_GetError());
    it = files_.emplace(key, std::move(chunk)).first;
  }
  return it->second.get();
}

Mix_Chunk* SdlAudio::SampleChunk(const std::shared_ptr<const PcmData>& pcm) {
  ReleaseFinishedSamples();
  for (const auto& held : samples_) {
    if (held->source.lock() == pcm) return held->chunk.get();
  }
  if (pcm->samples.empty() || pcm->channels <= 0 || pcm->sampleRate <= 0) return nullptr;
  SDL_AudioCVT convert;
  const int built = SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(pcm->channels), pcm->sampleRate,
                                      device_.format(), static_cast<Uint8>(device_.channels()), device_.frequency());
  if (built < 0) {
    Log::Warning(std::string("Cannot convert speech samples for the mixer: ") + SDL_GetError());
    return nullptr;
  }
  auto held = std::make_unique<PcmChunk>();
  held->source = pcm;
  const int sourceBytes = static_cast<int>(pcm->samples.size() * sizeof(std::int16_t));
  held->samples.resize(static_cast<std::size_t>(sourceBytes) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  std::memcpy(held->samples.data(), pcm->samples.data(), static_cast<std::size_t>(sourceBytes));
  int convertedBytes = sourceBytes;
  if (built == 1) {
    convert.buf = held->samples.data();
    convert.len = sourceBytes;
    if (SDL_ConvertAudio(&convert) != 0) {
      Log::Warning(std::string("Cannot convert speech samples for the mixer: ") + SDL_GetError());
      return nullptr;
    }
    convertedBytes = convert.len_cvt;
  }
  held->chunk.reset(Mix_QuickLoad_RAW(held->samples.data(), static_cast<Uint32>(convertedBytes)));
  if (!held->chunk) return nullptr;
  samples_.push_back(std::move(held));
  return samples_.back()->chunk.get();
}

int SdlAudio::Play(Mix_Chunk* chunk, float volume) {
  int channel = FreeChannel();
  if (channel < 0) {
    // Every channel is busy: make more rather than cut a sound off.
    const int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(std::max(kInitialChannels, count * 2));
    channel = FreeChannel();
  }
  if (channel < 0) return -1;
  // The volume is set before the sound starts, so no sample plays at another one.
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, chunk, 0);
}

int SdlAudio::FreeChannel() const {
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  return -1;
}

bool SdlAudio::IsPlaying(const Mix_Chunk* chunk) const {
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

void SdlAudio::ReleaseFinishedSamples() {
  std::erase_if(samples_, [this](const std::unique_ptr<PcmChunk>& held) {
    return held->source.expired() && !IsPlaying(held->chunk.get());
  });
}

}  // namespace engine::sdl
