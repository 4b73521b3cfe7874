#pragma once

#include "engine/core/Runtime.h"
#include "engine/services/Audio.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// One call that reached the audio output.
struct RecordedSound {
  enum class Kind { OneShot, Voice, StopVoice };
  Kind kind = Kind::OneShot;
  std::string clipName;  // empty for StopVoice and for a null clip
  float volume = 0.0f;
  std::string voiceKey;  // Voice and StopVoice only
  std::shared_ptr<AudioClip> clip;
};

// An audio output that plays nothing and records every one-shot, voice play
// and voice stop, from any thread.
class SoundRecorder : public Audio {
 public:
  // Makes a recorder the runtime's Audio service; the runtime owns it.
  static SoundRecorder& Install(Runtime& runtime);

  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) override;
  void PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume) override;
  void StopVoice(const std::string& voiceKey) override;

  std::vector<RecordedSound> sounds() const;
  // The clip names of the one-shots, in order.
  std::vector<std::string> OneShotNames() const;
  void Clear();

 private:
  void Add(RecordedSound sound);

  mutable std::mutex mutex_;
  std::vector<RecordedSound> sounds_;
};

}  // namespace engine
