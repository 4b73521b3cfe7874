/*
 * Checks that a TestRuntime captures log entries, sounds and opened addresses for tests to assert
 * on. Each test makes its own runtime, calls the engine's services, then reads the records back
 * through the runtime. Records keep the order of the calls, which the checks by index rely on.
 */
#include "engine/services/Application.h"
#include "engine/services/Audio.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(LogRecorder, RecordsWhatPassesTheFilterWithItsLevel) {
  TestRuntime app;
  Log::Info("starting");
  Log::Error("broken");
  // Exception entries still pass this filter while errors no longer do, so three of the four
  // messages are kept.
  app.runtime().log().SetFilter(LogLevel::Exception);
  Log::Error("filtered out");
  // Joined before the entries are read, so the worker's message is certain to be there and to come
  // last.
  std::thread([] { Log::Exception("from a worker"); }).join();

  const std::vector<LogEntry> entries = app.logs().entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[1].message, "broken");
  EXPECT_EQ(entries[2].level, LogLevel::Exception);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Exception, "worker"));
  EXPECT_FALSE(app.logs().Contains(LogLevel::Error, "filtered"));
}

TEST(SoundRecorder, RecordsOneShotsAndVoices) {
  TestRuntime app;
  const auto found = AudioClip::FromFile("Found", "sounds/Found.wav");
  const auto speech = AudioClip::FromPcm("QuorvexTTS_7", std::make_shared<PcmData>());

  Audio::Get().PlayOneShot(found, 0.8f);
  Audio::Get().PlayVoice("speech", speech, 1.0f);
  Audio::Get().StopVoice("speech");

  const std::vector<RecordedSound> sounds = app.sounds().sounds();
  // Stopping a voice is a record of its own, so three calls give three entries.
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].kind, RecordedSound::Kind::OneShot);
  EXPECT_FLOAT_EQ(sounds[0].volume, 0.8f);
  EXPECT_EQ(sounds[1].kind, RecordedSound::Kind::Voice);
  EXPECT_EQ(sounds[1].clipName, "QuorvexTTS_7");
  EXPECT_EQ(sounds[1].voiceKey, "speech");
  EXPECT_EQ(sounds[2].kind, RecordedSound::Kind::StopVoice);
  EXPECT_EQ(app.sounds().OneShotNames(), std::vector<std::string>{"Found"});
}

TEST(SoundRecorder, AReplacedAudioServiceIsReported) {
  TestRuntime app;
  app.runtime().SetService<Audio>(std::make_unique<Audio>());
  // Asking for the recorder throws once another service has taken its place, so a test cannot
  // mistake an empty list for silence.
  EXPECT_THROW(app.sounds(), std::logic_error);
}

TEST(UrlRecorder, RecordsURLsInsteadOfOpeningThem) {
  TestRuntime app;
  Application::Get().OpenURL("market://details?id=org.example");
  EXPECT_EQ(app.urls().urls(), std::vector<std::string>{"market://details?id=org.example"});
  app.urls().Clear();
  EXPECT_TRUE(app.urls().urls().empty());
}

}  // namespace
}  // namespace engine
