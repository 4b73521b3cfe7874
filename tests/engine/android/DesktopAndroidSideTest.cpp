/*
 * Exercises the desktop implementation of the Android side: espeak-ng speech, voice choice by
 * language tag, missing device settings, the UI thread and minimising the window. Start-up is
 * reported on another thread, so the listener hands the status over under a lock and the test
 * blocks for it. Spoken clips are then looked for by stepping frames until the expected name is
 * among the recorded sounds or time runs out. Speech tests share one start helper and skip when
 * the engine cannot start.
 */
#include "engine/android/AndroidException.h"
#include "engine/android/desktop/DesktopAndroidSide.h"
#include "engine/android/desktop/DesktopTextToSpeech.h"
#include "engine/android/desktop/EspeakEngine.h"
#include "engine/services/Application.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr const char* kLongText =
    "The left ventricle of the heart pumps oxygenated blood through the aorta to every organ of the body";

// Records the start-up report and the thread it came on.
class RecordingListener final : public AndroidOnInitListener {
 public:
  // The interface name can be replaced, which lets a test pose as a proxy for the wrong Java
  // interface.
  explicit RecordingListener(std::string interfaceName = kOnInitListenerInterface)
      : AndroidOnInitListener(std::move(interfaceName)) {}

  void onInit(std::int32_t status) override {
    // Status and thread id are written under one lock, so a waiter that sees the status also sees
    // the thread that belongs to it.
    std::lock_guard lock(mutex_);
    status_ = status;
    thread_ = std::this_thread::get_id();
    reported_.notify_all();
  }

  std::optional<std::int32_t> Wait() {
    std::unique_lock lock(mutex_);
    // The predicate is checked before sleeping, so a report that arrived before this call is not
    // missed, and spurious wake-ups are ignored. After the timeout the result is an empty
    // optional.
    reported_.wait_for(lock, kTimeout, [this] { return status_.has_value(); });
    return status_;
  }
  std::thread::id thread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable reported_;
  std::optional<std::int32_t> status_;
  std::thread::id thread_;
};

class DesktopAndroidSideTest : public ::testing::Test {
 protected:
  // A speech object that has started; skips the test without espeak-ng's data.
  AndroidRef<AndroidTextToSpeech> StartedSpeech() {
    auto listener = std::make_shared<RecordingListener>();
    auto activity = side.ReadCurrentActivity();
    auto speech = side.NewTextToSpeech(*activity, listener);
    // The constructor call returns before start-up is known, so nothing may be spoken until this
    // wait ends.
    const auto status = listener->Wait();
    EXPECT_TRUE(status.has_value()) << "no start-up report";
    EXPECT_NE(listener->thread(), std::this_thread::get_id()) << "start-up reported on the caller's thread";
    // An empty status also compares unequal to success, so a timeout gives a null handle just as a
    // reported failure does. Callers must test the handle before using it.
    if (status != DesktopTextToSpeech::kSuccess) return {};
    return speech;
  }

  std::int32_t SetLanguage(AndroidTextToSpeech& speech, const std::string& tag) {
    return speech.setLanguage(*side.FindLocaleClass()->forLanguageTag(tag));
  }

  void Speak(AndroidTextToSpeech& speech, const std::string& text) {
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test carries on.
    ASSERT_EQ(speech.speak(text, DesktopTextToSpeech::kQueueFlush, *side.NewBundle(), "id"), DesktopTextToSpeech::kSuccess);
  }

  // Steps frames until `done` holds for the recorded sounds.
  template <class Done>
  bool StepUntil(Done done) {
    // The deadline uses the steady clock, so a change of system time can neither cut the wait
    // short nor stretch it.
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
      test.Step();
      if (done(test.sounds().sounds())) return true;
      // Speech is produced in real time, not in game time, so the loop yields a little between
      // frames instead of spinning.
      std::this_thread::sleep_for(kPollInterval);
    }
    return false;
  }

  static bool HasVoice(const std::vector<RecordedSound>& sounds, const std::string& name) {
    return std::any_of(sounds.begin(), sounds.end(), [&](const RecordedSound& sound) {
      return sound.kind == RecordedSound::Kind::Voice && sound.clipName == name;
    });
  }

  // Declared before the side, which is built from its runtime. Members are destroyed in reverse
  // order, so the side goes while the runtime still exists.
  TestRuntime test;
  DesktopAndroidSide side{test.runtime()};
};

TEST_F(DesktopAndroidSideTest, SpeaksANameIntoTheAudioAsAudibleSamples) {
  auto speech = StartedSpeech();
  if (!speech) GTEST_SKIP() << "espeak-ng could not start here";
  // Zero and above mean that a voice was found, so any degree of fit is enough here.
  EXPECT_GE(SetLanguage(*speech, "en-US"), 0);

  Speak(*speech, "Heart");

  ASSERT_TRUE(StepUntil([](const auto& sounds) { return HasVoice(sounds, "Heart"); }));
  const auto sounds = test.sounds().sounds();
  const auto voice = std::find_if(sounds.begin(), sounds.end(),
                                  [](const auto& sound) { return sound.kind == RecordedSound::Kind::Voice; });
  ASSERT_NE(voice->clip, nullptr);
  const auto& pcm = *voice->clip->pcm();
  EXPECT_EQ(pcm.channels, 1);
  EXPECT_GT(pcm.sampleRate, 0);
  // Amplitude is tested because a clip of the right name and format could still hold only zeros;
  // one sample beyond 1000 either way is enough.
  EXPECT_TRUE(std::any_of(pcm.samples.begin(), pcm.samples.end(), [](std::int16_t s) { return s > 1000 || s < -1000; }))
      << "the samples are silent";
}

