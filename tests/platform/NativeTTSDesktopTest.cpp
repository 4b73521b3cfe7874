// The speech bridge on the desktop's Android side: names are synthesised by
// espeak-ng and played through the engine's audio. Skipped where espeak-ng's
// voice data is not installed.
#include "engine/android/AndroidSide.h"
#include "engine/android/desktop/DesktopAndroidSide.h"
#include "engine/android/desktop/EspeakEngine.h"
#include "engine/testing/TestRuntime.h"
#include "platform/InstallNativeTTS.h"
#include "platform/NativeTTS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorvex {
namespace {

constexpr auto kSpeechTimeout = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr int kAudibleAmplitude = 1000;

class NativeTTSDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      // Throws when the speech engine cannot start. GTEST_SKIP returns from SetUp, so nothing
      // below is set up, yet TearDown still runs and has to cope with that.
      engine::EspeakEngine::Instance().Start();
    } catch (const std::runtime_error& failure) {
      GTEST_SKIP() << failure.what();
    }
    NativeTTS::ResetForTests();
    // In place before the bridge is installed and the first scene loads, since that load sets off
    // a first start attempt.
    engine::AndroidSide::SetCurrent(std::make_shared<engine::DesktopAndroidSide>(test.runtime()));
    test.runtime().scenes().Register("Start", [](engine::Scene&, const std::shared_ptr<void>&) {});
    InstallNativeTTS(test.runtime());
    test.runtime().scenes().LoadScene("Start");
  }

  void TearDown() override {
    NativeTTS::ResetForTests();
    engine::AndroidSide::SetCurrent(nullptr);
  }

  // Steps frames until a voice clip named `text` has been played.
  std::shared_ptr<engine::AudioClip> WaitForVoice(const std::string& text) {
    // Speech takes real time, which a count of frames does not measure, so the limit is set on a
    // steady clock.
    const auto deadline = std::chrono::steady_clock::now() + kSpeechTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
      test.Step();
      // The search starts at the first recorded sound, so a text spoken twice in one test would
      // find its earlier clip.
      for (const auto& sound : test.sounds().sounds()) {
        if (sound.kind == engine::RecordedSound::Kind::Voice && sound.clipName == text) return sound.clip;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    return nullptr;
  }

  engine::TestRuntime test;
};

struct NameCase {
  const char* name;
  const char* language;
};

TEST_F(NativeTTSDesktopTest, SectionNamesAreSpokenThroughEspeakIntoTheAudio) {
  // Tags with a hyphen and with an underscore are both accepted, and a name with non-ASCII letters
  // must come back unchanged as the clip's name.
  for (const NameCase& c : {NameCase{"Heart", "en-US"}, NameCase{"Coração", "pt_BR"}, NameCase{"Herz", "de-DE"}}) {
    NativeTTS::Speak(c.name, c.language);
    const auto clip = WaitForVoice(c.name);
    ASSERT_NE(clip, nullptr) << c.name << " was not spoken";
    ASSERT_NE(clip->pcm(), nullptr);
    const auto& samples = clip->pcm()->samples;
    // More than a tenth of a second of sound: at 22050 samples a second, for example, more than
    // 2205 samples.
    ASSERT_GT(samples.size(), static_cast<std::size_t>(clip->pcm()->sampleRate / 10)) << c.name;
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), kAudibleAmplitude) << c.name << " is silent";
  }
  EXPECT_TRUE(test.logs().Messages(engine::LogLevel::Error).empty());
  EXPECT_TRUE(test.logs().Messages(engine::LogLevel::Warning).empty());
}

TEST_F(NativeTTSDesktopTest, LanguageWithoutAVoiceIsWarnedAboutAndStillSpoken) {
  NativeTTS::Speak("Heart", "en-US");
  // Waits until the first name has been played, so that the next request goes to a bridge that is
  // already working.
  ASSERT_NE(WaitForVoice("Heart"), nullptr);

  NativeTTS::Speak("Lung", "qq_ZZ");

  EXPECT_NE(WaitForVoice("Lung"), nullptr);
  // The tag is reported as it was passed, underscore included, and the first request adds no
  // warning.
  EXPECT_EQ(test.logs().Messages(engine::LogLevel::Warning),
            std::vector<std::string>{"[NativeTTS] Language not available: qq_ZZ"});
}

}  // namespace
}  // namespace quorvex
