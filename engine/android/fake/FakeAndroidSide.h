#pragma once

#include "engine/android/AndroidSide.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// A scripted Android side for tests.
// - Every operation is recorded with its arguments and the thread it ran on.
// - Any operation can be scripted to fail (by its name below) with a given
//   Java exception; the constants, setLanguage's answers and the device's
//   settings are scripted too.
// - A speech object never starts by itself: the test delivers onInit, with the
//   status it wants, on whatever thread it calls DeliverInit from.
// - runOnUiThread only queues; the test runs the queue on a thread it chooses.
// - Handles it gives out can be checked for release.
// All of it is safe to use from several threads at once.
class FakeAndroidSide final : public AndroidSide {
 public:
  // Operation names, for Fail() and the call records.
  static constexpr const char* kFindPlayerClass = "Player.class";
  static constexpr const char* kCurrentActivity = "Player.currentActivity";
  static constexpr const char* kFindTextToSpeechClass = "TextToSpeech.class";
  static constexpr const char* kSuccessField = "TextToSpeech.SUCCESS";
  static constexpr const char* kQueueFlushField = "TextToSpeech.QUEUE_FLUSH";
  static constexpr const char* kNewTextToSpeech = "TextToSpeech.<init>";
  static constexpr const char* kSetLanguage = "TextToSpeech.setLanguage";
  static constexpr const char* kSetSpeechRate = "TextToSpeech.setSpeechRate";
  static constexpr const char* kSetPitch = "TextToSpeech.setPitch";
  static constexpr const char* kSpeak = "TextToSpeech.speak";
  static constexpr const char* kStop = "TextToSpeech.stop";
  static constexpr const char* kShutdown = "TextToSpeech.shutdown";
  static constexpr const char* kFindLocaleClass = "Locale.class";
  static constexpr const char* kForLanguageTag = "Locale.forLanguageTag";
  static constexpr const char* kNewBundle = "Bundle.<init>";
  static constexpr const char* kFindSettingsSystemClass = "Settings$System.class";
  static constexpr const char* kGetInt = "Settings$System.getInt";
  static constexpr const char* kGetContentResolver = "Activity.getContentResolver";
  static constexpr const char* kMoveTaskToBack = "Activity.moveTaskToBack";
  static constexpr const char* kRunOnUiThread = "Activity.runOnUiThread";

  // The Android platform's values, the fake's defaults.
  static constexpr std::int32_t kAndroidSuccess = 0;
  static constexpr std::int32_t kAndroidError = -1;
  static constexpr std::int32_t kAndroidQueueFlush = 0;

  struct Call {
    std::string operation;
    std::vector<std::string> arguments;
    std::thread::id thread;
  };

  // One speak on a speech object.
  struct Utterance {
    std::string text;
    std::int32_t queueMode = 0;
    std::string utteranceId;
    std::string language;  // tag of the locale last set on the object, empty when none
    int speechObject = 0;  // 1 for the first speech object made, and so on
    std::thread::id thread;
  };

  // Handles of these kinds are tracked for release.
  enum class HandleKind { PlayerClass, TextToSpeechClass, LocaleClass, SettingsSystemClass, Locale, Bundle,
                          ContentResolver, TextToSpeech };

  FakeAndroidSide();
  ~FakeAndroidSide() override;

  // --- Scripting
  // `operation` fails from now on, throwing AndroidException(javaClass, message).
  void Fail(std::string_view operation, std::string javaClass = "java.lang.RuntimeException",
            std::string message = "scripted failure");
  void StopFailing(std::string_view operation);
  void SetSuccessValue(std::int32_t value);
  void SetQueueFlushValue(std::int32_t value);
  // What setLanguage answers for a locale tag (0, LANG_AVAILABLE, when not set).
  void SetLanguageResult(std::string languageTag, std::int32_t result);
  // A device setting; settings not set are missing (getInt fails).
  void SetSetting(std::string name, std::int32_t value);
  // Without an activity, currentActivity reads null.
  void SetActivityPresent(bool present);

  // --- Speech start-up
  int speechObjectCount() const;
  // Waits until at least `count` speech objects exist; false on timeout.
  bool WaitForSpeechObjects(int count, std::chrono::milliseconds timeout) const;
  // The interface name of the listener handed to a speech object (1-based).
  std::string ListenerInterface(int speechObject) const;
  // From now on every new speech object reports its start-up with `status`
  // before its constructor returns, on the constructing thread.
  void ReportStartDuringConstruction(std::int32_t status);
  // Calls onInit(status) of the latest speech object whose start has not been
  // reported, on the calling thread. Throws std::logic_error when there is none.
  void DeliverInit(std::int32_t status);

  // --- User-interface thread
  // Runs the queued runnables on the calling thread; how many ran.
  int RunUiThread();
  // Waits up to `timeout` for a runnable, then runs the queue.
  int WaitAndRunUiThread(std::chrono::milliseconds timeout);
  int pendingUiRunnables() const;

  // --- Records
  std::vector<Call> calls() const;
  int CountCalls(std::string_view operation) const;
  std::vector<Utterance> utterances() const;
  std::vector<std::string> spokenTexts() const;
  // Handles of `kind` given out and not yet released.
  int unreleased(HandleKind kind) const;

  // --- AndroidSide
  AndroidRef<AndroidPlayerClass> FindPlayerClass() override;
  AndroidRef<AndroidTextToSpeechClass> FindTextToSpeechClass() override;
  AndroidRef<AndroidLocaleClass> FindLocaleClass() override;
  AndroidRef<AndroidSettingsSystemClass> FindSettingsSystemClass() override;
  AndroidRef<AndroidTextToSpeech> NewTextToSpeech(const AndroidActivity& context,
                                                  std::shared_ptr<AndroidOnInitListener> listener) override;
  AndroidRef<AndroidBundle> NewBundle() override;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
  std::shared_ptr<AndroidActivity> activity_;
};

}  // namespace engine
