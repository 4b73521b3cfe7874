/*
 * Finds or builds the mixer chunk for a clip, preferring its samples in memory to its file. File
 * chunks stay in files_ for the object's lifetime, keyed by path. Converted samples sit in
 * samples_, and each request for samples first sweeps out entries whose source is gone and which
 * nothing plays.
 */
#include "engine/sdl/ClipChunks.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

void WarnConversion() { Log::Warning(std::string("Cannot convert speech samples for the mixer: ") + SDL_GetError()); }

}  // namespace

Mix_Chunk* ClipChunks::ChunkOf(const AudioClip& clip) {
  if (clip.pcm()) return SampleChunk(clip.pcm());
  if (!clip.path().empty()) return FileChunk(clip);
  return nullptr;
}

Mix_Chunk* ClipChunks::FileChunk(const AudioClip& clip) {
  const std::string key = clip.path().string();
  auto it = files_.find(key);
  if (it == files_.end()) {
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    // A failed load is stored too, as a null chunk, so the next request neither reads the file nor
    // warns again.
    if (!chunk) Log::Warning("Cannot load the sound \"" + clip.name() + "\" from " + key + ": " + Mix_GetError());
    it = files_.emplace(key, std::move(chunk)).first;
  }
  return it->second.get();
}

Mix_Chunk* ClipChunks::SampleChunk(const std::shared_ptr<const PcmData>& pcm) {
  ReleaseFinishedSamples();
  for (const auto& converted : samples_) {
    if (converted->source.lock() == pcm) return converted->chunk.get();
  }
  if (pcm->samples.empty() || pcm->channels <= 0 || pcm->channels > 8 || pcm->sampleRate <= 0) return nullptr;
  SDL_AudioCVT convert;
  const int needed = SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(pcm->channels), pcm->sampleRate,
                                       device_.format(), static_cast<Uint8>(device_.channels()), device_.frequency());
  if (needed < 0) {
    WarnConversion();
    return nullptr;
  }
  auto converted = std::make_unique<Converted>();
  converted->source = pcm;
  const std::size_t sourceBytes = pcm->samples.size() * sizeof(std::int16_t);
  // SDL converts in place, so the buffer needs room for the largest stage: 1000 samples are 2000
  // bytes, and a len_mult of 4 makes it 8000.
  converted->samples.resize(sourceBytes * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  std::memcpy(converted->samples.data(), pcm->samples.data(), sourceBytes);
  std::size_t convertedBytes = sourceBytes;
  if (needed == 1) {
    convert.buf = converted->samples.data();
    convert.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&convert) != 0) {
      WarnConversion();
      return nullptr;
    }
    convertedBytes = static_cast<std::size_t>(convert.len_cvt);
  }
  // The chunk borrows this buffer without copying it, so both live in one Converted and the buffer
  // must not be resized from here on.
  converted->chunk.reset(Mix_QuickLoad_RAW(converted->samples.data(), static_cast<Uint32>(convertedBytes)));
  if (!converted->chunk) return nullptr;
  samples_.push_back(std::move(converted));
  return samples_.back()->chunk.get();
}

void ClipChunks::ReleaseFinishedSamples() {
  std::erase_if(samples_, [this](const std::unique_ptr<Converted>& converted) {
    // A playing chunk must outlive its clip, as the mixer still reads the buffer.
    return converted->source.expired() && !isPlaying_(converted->chunk.get());
  });
}

}  // namespace engine::sdl
