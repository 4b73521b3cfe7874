#pragma once

#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/services/Audio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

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

  bool silent() const { return !device_.open() || device_.silent(); }
  int channelCount() const;

 private:
  struct PcmChunk {
    std::weak_ptr<const PcmData> source;
    std::vector<Uint8> samples;  // in the mixer's format; the chunk points into them
    ChunkPtr chunk;
  };
  struct VoiceSound {
    int channel;
    Mix_Chunk* chunk;
  };

  // The decoded chunk of a clip, or nullptr when it cannot be played.
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  Mix_Chunk* FileChunk(const AudioClip& clip);
  Mix_Chunk* SampleChunk(const std::shared_ptr<const PcmData>& pcm);
  // Plays on a free channel, making more when needed; the channel, or -1.
  int Play(Mix_Chunk* chunk, float volume);
  int FreeChannel() const;
  // Frees the converted samples whose clips are gone and which no channel plays.
  void ReleaseFinishedSamples();
  bool IsPlaying(const Mix_Chunk* chunk) const;

  AudioDevice device_;
  std::map<std::string, ChunkPtr> files_;  // a failed decode stays as nullptr
  std::vector<std::unique_ptr<PcmChunk>> samples_;
  std::map<std::string, std::vector<VoiceSound>> voices_;
};

}  // namespace engine::sdl
