#pragma once

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples.
struct PcmData {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;
};

// A sound clip: a WAV file of the content, or samples made at run time
// (synthesised speech). Clips are shared assets; the backend decodes a file
// clip once and keeps it.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> FromFile(std::string name, std::filesystem::path path);
  static std::shared_ptr<AudioClip> FromPcm(std::string name, std::shared_ptr<const PcmData> pcm);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  const std::shared_ptr<const PcmData>& pcm() const { return pcm_; }

 private:
  std::string name_;
  std::filesystem::path path_;
  std::shared_ptr<const PcmData> pcm_;
};

// Sound output. This base plays nothing (a run without a sound backend is
// silent); the desktop backend plays clips, the test harness records them.
// One-shots overlap: a new one never cuts off one that is playing.
class Audio : public Service {
 public:
  static Audio& Get();

  virtual void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
  // Cuts off every sound that was played with this voice key and plays `clip`
  // in its place (speech: a new utterance replaces the one speaking).
  virtual void PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume);
  virtual void StopVoice(const std::string& voiceKey);
};

// A component that plays clips through the runtime's audio at its volume.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  float volume = 1.0f;

  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
};

}  // namespace engine
