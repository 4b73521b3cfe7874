/*
 * Checks what a speech request does in each state of the bridge, and which Android calls it leads
 * to. The parameterised test brings the bridge into a state, makes one request and follows it
 * until it is spoken; the plain tests cover blank texts, replaced requests, the constants read
 * from Android, released handles and Stop. A request made before the bridge is ready waits until
 * ReportStart delivers success and RunUiThread runs the posted work, so those two calls must come
 * in that order.
 */
#include "SpeechBridgeFixture.h"

#include <set>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using testsupport::kLanguage;
using engine::FakeAndroidSide;
using testsupport::SpeechBridgeFixture;

// The test's own names for the situations it sets up; Reach gets there through requests and start
// reports, without touching the bridge's internals.
enum class BridgeState { NotStarted, Starting, Ready, StartFailed };

struct StateCase {
  const char* name;
  BridgeState state;
  int speechObjectsAfterRequest;  // a new request starts an attempt unless one is under way or done
  // True when the request is spoken inside Speak itself, on the caller's thread; false when it has
  // to wait for a start report.
  bool spokenAtOnce;
};

class NativeTTSStateTest : public SpeechBridgeFixture, public ::testing::WithParamInterface<StateCase> {
 protected:
  // Expects a bridge in its first state, as SetUp leaves it. Except for NotStarted, each path
  // sends "Earlier" first, so the speech object count is already 1 before the tested request.
  void Reach(BridgeState state) {
    switch (state) {
      case BridgeState::NotStarted:
        break;
      case BridgeState::Starting:
        NativeTTS::Speak("Earlier", kLanguage);
        break;
      case BridgeState::Ready:
        MakeReady();
        break;
      case BridgeState::StartFailed:
        NativeTTS::Speak("Earlier", kLanguage);
        ReportStart(FakeAndroidSide::kAndroidError);
        break;
    }
  }

  // What was spoken after the first `skip` utterances.
  std::vector<std::string> SpokenSince(std::size_t skip) {
    // Held in a local copy so that both iterators below belong to the same vector.
    const auto all = fake->spokenTexts();
    // The min keeps the start iterator in range: with skip 3 and one utterance it equals the end
    // and the result is empty.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
  }
};

TEST_P(NativeTTSStateTest, RequestActsAsTheStateSays) {
  const StateCase& c = GetParam();
  Reach(c.state);
  // Ready has already spoken "Earlier", so this is 1 there and 0 in the other states; later checks
  // look past it.
  const std::size_t before = fake->spokenTexts().size();

  NativeTTS::Speak("Heart", kLanguage);

  EXPECT_EQ(fake->speechObjectCount(), c.speechObjectsAfterRequest);
  if (c.spokenAtOnce) {
    EXPECT_EQ(SpokenSince(before), std::vector<std::string>{"Heart"});
    // Spoken on the calling thread with nothing posted, so no run of the user-interface thread is
    // needed once the bridge is ready.
    EXPECT_EQ(fake->utterances().back().thread, std::this_thread::get_id());
    EXPECT_EQ(fake->pendingUiRunnables(), 0);
    return;
  }
  EXPECT_TRUE(SpokenSince(before).empty());
  // Completes the attempt under way. After StartFailed that is the second one, since the first
  // ended with an error.
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  const std::thread::id uiThread = RunUiThread();
  // Only the latest waiting request is spoken, once, on the user-interface thread.
  EXPECT_EQ(SpokenSince(before), std::vector<std::string>{"Heart"});
  EXPECT_EQ(fake->utterances().back().thread, uiThread);
  // Speaking the waiting request must not make another object, so the count is unchanged from
  // before the report.
  EXPECT_EQ(fake->speechObjectCount(), c.speechObjectsAfterRequest);
}

