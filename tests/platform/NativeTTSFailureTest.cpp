/*
 * Checks what the NativeTTS bridge does when an Android call fails at any of its stages: making
 * the speech object, the start report, posting to the user interface thread, and speaking itself.
 * Speak starts the bridge if it is not running and keeps the request. The tests then play
 * Android's part, with ReportStart giving the result of the start and RunUiThread running what was
 * posted. Failures are set on the fake Android side, and the checks read the error log, the spoken
 * texts, and the counts of speech objects and unreleased handles.
 */
#include "SpeechBridgeFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using testsupport::kLanguage;
using engine::FakeAndroidSide;
using testsupport::SpeechBridgeFixture;

// The prefix tells the stages apart: this one is for failures while making the speech object, the
// next for a request that could not be posted or spoken.
constexpr const char* kInitErrorPrefix = "[NativeTTS] Error initializing Android TTS: ";
constexpr const char* kSpeakErrorPrefix = "[NativeTTS] Android Speak error: ";

struct StartFailureCase {
  const char* name;
  std::function<void(FakeAndroidSide&)> fail;
  // Undoes fail. It gets the shared pointer, not a reference, because the case without an Android
  // side has to install the fake again.
  std::function<void(const std::shared_ptr<FakeAndroidSide>&)> heal;
  std::string description;  // the failure's full description
};

class NativeTTSStartFailureTest : public SpeechBridgeFixture, public ::testing::WithParamInterface<StartFailureCase> {};

TEST_P(NativeTTSStartFailureTest, EachAttemptLogsOnceAndTheRequestWaitsUntilOneSucceeds) {
  const StartFailureCase& c = GetParam();
  c.fail(*fake);

  NativeTTS::Speak("Heart", kLanguage);
  EXPECT_EQ(Errors(), std::vector<std::string>{kInitErrorPrefix + c.description});
  NativeTTS::Speak("Lung", kLanguage);
  EXPECT_EQ(Errors().size(), 2u) << "every later request makes a new attempt";
  // Handles taken before the failing step have been released, even after two failed attempts.
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::PlayerClass), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeechClass), 0);

  c.heal(fake);
  NativeTTS::Speak("Liver", kLanguage);
  ASSERT_EQ(fake->speechObjectCount(), 1);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  // One request waits, not a queue: Lung replaced Heart and Liver replaced Lung, so the latest
  // alone is spoken once the interface thread runs.
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Liver"});
  EXPECT_EQ(Errors().size(), 2u);
}

void Heal(const std::shared_ptr<FakeAndroidSide>& side, const char* operation) { side->StopFailing(operation); }

// Each case breaks one step of the start, and its description is the exception's class, a colon
// and its message, as logged behind the prefix. A missing activity shows up as a call on a null
// reference.
INSTANTIATE_TEST_SUITE_P(
    Failures, NativeTTSStartFailureTest,
    ::testing::Values(
        StartFailureCase{"NoAndroidSide", [](FakeAndroidSide&) { engine::AndroidSide::SetCurrent(nullptr); },
                         [](const auto& side) { engine::AndroidSide::SetCurrent(side); },
                         "java.lang.UnsatisfiedLinkError: no Android runtime is available on this platform"},
        StartFailureCase{"NoPlayerClass",
                         [](FakeAndroidSide& side) {
                           side.Fail(FakeAndroidSide::kFindPlayerClass, "java.lang.ClassNotFoundException",
                                     "com.quorvex.player.Player");
                         },
                         [](const auto& side) { Heal(side, FakeAndroidSide::kFindPlayerClass); },
                         "java.lang.ClassNotFoundException: com.quorvex.player.Player"},
        StartFailureCase{"NoActivity", [](FakeAndroidSide& side) { side.SetActivityPresent(false); },
                         [](const auto& side) { side->SetActivityPresent(true); },
                         "java.lang.NullPointerException: call on a null reference"},
        StartFailureCase{"NoSpeechClass",
                         [](FakeAndroidSide& side) {
                           side.Fail(FakeAndroidSide::kFindTextToSpeechClass, "java.lang.ClassNotFoundException",
                                     "android.speech.tts.TextToSpeech");
                         },
                         [](const auto& side) { Heal(side, FakeAndroidSide::kFindTextToSpeechClass); },
                         "java.lang.ClassNotFoundException: android.speech.tts.TextToSpeech"},
        StartFailureCase{"NoConstant",
                         [](FakeAndroidSide& side) {
                           side.Fail(FakeAndroidSide::kQueueFlushField, "java.lang.NoSuchFieldError", "QUEUE_FLUSH");
                         },
                         [](const auto& side) { Heal(side, FakeAndroidSide::kQueueFlushField); },
                         "java.lang.NoSuchFieldError: QUEUE_FLUSH"},
        StartFailureCase{"SpeechObjectNotMade",
                         [](FakeAndroidSide& side) {
                           side.Fail(FakeAndroidSide::kNewTextToSpeech, "java.lang.SecurityException",
                                     "speech service not allowed");
                         },
                         [](const auto& side) { Heal(side, FakeAndroidSide::kNewTextToSpeech); },
                         "java.lang.SecurityException: speech service not allowed"}),
    [](const auto& info) { return std::string(info.param.name); });

