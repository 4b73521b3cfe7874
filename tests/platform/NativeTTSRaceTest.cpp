// Many requests race a start-up report that arrives on another thread while a
// third thread plays the user-interface thread. Also built alone under
// ThreadSanitizer.
#include "SpeechBridgeFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

using testsupport::kLanguage;
using engine::FakeAndroidSide;
using testsupport::SpeechBridgeFixture;

constexpr int kRounds = 100;
constexpr int kRequestsPerRound = 200;
// The requesting loop yields at i = 0, 8, 16 and so on, giving the other two threads chances to
// run in the middle of a round.
constexpr int kYieldEvery = 8;
constexpr std::uint32_t kSeed = 20240611;
constexpr auto kWaitStep = std::chrono::milliseconds(1);
constexpr auto kStartTimeout = std::chrono::seconds(10);

using NativeTTSRaceTest = SpeechBridgeFixture;

TEST_F(NativeTTSRaceTest, RequestsRacingADelayedStartSpeakAnUnbrokenTailOfThemEachOnce) {
  // A fixed seed repeats the same report points from run to run; how the threads interleave still
  // varies.
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> reportAfter(1, kRequestsPerRound - 1);

  for (int round = 0; round < kRounds; ++round) {
    NativeTTS::ResetForTests();
    // A new fake per round, made current in place of the fixture's own, keeps counts and spoken
    // texts from carrying over.
    auto side = std::make_shared<FakeAndroidSide>();
    engine::AndroidSide::SetCurrent(side);

    // Raised after Speak returns, so the report goes out once at least reportAt requests have been
    // made. With reportAt between 1 and 199 the wait always ends.
    std::atomic<int> issued{0};
    std::atomic<bool> finished{false};
    const int reportAt = reportAfter(random);

    std::thread ui([&] {
      while (!finished.load()) side->WaitAndRunUiThread(kWaitStep);
      // One last run picks up work posted between the final wait and the flag being set.
      side->RunUiThread();
    });
    std::thread platform([&] {
      ASSERT_TRUE(side->WaitForSpeechObjects(1, kStartTimeout));
      while (issued.load() < reportAt) std::this_thread::yield();
      side->DeliverInit(FakeAndroidSide::kAndroidSuccess);
    });

    for (int i = 0; i < kRequestsPerRound; ++i) {
      NativeTTS::Speak("Section " + std::to_string(i), kLanguage);
      issued.store(i + 1);
      if (i % kYieldEvery == 0) std::this_thread::yield();
    }
    platform.join();
    // Set after the platform thread has joined, so whatever the report posted is already queued
    // when the last run happens.
    finished.store(true);
    ui.join();

    std::vector<int> spoken;
    // Takes the number back out of the text: "Section 57" gives 57.
    for (const auto& text : side->spokenTexts()) spoken.push_back(std::stoi(text.substr(text.find(' ') + 1)));
    // The waiting request is spoken on the user-interface thread and later ones on this thread, so
    // the order heard may differ from the order asked.
    std::sort(spoken.begin(), spoken.end());
    ASSERT_FALSE(spoken.empty()) << "round " << round;
    // The request waiting at the report, then every later one: no gap, no repeat.
    const int first = spoken.front();
    for (std::size_t k = 0; k < spoken.size(); ++k) {
      // If the first spoken is 57, index 3 must hold 60; a gap or a repeat breaks the match from
      // there on.
      ASSERT_EQ(spoken[k], first + static_cast<int>(k)) << "round " << round;
    }
    ASSERT_EQ(spoken.back(), kRequestsPerRound - 1) << "round " << round;
    ASSERT_EQ(side->speechObjectCount(), 1) << "round " << round;
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace quorvex
