#pragma once

#include "engine/android/AndroidOnInitListener.h"
#include "engine/android/AndroidTextToSpeech.h"
#include "engine/android/desktop/MainThreadMailbox.h"
#include "engine/android/desktop/WorkerThread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// A speech object of the desktop: espeak-ng instead of the Android speech
// service. Each object has a thread of its own: it starts espeak-ng and then
// reports to the start-up listener, on that thread; afterwards it synthesises
// the utterances, one at a time. A finished utterance is handed to the main
// thread, which plays it through the engine's audio as this object's voice, so
// a new utterance cuts off the one before. Queue-flush is the only queue mode:
// speaking drops what is waiting, aborts a synthesis under way and stops what
// is playing.
class DesktopTextToSpeech final : public AndroidTextToSpeech {
 public:
  static constexpr std::int32_t kSuccess = 0;
  static constexpr std::int32_t kError = -1;
  static constexpr std::int32_t kQueueFlush = 0;
  static constexpr std::int32_t kLangMissingData = -1;
  static constexpr std::int32_t kLangNotSupported = -2;
  static constexpr float kVolume = 1.0f;

  DesktopTextToSpeech(std::shared_ptr<AndroidOnInitListener> listener, std::shared_ptr<MainThreadMailbox> mailbox);
  ~DesktopTextToSpeech() override;

  std::int32_t setLanguage(const AndroidLocale& locale) override;
  std::int32_t setSpeechRate(float rate) override;
  std::int32_t setPitch(float pitch) override;
  std::int32_t speak(const std::string& text, std::int32_t queueMode, const AndroidBundle& params,
                     const std::string& utteranceId) override;
  std::int32_t stop() override;
  void shutdown() override;

  // The audio voice key its utterances play under.
  const std::string& voiceKey() const { return voiceKey_; }

 private:
  enum class StartState { Starting, Started, Failed };

  void StartUp(const std::shared_ptr<AndroidOnInitListener>& listener);
  void Synthesize(const std::string& text, const std::string& voice, float rate, float pitch,
                  std::uint64_t generation);
  // Drops the waiting and running utterances and stops the playing one; under mutex_.
  void CutOff();

  std::shared_ptr<MainThreadMailbox> mailbox_;
  std::string voiceKey_;
  // Advanced by every cut-off; a synthesis or a playback of an older one is dropped.
  std::shared_ptr<std::atomic<std::uint64_t>> generation_;

  std::mutex mutex_;
  StartState startState_ = StartState::Starting;
  bool shutDown_ = false;
  std::string voice_;
  float rate_ = 1.0f;
  float pitch_ = 1.0f;

  WorkerThread worker_;  // last: it stops before the fields above go
};

}  // namespace engine