using NativeTTSStartReportTest = SpeechBridgeFixture;

TEST_F(NativeTTSStartReportTest, FailedStartLogsAndTheNextRequestShutsTheOldObjectDownAndMakesANewOne) {
  NativeTTS::Speak("Heart", kLanguage);
  // Unlike in the cases above, the speech object exists here; Android reports afterwards that it
  // could not start.
  ReportStart(FakeAndroidSide::kAndroidError);
  RunUiThread();
  EXPECT_EQ(Errors(), std::vector<std::string>{"[NativeTTS] Android TTS initialization failed."});
  EXPECT_TRUE(fake->spokenTexts().empty());

  NativeTTS::Speak("Lung", kLanguage);
  EXPECT_EQ(fake->speechObjectCount(), 2);
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kShutdown), 1);
  // One handle is left, that of the new object: the old one was shut down and released.
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeech), 1);

  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Lung"});
  EXPECT_EQ(fake->utterances().back().speechObject, 2);
}

TEST_F(NativeTTSStartReportTest, FailedStartKeepsTheWaitingRequestForTheNextAttempt) {
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(FakeAndroidSide::kAndroidError);
  // An attempt that no request started (the one after the first scene loads)
  // speaks the request that waited through the failure.
  InstallAndLoadFirstScene();
  // Loading the first scene made the second object without a call to Speak, so no newer request
  // has replaced Heart.
  ASSERT_EQ(fake->speechObjectCount(), 2);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Heart"});
}

struct SpeakFailureCase {
  const char* name;
  const char* operation;
};

class NativeTTSSpeakFailureTest : public SpeechBridgeFixture, public ::testing::WithParamInterface<SpeakFailureCase> {};

TEST_P(NativeTTSSpeakFailureTest, DropsThisUtteranceOnlyAndLogsIt) {
  // Leaves the bridge started with Earlier already spoken, which is why that text heads the lists
  // below.
  MakeReady();
  fake->Fail(GetParam().operation, "java.lang.IllegalStateException", "speech service died");

  NativeTTS::Speak("Heart", kLanguage);
  // A ready bridge speaks within the call to Speak, so the error is there without running the
  // interface thread.
  EXPECT_EQ(Errors(), std::vector<std::string>{std::string(kSpeakErrorPrefix) +
                                               "java.lang.IllegalStateException: speech service died"});
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Earlier"});
  // Holds for each failing step, whether it comes before or after the locale is made.
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::Locale), 0);

  fake->StopFailing(GetParam().operation);
  NativeTTS::Speak("Lung", kLanguage);
  EXPECT_EQ(fake->spokenTexts(), (std::vector<std::string>{"Earlier", "Lung"}));
  // Still the first object: a failed utterance does not restart the bridge.
  EXPECT_EQ(fake->speechObjectCount(), 1);
}

// The steps of speaking one text, from finding the locale class to the final speak call; a failure
// at any of these must drop that text and leave the bridge working.
INSTANTIATE_TEST_SUITE_P(Failures, NativeTTSSpeakFailureTest,
                         ::testing::Values(SpeakFailureCase{"LocaleClass", FakeAndroidSide::kFindLocaleClass},
                                           SpeakFailureCase{"ForLanguageTag", FakeAndroidSide::kForLanguageTag},
                                           SpeakFailureCase{"SetLanguage", FakeAndroidSide::kSetLanguage},
                                           SpeakFailureCase{"SetSpeechRate", FakeAndroidSide::kSetSpeechRate},
                                           SpeakFailureCase{"SetPitch", FakeAndroidSide::kSetPitch},
                                           SpeakFailureCase{"Bundle", FakeAndroidSide::kNewBundle},
                                           SpeakFailureCase{"Speak", FakeAndroidSide::kSpeak}),
                         [](const auto& info) { return std::string(info.param.name); });

using NativeTTSUiThreadFailureTest = SpeechBridgeFixture;

TEST_F(NativeTTSUiThreadFailureTest, WaitingRequestThatFailsOnTheUserInterfaceThreadIsLogged) {
  // With an empty message the description is the class name alone, without a colon.
  fake->Fail(FakeAndroidSide::kSpeak, "android.os.DeadObjectException", "");
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  // The waiting request is spoken here, so this is where the failure arises and is logged.
  RunUiThread();
  EXPECT_EQ(Errors(), std::vector<std::string>{std::string(kSpeakErrorPrefix) + "android.os.DeadObjectException"});
}

TEST_F(NativeTTSUiThreadFailureTest, WaitingRequestThatCannotBePostedIsLogged) {
  // Here the posting fails, so Heart is lost inside ReportStart and the error is logged without a
  // run of the interface thread.
  fake->Fail(FakeAndroidSide::kRunOnUiThread, "java.lang.IllegalStateException", "activity finished");
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  EXPECT_EQ(Errors(), std::vector<std::string>{std::string(kSpeakErrorPrefix) +
                                               "java.lang.IllegalStateException: activity finished"});
  // The start itself succeeded: later requests are spoken at once.
  NativeTTS::Speak("Lung", kLanguage);
  // Heart is dropped, not tried again with the next request.
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Lung"});
}

}  // namespace
}  // namespace quorvex
