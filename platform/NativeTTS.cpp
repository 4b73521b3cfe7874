/*
 * Speaks text through Android's text-to-speech object, which is created by Initialize or by a
 * request that finds it not ready. A request made before start-up has succeeded waits in a single
 * slot, and the start-up callback posts it to the UI thread. Two locks guard the static state:
 * ttsMutex covers the speech object and its use, stateMutex the flags, platform codes, waiting
 * request, listener and activity. Where both are held, ttsMutex is taken first; the opposite order
 * could deadlock.
 */
#include "platform/NativeTTS.h"

#include "engine/android/AndroidException.h"
#include "engine/android/AndroidOnInitListener.h"
#include "engine/android/AndroidRunnable.h"
#include "engine/android/AndroidSide.h"
#include "engine/core/Log.h"
#include "platform/BlankText.h"
#include "platform/UtteranceId.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace quorvex {

using engine::AndroidRef;

// The start-up listener handed to the speech object: a proxy of the platform's
// OnInitListener interface.
class NativeTTS::TTSInitListener final : public engine::AndroidOnInitListener {
 public:
  TTSInitListener() : engine::AndroidOnInitListener(engine::kOnInitListenerInterface) {}

  void onInit(std::int32_t status) override;
};

AndroidRef<engine::AndroidActivity> NativeTTS::activity;
AndroidRef<engine::AndroidTextToSpeech> NativeTTS::tts;
std::shared_ptr<NativeTTS::TTSInitListener> NativeTTS::initListener;
// At most one of these two flags is true. Both are false before the first attempt, after a failed
// one and after a shut-down, and only then can InitAndroid begin.
bool NativeTTS::androidReady = false;
bool NativeTTS::androidInitializing = false;
std::int32_t NativeTTS::androidSuccess = 0;
std::int32_t NativeTTS::queueFlush = 0;
// One slot, not a queue: a newer request made before start-up replaces the older one.
std::string NativeTTS::pendingText;
std::string NativeTTS::pendingLanguage;
std::mutex NativeTTS::stateMutex;
std::mutex NativeTTS::ttsMutex;
std::weak_ptr<const engine::ListenerId> NativeTTS::quitListener;

void NativeTTS::Speak(std::string_view text, std::string_view languageTag) {
  if (IsBlank(text)) return;
  SpeakAndroid(std::string(text), std::string(languageTag));
}

void NativeTTS::Stop() {
  std::lock_guard ttsLock(ttsMutex);
  {
    // Taken inside ttsMutex, so Shutdown cannot release the speech object between this test and
    // the stop call. A request still waiting for start-up stays in its slot.
    std::lock_guard lock(stateMutex);
    if (!androidReady) return;
  }
  if (!tts) return;
  try {
    tts->stop();
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("[NativeTTS] Android Stop error: ") + failure.what());
  }
}

void NativeTTS::Initialize() {
  InitAndroid();
  auto& quitting = engine::Runtime::Current().quitting();
  if (const auto hooked = quitListener.lock()) quitting.RemoveListener(*hooked);
  // The callback captures the id only to keep it alive while the event holds the callback. The
  // weak reference then shows whether a hook still exists, and a repeated Initialize replaces it
  // instead of adding a second.
  auto id = std::make_shared<engine::ListenerId>(0);
  *id = quitting.AddListener([id] { Shutdown(); });
  quitListener = id;
}

void NativeTTS::InitAndroid() {
  {
    std::lock_guard lock(stateMutex);
    if (androidReady || androidInitializing) return;
    // Set under the same lock as the test, so two threads cannot both begin an attempt.
    androidInitializing = true;
  }
  try {
    const auto side = engine::AndroidSide::Current();
    AndroidRef<engine::AndroidActivity> currentActivity = side->ReadCurrentActivity();
    std::int32_t success = 0;
    std::int32_t flush = 0;
    {
      const auto speechClass = side->FindTextToSpeechClass();
      success = speechClass->SUCCESS();
      flush = speechClass->QUEUE_FLUSH();
    }
    auto listener = std::make_shared<TTSInitListener>();
    // The original reference moves into the shared field below, so the constructor call gets one
    // of its own and needs no stateMutex.
    AndroidRef<engine::AndroidActivity> context = currentActivity.Duplicate();
    {
      // Published before the speech object exists: its start-up may report at once.
      std::lock_guard lock(stateMutex);
      activity = std::move(currentActivity);
      androidSuccess = success;
      queueFlush = flush;
      // Also marks this attempt as the current one: onInit ignores a report from a different
      // listener.
      initListener = listener;
    }
    // Held until the new object is stored, so a request posted by an early
    // start-up report waits for it instead of finding no speech object.
    std::lock_guard ttsLock(ttsMutex);
    // A speech object of an earlier, failed attempt is shut down before it is replaced.
    ReleaseSpeechObject();
    tts = side->NewTextToSpeech(*context, std::move(listener));
  } catch (const std::exception& failure) {
    {
      std::lock_guard lock(stateMutex);
      // Lets a later call try again; a waiting request keeps its slot until then.
      androidInitializing = false;
    }
    engine::Log::Error(std::string("[NativeTTS] Error initializing Android TTS: ") + failure.what());
  }
}

