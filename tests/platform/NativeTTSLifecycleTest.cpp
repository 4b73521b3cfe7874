/*
 * Checks when the speech bridge makes its Android speech object and gives it up again as scenes
 * load and the runtime quits. The tests load a first scene through the fixture, raise quit, and
 * then read the fake's call log, speech object count, unreleased handles and spoken texts. A start
 * report and a run of the user-interface thread are separate steps, so a test can place the quit
 * before, between or after them, and that order is what most cases turn on.
 */
#include "SpeechBridgeFixture.h"

#include <string>
#include <vector>

namespace quorvex {
namespace {

using testsupport::kLanguage;
using engine::FakeAndroidSide;
using testsupport::SpeechBridgeFixture;

class NativeTTSLifecycleTest : public SpeechBridgeFixture {
 protected:
  // Keeps the log's order and its repeats, so comparing the result with {stop, shutdown} checks
  // the sequence and that neither call came twice.
  std::vector<std::string> SpeechObjectCalls() {
    std::vector<std::string> operations;
    for (const auto& call : fake->calls()) {
      if (call.operation == FakeAndroidSide::kStop || call.operation == FakeAndroidSide::kShutdown) {
        operations.push_back(call.operation);
      }
    }
    return operations;
  }
};

TEST_F(NativeTTSLifecycleTest, StartsOnceAfterTheFirstSceneLoadsAndShutsDownOnceAtQuit) {
  InstallNativeTTS(test.runtime());  // installed twice: still one start and one shut-down
  InstallAndLoadFirstScene();
  EXPECT_EQ(fake->speechObjectCount(), 1);
  ReportStart(FakeAndroidSide::kAndroidSuccess);

  RegisterEmptyScene("Second");
  // The hook is still installed at this second load, so a count of 1 shows that a later scene
  // change makes no new attempt.
  test.runtime().scenes().LoadScene("Second");
  EXPECT_EQ(fake->speechObjectCount(), 1);

  test.runtime().RaiseQuit();
  EXPECT_EQ(SpeechObjectCalls(), (std::vector<std::string>{FakeAndroidSide::kStop, FakeAndroidSide::kShutdown}));
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeech), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(NativeTTSLifecycleTest, StartingInALaterRuntimeLeavesItsOtherQuitListenersAlone) {
  InstallAndLoadFirstScene();
  // No quit is raised before this restart, so the bridge enters the new runtime with whatever
  // state the first one left.
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  int othersCalled = 0;
  // Added before the bridge is installed in this runtime; an install that cleared the listener
  // list would leave the counter at 0.
  test.runtime().quitting().AddListener([&othersCalled] { ++othersCalled; });

  InstallAndLoadFirstScene();
  test.runtime().RaiseQuit();

  EXPECT_EQ(othersCalled, 1);
  // No start was ever reported here, so stop and shutdown are expected even on an object that is
  // still starting, and as one pair over both runtimes.
  EXPECT_EQ(SpeechObjectCalls(), (std::vector<std::string>{FakeAndroidSide::kStop, FakeAndroidSide::kShutdown}));
}

TEST_F(NativeTTSLifecycleTest, AfterShutdownARequestStartsTheServiceAgain) {
  InstallAndLoadFirstScene();
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  test.runtime().RaiseQuit();

  NativeTTS::Speak("Heart", kLanguage);
  // The shut-down took the bridge out of its ready state, so the text waits and a second object is
  // made for it.
  EXPECT_TRUE(fake->spokenTexts().empty());
  EXPECT_EQ(fake->speechObjectCount(), 2);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Heart"});
}

TEST_F(NativeTTSLifecycleTest, ShutdownBeforeAnySpeechObjectChangesNothing) {
  // Must be set before the scene loads, because the load triggers the attempt that has to fail.
  fake->Fail(FakeAndroidSide::kNewTextToSpeech);
  InstallAndLoadFirstScene();
  // Both counts are taken after the failed attempt, so what that attempt called or logged does not
  // blur what the quit adds.
  const auto callsBefore = fake->calls().size();
  const auto logsBefore = test.logs().entries().size();

  test.runtime().RaiseQuit();

  EXPECT_EQ(fake->calls().size(), callsBefore);
  EXPECT_EQ(test.logs().entries().size(), logsBefore);
}

TEST_F(NativeTTSLifecycleTest, FailureWhileShuttingDownIsSwallowedAndTheRestSkippedButStateIsReset) {
  InstallAndLoadFirstScene();
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  fake->Fail(FakeAndroidSide::kStop);

  test.runtime().RaiseQuit();

  // The failing stop is still in the call log, while shutdown is missing because the failure
  // skipped it. The handle is released all the same.
  EXPECT_EQ(SpeechObjectCalls(), std::vector<std::string>{FakeAndroidSide::kStop});
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeech), 0);
  EXPECT_TRUE(test.logs().entries().empty());
  // Not ready any more: a request waits for a new start.
  NativeTTS::Speak("Heart", kLanguage);
  EXPECT_EQ(fake->speechObjectCount(), 2);
  EXPECT_TRUE(fake->spokenTexts().empty());
}

TEST_F(NativeTTSLifecycleTest, StartReportArrivingAfterShutdownIsIgnored) {
  InstallAndLoadFirstScene();
  NativeTTS::Speak("Heart", kLanguage);
  test.runtime().RaiseQuit();

  ReportStart(FakeAndroidSide::kAndroidSuccess);
  // Nothing posted means the late report did not revive "Heart", which was waiting when the quit
  // came.
  EXPECT_EQ(fake->pendingUiRunnables(), 0);

  // Still not started: the next request makes a new attempt instead of being lost.
  NativeTTS::Speak("Lung", kLanguage);
  EXPECT_EQ(fake->speechObjectCount(), 2);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Lung"});
}

TEST_F(NativeTTSLifecycleTest, WaitingRequestPostedBeforeShutdownFindsNoSpeechObjectAndIsDroppedSilently) {
  InstallAndLoadFirstScene();
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  // The report has already posted "Heart" to the user-interface thread but nothing has run it yet.
  // Quitting in that gap is the point: the posted work must cope with the object being gone.
  test.runtime().RaiseQuit();

  RunUiThread();

  EXPECT_TRUE(fake->spokenTexts().empty());
  EXPECT_TRUE(test.logs().entries().empty());
}

}  // namespace
}  // namespace quorvex