// StartFailed expects 2 objects: "Earlier" made the first, its start failed, and "Heart" makes the
// second. Starting stays at 1 because "Heart" joins the attempt already running.
INSTANTIATE_TEST_SUITE_P(States, NativeTTSStateTest,
                         ::testing::Values(StateCase{"NotStarted", BridgeState::NotStarted, 1, false},
                                           StateCase{"Starting", BridgeState::Starting, 1, false},
                                           StateCase{"Ready", BridgeState::Ready, 1, true},
                                           StateCase{"StartFailed", BridgeState::StartFailed, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using NativeTTSRequestTest = SpeechBridgeFixture;

TEST_F(NativeTTSRequestTest, BlankTextsDoNothingAtAll) {
  // Covers the empty text, ASCII whitespace, and the no-break, em and ideographic spaces, which a
  // byte-wise ASCII check would take for real text.
  for (const char* blank : {"", " ", "   ", "\t\n\r", "\u00A0", "\u2003 \u3000"}) {
    NativeTTS::Speak(blank, kLanguage);
  }
  // An empty log means that a blank text does not even begin a start attempt.
  EXPECT_TRUE(fake->calls().empty());
  // Nothing was stored either: a start reported now has nothing to speak.
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Heart"});
}

TEST_F(NativeTTSRequestTest, TwoRequestsBeforeStartUpSpeakOnlyTheSecondOnce) {
  NativeTTS::Speak("Heart", kLanguage);
  NativeTTS::Speak("Lung", kLanguage);
  EXPECT_EQ(fake->speechObjectCount(), 1);

  ReportStart(FakeAndroidSide::kAndroidSuccess);
  RunUiThread();
  // The second run shows that the request was used up by the first; left in place, it would be
  // spoken twice.
  RunUiThread();

  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Lung"});
}

TEST_F(NativeTTSRequestTest, EveryUtteranceFlushesTheQueue) {
  // Set before MakeReady because the constant is read during the start attempt.
  fake->SetQueueFlushValue(7);  // read from the class, never a built-in number
  MakeReady();
  NativeTTS::Speak("Heart", kLanguage);
  NativeTTS::Speak("Lung", kLanguage);
  const auto utterances = fake->utterances();
  // Three because MakeReady speaks "Earlier" before these two. The flush mode has to hold for that
  // one too, though it was spoken from the user-interface thread.
  ASSERT_EQ(utterances.size(), 3u);
  for (const auto& utterance : utterances) EXPECT_EQ(utterance.queueMode, 7) << utterance.text;
}

TEST_F(NativeTTSRequestTest, SuccessIsTheValueTheClassHolds) {
  // Changes what counts as success before the attempt reads it, so the same bridge must refuse 0
  // and accept 3.
  fake->SetSuccessValue(3);
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(0);  // not SUCCESS here
  RunUiThread();
  EXPECT_TRUE(fake->spokenTexts().empty());
  EXPECT_EQ(Errors(), std::vector<std::string>{"[NativeTTS] Android TTS initialization failed."});

  // A new request is needed because the failed start did not keep the first; "Heart" is asked for
  // twice and heard once.
  NativeTTS::Speak("Heart", kLanguage);
  ReportStart(3);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Heart"});
}

TEST_F(NativeTTSRequestTest, StartUpReportedBeforeTheSpeechObjectIsStoredStillSpeaks) {
  // The report arrives while the object is still being constructed, before the bridge can have
  // stored it. The request must survive until the user-interface run, when the object is in place.
  fake->ReportStartDuringConstruction(FakeAndroidSide::kAndroidSuccess);
  NativeTTS::Speak("Heart", kLanguage);
  RunUiThread();
  EXPECT_EQ(fake->spokenTexts(), std::vector<std::string>{"Heart"});
}

TEST_F(NativeTTSRequestTest, StartAttemptMakesTheSpeechObjectWithTheActivityAndAListenerProxy) {
  NativeTTS::Speak("Heart", kLanguage);
  ASSERT_EQ(fake->speechObjectCount(), 1);
  // The dollar sign is Java's binary name form for an interface nested inside TextToSpeech; a
  // proxy is looked up by that form, not with a dot.
  EXPECT_EQ(fake->ListenerInterface(1), "android.speech.tts.TextToSpeech$OnInitListener");
  // The activity and the two constants are read at the attempt, through class
  // handles that are released at once.
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kCurrentActivity), 1);
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kSuccessField), 1);
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kQueueFlushField), 1);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::PlayerClass), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeechClass), 0);
  // The object itself stays held, because later utterances and the shut-down use it.
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::TextToSpeech), 1);
}

TEST_F(NativeTTSRequestTest, UtteranceReleasesItsLocaleAndBundleAndSetsRateAndPitch) {
  MakeReady();
  NativeTTS::Speak("Heart", kLanguage);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::LocaleClass), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::Locale), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::Bundle), 0);

  const std::set<std::string> utteranceSteps = {FakeAndroidSide::kSetLanguage, FakeAndroidSide::kSetSpeechRate,
                                                FakeAndroidSide::kSetPitch, FakeAndroidSide::kSpeak};
  std::vector<std::string> sequence;
  for (const auto& call : fake->calls()) {
    // Joins the operation with its first argument, as in "TextToSpeech.speak(Earlier)"; the other
    // arguments are left out of the comparison.
    if (utteranceSteps.contains(call.operation)) sequence.push_back(call.operation + "(" + call.arguments.front() + ")");
  }
  // Two full rounds, for "Earlier" and "Heart": language, rate and pitch are set again before each
  // speak instead of once per object.
  const std::vector<std::string> oneUtterance = {"TextToSpeech.setLanguage(en-US)", "TextToSpeech.setSpeechRate(1)",
                                                 "TextToSpeech.setPitch(1)", "TextToSpeech.speak(Earlier)",
                                                 "TextToSpeech.setLanguage(en-US)", "TextToSpeech.setSpeechRate(1)",
                                                 "TextToSpeech.setPitch(1)", "TextToSpeech.speak(Heart)"};
  EXPECT_EQ(sequence, oneUtterance);
}

TEST_F(NativeTTSRequestTest, StopActsOnlyWhenReady) {
  NativeTTS::Stop();
  NativeTTS::Speak("Heart", kLanguage);
  // The second early Stop falls while the object exists but has not reported its start, and still
  // must not reach it.
  NativeTTS::Stop();
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kStop), 0);

  ReportStart(FakeAndroidSide::kAndroidSuccess);
  // Works without a run of the user-interface thread: the report alone makes the bridge ready,
  // even with "Heart" still posted.
  NativeTTS::Stop();
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kStop), 1);
}

}  // namespace
}  // namespace quorvex
