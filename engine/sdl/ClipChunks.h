#pragma once

#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/services/Audio.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

// The mixer's chunks of clips: a file decoded once per path (a file that
// cannot be decoded is reported once and stays silent), samples converted to
// the mixer's format once per sample buffer and freed when their clip is gone
// and nothing plays them.
class ClipChunks {
 public:
  using IsPlaying = std::function<bool(const Mix_Chunk*)>;

  ClipChunks(const AudioDevice& device, IsPlaying isPlaying) : device_(device), isPlaying_(std::move(isPlaying)) {}

  // nullptr when the clip cannot be played.
  Mix_Chunk* ChunkOf(const AudioClip& clip);

 private:
  struct Converted {
    std::weak_ptr<const PcmData> source;
    std::vector<Uint8> samples;  // in the mixer's format; the chunk points into them
    ChunkPtr chunk;
  };

  Mix_Chunk* FileChunk(const AudioClip& clip);
  Mix_Chunk* SampleChunk(const std::shared_ptr<const PcmData>& pcm);
  void ReleaseFinishedSamples();

  const AudioDevice& device_;
  IsPlaying isPlaying_;
  std::map<std::string, ChunkPtr> files_;
  std::vector<std::unique_ptr<Converted>> samples_;
};

}  // namespace engine::sdl
