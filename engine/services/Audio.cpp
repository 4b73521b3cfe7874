/*
 * Builds clips from a file path or from samples and gives the silent base behaviour of the audio
 * service. AudioSource scales the volume and forwards to whichever Audio service the current
 * Runtime holds.
 */
#include "engine/services/Audio.h"

namespace engine {

// Leaves pcm_ null, while FromPcm leaves path_ empty; this tells the two kinds of clip apart.
std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::filesystem::path path) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->path_ = std::move(path);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::shared_ptr<const PcmData> pcm) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->pcm_ = std::move(pcm);
  return clip;
}

Audio& Audio::Get() { return Runtime::Current().GetService<Audio>(); }

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& /*clip*/, float /*volume*/) {}

void Audio::PlayVoice(const std::string& /*voiceKey*/, const std::shared_ptr<AudioClip>& /*clip*/, float /*volume*/) {}

void Audio::StopVoice(const std::string& /*voiceKey*/) {}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  Audio::Get().PlayOneShot(clip, volume * volumeScale);
}

}  // namespace engine