TEST_F(DesktopAndroidSideTest, NewUtteranceCutsOffTheOneSpeaking) {
  auto speech = StartedSpeech();
  if (!speech) GTEST_SKIP() << "espeak-ng could not start here";
  // Long enough to be still in progress when the second utterance, queued with flush, replaces it.
  Speak(*speech, kLongText);
  Speak(*speech, "Lung");

  ASSERT_TRUE(StepUntil([](const auto& sounds) { return HasVoice(sounds, "Lung"); }));
  // A few more frames give leftovers of the first utterance a chance to be recorded, which would
  // break the check on the last sound.
  test.Step(3);
  const auto sounds = test.sounds().sounds();
  ASSERT_FALSE(sounds.empty());
  // The last word on the voice is the latest utterance, and the one before it
  // was stopped before that played.
  EXPECT_EQ(sounds.back().clipName, "Lung");
  // The voice key belongs to the desktop class, not the interface. The unchecked cast holds
  // because the desktop side made this object.
  EXPECT_EQ(sounds.back().voiceKey, static_cast<DesktopTextToSpeech&>(*speech).voiceKey());
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const auto& s) { return s.kind == RecordedSound::Kind::StopVoice; }));
}

struct VoiceCase {
  const char* tag;
  std::int32_t result;
};

class DesktopVoiceChoiceTest : public DesktopAndroidSideTest, public ::testing::WithParamInterface<VoiceCase> {};

// A result of 1 means that language and region both fit, and 0 that only the language does. So
// "de-DE" answers like plain "de", while "PT_br" answers like "pt-BR": letter case and the kind of
// separator do not matter. An unknown or empty tag is reported as not supported.
TEST_P(DesktopVoiceChoiceTest, SetLanguageAnswersByHowWellAVoiceFits) {
  auto speech = StartedSpeech();
  if (!speech) GTEST_SKIP() << "espeak-ng could not start here";
  EXPECT_EQ(SetLanguage(*speech, GetParam().tag), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Tags, DesktopVoiceChoiceTest,
                         ::testing::Values(VoiceCase{"en-US", 1}, VoiceCase{"pt-BR", 1}, VoiceCase{"PT_br", 1},
                                           VoiceCase{"de", 0}, VoiceCase{"de-DE", 0}, VoiceCase{"la", 0},
                                           VoiceCase{"xx-YY", DesktopTextToSpeech::kLangNotSupported},
                                           VoiceCase{"", DesktopTextToSpeech::kLangNotSupported}));

TEST_F(DesktopAndroidSideTest, SpeechObjectWantsAStartUpListenerProxy) {
  auto activity = side.ReadCurrentActivity();
  // Both the interface name and the presence of a listener are checked when the object is made, so
  // a wrong proxy fails here and not at the first callback.
  EXPECT_THROW(side.NewTextToSpeech(*activity, std::make_shared<RecordingListener>("java.lang.Runnable")),
               AndroidException);
  EXPECT_THROW(side.NewTextToSpeech(*activity, nullptr), AndroidException);
}

TEST_F(DesktopAndroidSideTest, DeviceSettingsAreMissingAsOnADeviceWithoutThem) {
  auto resolver = side.ReadCurrentActivity()->getContentResolver();
  try {
    // The setting's name becomes the exception message, which lets a caller tell which one was
    // missing.
    side.FindSettingsSystemClass()->getInt(*resolver, "accelerometer_rotation");
    FAIL() << "the setting was read";
  } catch (const AndroidException& failure) {
    EXPECT_STREQ(failure.what(), "android.provider.Settings$SettingNotFoundException: accelerometer_rotation");
  }
}

TEST_F(DesktopAndroidSideTest, RunOnUiThreadRunsInOrderOnOneThreadOfItsOwn) {
  std::mutex mutex;
  std::condition_variable ran;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  auto activity = side.ReadCurrentActivity();
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because the loop goes on while earlier runnables wait; the
    // shared containers are captured by reference and guarded by the mutex.
    activity->runOnUiThread(std::make_shared<AndroidRunnable>([&, i] {
      std::lock_guard lock(mutex);
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
      ran.notify_all();
    }));
  }
  std::unique_lock lock(mutex);
  // Waiting for all three makes the indexing below valid, and the lock stays held while the
  // results are read.
  ASSERT_TRUE(ran.wait_for(lock, kTimeout, [&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_EQ(threads[1], threads[0]);
  EXPECT_EQ(threads[2], threads[0]);
}

TEST_F(DesktopAndroidSideTest, MoveTaskToBackMinimisesTheWindowOnTheMainThread) {
  int minimised = 0;
  std::thread::id minimisedOn;
  test.runtime().GetService<Application>().SetMinimizeHook([&] {
    ++minimised;
    minimisedOn = std::this_thread::get_id();
  });

  EXPECT_TRUE(side.ReadCurrentActivity()->moveTaskToBack(true));
  // The count is read only after a full frame, so the hook may run inside the call or during that
  // frame, as long as it is on this thread.
  test.Step();

  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(minimisedOn, std::this_thread::get_id());
  // Going to the background must not be mistaken for leaving the program.
  EXPECT_FALSE(test.runtime().quitRequested());
}

}  // namespace
}  // namespace engine