void NativeTTS::TTSInitListener::onInit(std::int32_t status) {
  std::string text;
  std::string languageTag;
  AndroidRef<engine::AndroidActivity> target;
  bool ready = false;
  {
    std::lock_guard lock(stateMutex);
    // Only the attempt under way may report: a late report of an attempt that
    // was shut down or replaced changes nothing.
    if (!androidInitializing || initListener.get() != this) return;
    androidInitializing = false;
    androidReady = ready = status == androidSuccess;
    if (ready && !pendingText.empty()) {
      // Emptying the slot as it is read keeps the request from being spoken again by a later
      // start-up.
      text = std::exchange(pendingText, std::string());
      languageTag = std::exchange(pendingLanguage, std::string());
      // A separate reference lets the post below run after stateMutex is released.
      target = activity.Duplicate();
    }
  }
  if (!ready) {
    engine::Log::Error("[NativeTTS] Android TTS initialization failed.");
    return;
  }
  if (text.empty()) return;
  try {
    // The runnable owns its strings because it may run after this callback has returned.
    target->runOnUiThread(std::make_shared<engine::AndroidRunnable>(
        [text = std::move(text), languageTag = std::move(languageTag)] { SpeakAndroidInternal(text, languageTag); }));
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("[NativeTTS] Android Speak error: ") + failure.what());
  }
}

void NativeTTS::SpeakAndroid(const std::string& text, const std::string& languageTag) {
  bool ready = false;
  {
    // The test of the flag and the store of the request are one step, so a
    // start-up report cannot slip between them.
    std::lock_guard lock(stateMutex);
    ready = androidReady;
    if (!ready) {
      pendingText = text;
      pendingLanguage = languageTag;
    }
  }
  if (ready) {
    SpeakAndroidInternal(text, languageTag);
  } else {
    // Does nothing more while an attempt is under way, whose report will pick up the stored
    // request; after a failed attempt it starts another.
    InitAndroid();
  }
}

void NativeTTS::SpeakAndroidInternal(const std::string& text, const std::string& languageTag) {
  std::lock_guard ttsLock(ttsMutex);
  // A shut-down may come between the readiness test and this lock; the request is then dropped.
  if (!tts) return;
  std::int32_t flush = 0;
  {
    std::lock_guard lock(stateMutex);
    flush = queueFlush;
  }
  try {
    const auto side = engine::AndroidSide::Current();
    std::string localeTag = languageTag;
    // Turns a tag such as en_US into en-US, the hyphenated form that forLanguageTag parses.
    std::replace(localeTag.begin(), localeTag.end(), '_', '-');
    {
      const auto localeClass = side->FindLocaleClass();
      const auto locale = localeClass->forLanguageTag(localeTag);
      // Negative results mean missing language data or an unsupported language. That is only
      // logged, and the text is still passed on to be spoken.
      if (tts->setLanguage(*locale) < 0) engine::Log::Warning("[NativeTTS] Language not available: " + languageTag);
    }
    tts->setSpeechRate(1.0f);
    tts->setPitch(1.0f);
    const auto bundle = side->NewBundle();
    // In flush mode the new text replaces what is being spoken or queued.
    tts->speak(text, flush, *bundle, NewUtteranceId());
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("[NativeTTS] Android Speak error: ") + failure.what());
  }
}

void NativeTTS::Shutdown() {
  std::lock_guard ttsLock(ttsMutex);
  if (!tts) return;
  ReleaseSpeechObject();
  std::lock_guard lock(stateMutex);
  // Clearing both flags makes a late start-up report count for nothing and lets a later Speak
  // start afresh.
  androidReady = false;
  androidInitializing = false;
}

// The caller must hold ttsMutex. Calling this with no speech object is harmless.
void NativeTTS::ReleaseSpeechObject() {
  if (!tts) return;
  try {
    tts->stop();
    tts->shutdown();
  } catch (const std::exception&) {
    // Shutting down is best effort: the handle is released all the same.
  }
  tts.Release();
}

void NativeTTS::ResetForTests() {
  {
    std::lock_guard ttsLock(ttsMutex);
    ReleaseSpeechObject();
  }
  // These outlive the locked block, so the old references are let go only after stateMutex is
  // free.
  AndroidRef<engine::AndroidActivity> oldActivity;
  std::shared_ptr<TTSInitListener> oldListener;
  {
    std::lock_guard lock(stateMutex);
    oldActivity = std::move(activity);
    oldListener = std::move(initListener);
    androidReady = false;
    androidInitializing = false;
    androidSuccess = 0;
    queueFlush = 0;
    pendingText.clear();
    pendingLanguage.clear();
  }
  quitListener.reset();
}

}  // namespace quorvex
