/*
 * Stands in for the runtime's Audio service and turns each call into a RecordedSound. The three
 * overrides go through Add, which takes the mutex; readers get copies taken under the same mutex,
 * so a test can read while other threads still record.
 */
#include "engine/testing/SoundRecorder.h"

namespace engine {

SoundRecorder& SoundRecorder::Install(Runtime& runtime) {
  auto recorder = std::make_unique<SoundRecorder>();
  // The reference is taken before the move, which leaves recorder empty. It stays valid only as
  // long as the runtime keeps this service.
  SoundRecorder& installed = *recorder;
  runtime.SetService<Audio>(std::move(recorder));
  return installed;
}

void SoundRecorder::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  Add({RecordedSound::Kind::OneShot, clip ? clip->name() : std::string(), volume, {}, clip});
}

void SoundRecorder::PlayVoice(const std::string& voiceKey, const std::shared_ptr<AudioClip>& clip, float volume) {
  Add({RecordedSound::Kind::Voice, clip ? clip->name() : std::string(), volume, voiceKey, clip});
}

void SoundRecorder::StopVoice(const std::string& voiceKey) { Add({RecordedSound::Kind::StopVoice, {}, 0.0f, voiceKey, nullptr}); }

std::vector<RecordedSound> SoundRecorder::sounds() const {
  std::lock_guard lock(mutex_);
  return sounds_;
}

std::vector<std::string> SoundRecorder::OneShotNames() const {
  std::vector<std::string> names;
  // Walks the copy from sounds(), so the mutex is not held during the loop.
  for (const RecordedSound& sound : sounds()) {
    if (sound.kind == RecordedSound::Kind::OneShot) names.push_back(sound.clipName);
  }
  return names;
}

void SoundRecorder::Clear() {
  std::lock_guard lock(mutex_);
  sounds_.clear();
}

void SoundRecorder::Add(RecordedSound sound) {
  std::lock_guard lock(mutex_);
  sounds_.push_back(std::move(sound));
}

}  // namespace engine
