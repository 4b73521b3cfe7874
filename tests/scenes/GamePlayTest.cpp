// Play mode in the real game scene of the fixture topic, driven by taps
// through the real hit test: targets, the three kinds of find, blinking and
// hints, the score, the end of the game and what it stores.
#include "GameSceneFixture.h"
#include "tests/quiz/GameControllerTestAccess.h"
#include "tests/quiz/StateColors.h"

#include "catalogue/MyConstants.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/fake/FakeAndroidSide.h"
#include "engine/core/Random.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/NativeTTS.h"
#include "players/ScoreManager.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "shell/LevelManager.h"

#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using engine::GameObject;
using engine::Vector2;
using testsupport::GameScene;
using namespace testsupport;  // the state colours

// The blinking routine counts a tapped target at its next check (within
// 0.8 s), and the next name then takes 0.6 s to slide in.
constexpr float kBlinkEndSeconds = 1.45f;

// The accessors go through gc on each call, so after a reload they read the new scene's panels and
// not those of the old one.
class Play : public GameScene {
 protected:
  // Runs after the base fixture's constructor and fixes the random choices of the games the test
  // then starts. Tests still read the current target from the card instead of assuming an order.
  Play() { engine::Random::InitState(11); }

  Score_PanelViewPresenter& Score() const { return *gc->score_PanelViewPresenter; }
  GameOver_PanelViewPresenter& GameOverPanel() const { return *gc->gameOver_PanelViewPresenter; }
  std::vector<std::string> Counts() const {
    return {Score().greenScoreLabel->text, Score().yellowScoreLabel->text, Score().redScoreLabel->text};
  }
  // Misses twice, so that the current target blinks.
  std::string MissTwice() {
    // Read before the misses, so the caller gets the code of the target that was missed.
    const std::string target = CodeOfName(ToFind());
    Miss();
    Miss();
    return target;
  }
  // Taps the blinking target (on the side now shown) and waits for the routine to count it.
  void TapBlinkingTarget(const std::string& code) {
    Tap(code, BackShown());
    runtime.StepSeconds(kBlinkEndSeconds);
  }
  static const ScoreManager& Scores() { return *GameObject::FindObjectOfType<ScoreManager>(); }
  int GamesCompleted() { return engine::Prefs::Get().GetInt(MyConstants::PP_GAMES_COMPLETED); }
  // Reads the file itself and not the values in memory, which is how a test can tell that they
  // were really saved.
  std::string PrefsFile() const {
    std::ifstream in(engine::Prefs::Get().filePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(Play, AWholeGameCountsGreenYellowAndRedAndEndsOnTheGameOverPanel) {
  Start(false, false);  // the advanced level: Root, Gum, Both sides and Nerve
  EXPECT_NE(ToFind(), "");
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(TextOf("ScorePercent"), "0%");

  // The card's name is turned into a code before the find, because afterwards the card shows the
  // next target.
  const std::string green = CodeOfName(ToFind());
  FindTarget();
  EXPECT_EQ(SectionColor(green), kGreen);

  const std::string yellow = CodeOfName(ToFind());
  Miss();
  EXPECT_EQ(CountSound("not_found.wav"), 1);
  FindTarget();
  EXPECT_EQ(SectionColor(yellow), kYellow);

  // The number of misses decides the colour: none gave green, one gave yellow, and after two the
  // target blinks and its find counts red.
  const std::string red = MissTwice();
  TapBlinkingTarget(red);
  EXPECT_EQ(SectionColor(red), kRed);
  EXPECT_EQ(CountSound("wrong.wav"), 1) << "the blinking target found plays the wrong sound";

  const std::string last = CodeOfName(ToFind());
  FindTarget();
  EXPECT_EQ(SectionColor(last), kGreen);
  // Four finds and four different codes: no target of the level came up twice.
  EXPECT_EQ(std::set<std::string>({green, yellow, red, last}), (std::set<std::string>{"S_ROOT", "S_GUM", "S_BOTH", "S_NERVE"}));

  EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "1", "1"}));
  EXPECT_EQ(TextOf("ScorePercent"), "63%") << "(2 + 0.5) / 4 = 62.5 %, halves away from zero";
  EXPECT_FLOAT_EQ(Score().scoreTotalPercent, 0.625f) << "over the 4 sections of the advanced level";
  EXPECT_EQ(ToFind(), "") << "the to-find panel is put back empty";
  ASSERT_TRUE(GameOverPanel().gameObject().activeSelf());
  EXPECT_TRUE(gc->confettiPanel->activeSelf());
  runtime.StepSeconds(2.0f);
  EXPECT_EQ(GameOverPanel().percentage->text, "63 %");
  // The panel's slider follows the rounded 63 %, while the score above keeps the exact 0.625.
  EXPECT_FLOAT_EQ(GameOverPanel().percentSlider->value(), 0.63f);
  EXPECT_EQ(GameOverPanel().message->text, "New high score!") << "the first game of the topic beats 0";
  EXPECT_EQ(CountSound("gameover.wav"), 1);
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Play, TheSecondMissTurnsThePictureToTheTargetsSideCentresAndHintsIt) {
  Start(false, false);
  // S_BOTH can be seen on either side and would not make the picture turn. Finding it brings up a
  // target that lies on one side.
  if (CodeOfName(ToFind()) == "S_BOTH") FindTarget();  // a target on one side only
  const std::string target = CodeOfName(ToFind());
  const bool targetOnTheBack = OnTheBackOnly(target);
  // The aim is to show the side where the target is not. For a target on the back the front
  // already does that; the assertion below confirms it in both cases.
  if (!targetOnTheBack) Press("BtnTurnImage");  // show the other side
  ASSERT_EQ(BackShown(), !targetOnTheBack);
  GameObject* hint = GameObject::Find("EffectHint");
  ASSERT_NE(hint, nullptr) << "the hint effect waits active, so the set-up finds it";
  EXPECT_FALSE(hint->GetComponent<engine::ParticleSystem>()->isPlaying()) << "and shows nothing";
  // Kept from before the misses, as the reference for the glide that follows.
  const Vector2 panelBefore = GameObject::Find("ScrollPanel")->transform().position().XY();

  Miss();
  EXPECT_EQ(BackShown(), !targetOnTheBack) << "one miss does not turn the picture";
  Miss();
  EXPECT_EQ(BackShown(), targetOnTheBack) << "the second turns it to the target's side";
  EXPECT_EQ(gc->baseImage->sprite->name, targetOnTheBack ? "back.png" : "front.png");
  // The small picture shows the opposite side of the large one, so the two change together when
  // the picture turns.
  EXPECT_EQ(gc->imageFrontBack1->sprite, targetOnTheBack ? gc->playerFrontSprite : gc->playerBackSprite);

  // Anchors on the back carry a "b" after the code, as in "Location S_NERVEb".
  const std::string anchorName = "Location " + target + (targetOnTheBack ? "b" : "");
  const Vector2 anchor = GameObject::Find(anchorName)->transform().position().XY();
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(hint->transform().position().XY(), anchor);
  EXPECT_TRUE(hint->GetComponent<engine::ParticleSystem>()->isEmitting());

  // The view glides the anchor towards the middle of the view from 2 s on.
  runtime.StepSeconds(1.9f);
  // Still in place at 1.9 s, while the step to 2.4 s falls inside the glide. The two checks
  // enclose its start.
  EXPECT_EQ(GameObject::Find("ScrollPanel")->transform().position().XY(), panelBefore);
  runtime.StepSeconds(0.5f);
  const Vector2 moved = GameObject::Find("ScrollPanel")->transform().position().XY() - panelBefore;
  // A negative product means opposite signs, so the check holds for an anchor above the middle as
  // well as for one below it.
  EXPECT_LT(moved.y * anchor.y, 0.0f) << "the picture moves against the anchor's offset";
  runtime.StepSeconds(0.7f);  // the glide has ended
  const Vector2 anchorNow = GameObject::Find(anchorName)->transform().position().XY();
  EXPECT_NEAR(hint->transform().position().x, anchorNow.x, 1e-4f);
  EXPECT_NEAR(hint->transform().position().y, anchorNow.y, 1e-4f) << "the hint stays on its target as the view glides";

  TapBlinkingTarget(target);
  EXPECT_FALSE(hint->activeSelf()) << "hidden once the target is tapped";
  EXPECT_EQ(SectionColor(target), kRed);
}

TEST_F(Play, AMissedSectionFadesBackAfterTwoSecondsAndKeepsAColourItScoredMeanwhile) {
  Start(false, false);
  std::set<std::string> left = {"S_ROOT", "S_GUM", "S_BOTH", "S_NERVE"};
  // Stops with two targets left. One is on the card, so the other is certain to come next and can
  // be missed on purpose before its turn.
  while (left.size() > 2) {
    left.erase(CodeOfName(ToFind()));
    FindTarget();
  }
  const std::string current = CodeOfName(ToFind());
  left.erase(current);
  const std::string next = *left.begin();
  const bool nextOnTheBack = OnTheBackOnly(next);
  if (nextOnTheBack != BackShown() && next != "S_BOTH") Press("BtnTurnImage");
  Tap(next, BackShown());  // a miss on the section that will be the next target
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(SectionColor(next), (engine::Color{1.0f, 0.5f, 0.1f, 0.8f})) << "it keeps the highlight for 2 s";

  // The fade from the miss is still waiting when the next target scores green. After 2 s more it
  // has run, and it must end on the section's new base colour, not on the clear one it had when it
  // was tapped.
  FindTarget();  // the current target, found after one miss: yellow
  ASSERT_EQ(CodeOfName(ToFind()), next);
  FindTarget();  // at once, within the 2 s: green
  runtime.StepSeconds(2.0f);
  EXPECT_EQ(SectionColor(next), kGreen) << "the fade back goes to the colour it scored";
  EXPECT_EQ(SectionColor(current), kYellow);
}

TEST_F(Play, WhileTheTargetBlinksOnlyATapOnItCounts) {
  Start(false, false);
  const std::string target = MissTwice();
  // The whole list of sounds is kept, so a sound of any kind during the blinking would break the
  // comparison below.
  const auto soundsBefore = Sounds();
  const Vector2 failAt = GameObject::Find("EffectFail")->transform().position().XY();

  Miss();  // another section
  TapAt(ScreenOf("S_CROWN") - Vector2{130.0f, 0.0f});  // beside the picture
  runtime.StepSeconds(kBlinkEndSeconds);
  EXPECT_EQ(Sounds(), soundsBefore) << "no sound";
  EXPECT_EQ(GameObject::Find("EffectFail")->transform().position().XY(), failAt) << "no effect";
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_NE(GameObject::Find("EffectHint"), nullptr);

  Tap(target, BackShown());
  // Both taps fall between two checks of the blinking routine. Each one plays the sound, but the
  // routine counts the target once.
  Tap(target, BackShown());  // again before the routine's next check
  EXPECT_EQ(CountSound("wrong.wav"), 2) << "each tap on the blinking target";
  runtime.StepSeconds(kBlinkEndSeconds);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "1"})) << "counted once, red";
  EXPECT_EQ(Score().timeBonusScore, 0.0f);
  runtime.StepSeconds(0.5f);
  EXPECT_NE(CodeOfName(ToFind()), target) << "the next target";
}

TEST_F(Play, TheTimeBonusCountsFromTheMomentTheTargetIsNamed) {
  Start(false, false);
  Miss();
  // One miss, found 2 s after the name was chosen (its 0.6 s slide included).
  runtime.StepSeconds(2.0f - 0.65f - 0.05f - 0.05f);
  FindTarget();
  // The bonus falls by 3 points a second, so the tolerance of 0.3 allows for a tenth of a second
  // in the timing.
  EXPECT_NEAR(Score().timeBonusScore, 9.0f, 0.3f) << "(5 - 2) x 3";
  EXPECT_EQ(TextOf("ScorePoints"), "34 pts") << "25 for a yellow and the bonus, as a whole number";
  // One yellow find counts half, and 0.5 / 1 is 50 %. During play the percentage is therefore
  // taken over the targets found so far, not over the four of the level.
  EXPECT_EQ(TextOf("ScorePercent"), "50%");

  // Once 5 s have gone by the bonus has run down to nothing, so the sum from the first find must
  // stay as it was.
  runtime.StepSeconds(5.0f);
  FindTarget();
  EXPECT_NEAR(Score().timeBonusScore, 9.0f, 0.3f) << "found after 5 s: no bonus";
}

TEST_F(Play, AFinishedGameIsStoredAndCountedAndOnlyMorePointsReplaceIt) {
  Start(false, false);
  PlayToTheEnd();
  // The record holds the points of the finds together with the time bonus, so both are added here
  // before comparing.
  const float points = Score().scorePoints + Score().timeBonusScore;
  // Four green finds at 50 points each.
  EXPECT_EQ(Score().scorePoints, 200.0f);
  const int player = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  ASSERT_EQ(Scores().GetScoreIndex(TEETH, player), 0);
  const quorvex::Score& stored = Scores().myData.allScores.front();
  EXPECT_EQ(stored.score, points);
  EXPECT_EQ(stored.levelCode, 2);
  EXPECT_EQ(stored.percentFound, 1.0f);
  EXPECT_EQ(stored.percentTotalFound, 1.0f);
  EXPECT_EQ(stored.timePlayed, TextOf("TimePlayed"));
  EXPECT_TRUE(std::filesystem::exists(runtime.dataDir() / MyConstants::PP_SCORE_FILE_NAME));
  EXPECT_EQ(GamesCompleted(), 1);
  EXPECT_NE(PrefsFile().find("\"PP_GAMES_COMPLETED\": 1"), std::string::npos) << "saved at once";

  // A new game of the topic reads the record back from the file; fewer points leave it.
  Reload();
  Start(false, false);
  // One red and three green finds make 3 / 4 = 75 %. The lower result must leave the stored points
  // as they are, while the count of completed games still rises to 2.
  const std::string first = MissTwice();
  TapBlinkingTarget(first);
  PlayToTheEnd();
  runtime.StepSeconds(1.0f);
  EXPECT_EQ(Scores().GetScore(TEETH, player), points);
  EXPECT_EQ(GameOverPanel().message->text, "NOT BAD...") << "75 %, and no new best";
  EXPECT_EQ(GamesCompleted(), 2);
}

// The game-over panel rounds the points halves to even, while the score panel
// rounds them away from zero; the record keeps them unrounded, and the new
// best is judged on the rounded points.
struct FinalScoreCase {
  const char* what;
  float storedBest;  // below 0: no record yet
  float bonus;       // the time bonus when the last target is found
  const char* duringPlay;
  const char* atTheEnd;
  const char* message;
};

// Builds on Play so that the table's cases run on a real game, with its score and panels.
class FinalScore : public Play, public testing::WithParamInterface<FinalScoreCase> {};

TEST_P(FinalScore, IsRoundedHalvesToEvenAndStoredUnrounded) {
  const FinalScoreCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const int player = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  ScoreManager& scores = *GameObject::FindObjectOfType<ScoreManager>();
  // Stored before the game starts, so that it stands as the best to beat. A negative value skips
  // this and leaves the topic without a record.
  if (c.storedBest >= 0.0f) scores.SaveScore(TEETH, player, 2, c.storedBest, 1.0f, 1.0f, "00:10");
  Start(false, false);
  for (int found = 0; found < 3; ++found) FindTarget();
  runtime.StepSeconds(5.0f);  // the last target earns no bonus of its own
  // Overwrites the bonus gathered by the first three finds. Since the last target is too late for
  // one, the final sum is exactly the case's value on top of 4 x 50 points.
  Score().timeBonusScore = c.bonus;
  FindTarget();
  runtime.StepSeconds(1.0f);

  const float points = 200.0f + c.bonus;
  // With a bonus of 2.5 the sum is 202.5: the score panel shows 203 and the game-over panel 202.
  // With 3.5 it is 203.5, and both arrive at 204.
  EXPECT_EQ(TextOf("ScorePoints"), c.duringPlay);
  EXPECT_EQ(GameOverPanel().score->text, c.atTheEnd);
  EXPECT_EQ(GameOverPanel().message->text, c.message);
  EXPECT_EQ(scores.GetScore(TEETH, player), points) << "higher points replace the record, unrounded";
}

// In the third case 202.4 beats the stored 202.2 and replaces it, but both round to 202, so the
// message does not speak of a new high score. Tests are named by index because the descriptions
// contain spaces, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Table, FinalScore,
    testing::Values(FinalScoreCase{"a half down to even", -1.0f, 2.5f, "203 pts", "202 pts", "New high score!"},
                    FinalScoreCase{"a half up to even", -1.0f, 3.5f, "204 pts", "204 pts", "New high score!"},
                    FinalScoreCase{"better, but the same when rounded", 202.2f, 2.4f, "202 pts", "202 pts", "PERFECT!"}),
    [](const testing::TestParamInfo<FinalScoreCase>& info) { return std::to_string(info.index); });

TEST_F(Play, PlayAgainLoadsTheTopicAfreshBehindTheSceneChangerAndKeepsTheRecord) {
  Start(false, false);
  PlayToTheEnd();
  const int player = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  const float points = Scores().GetScore(TEETH, player);
  // The identity is kept as a number, because the controller itself goes away with its scene and
  // cannot be compared later.
  const engine::ObjectId finished = gc->GetInstanceID();

  Press("BtnPlayAgain");
  EXPECT_TRUE(LevelManager::levelChanged) << "the change goes through the scene's changer";
  // Waits until the change is over and a different controller is there, for at most 600 frames.
  // The controller is looked up again after each frame, since the old pointer does not survive the
  // change, and the assertion stops the loop before a null one is used.
  for (int frame = 0; frame < 600 && (LevelManager::ChangeUnderWay() || gc->GetInstanceID() == finished); ++frame) {
    runtime.Step();
    gc = GameObject::FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
  }
  // The loop can also end by running out of frames, so the change has to be confirmed before the
  // new scene is examined.
  ASSERT_NE(gc->GetInstanceID(), finished) << "a fresh game scene";
  EXPECT_FALSE(LevelManager::ChangeUnderWay());
  EXPECT_EQ(runtime.runtime().scenes().activeSceneName(), FixtureTopic::kSceneName);
  EXPECT_FALSE(GameOverPanel().gameObject().activeSelf());
  EXPECT_EQ(Score().greenScore, 0.0f);
  EXPECT_EQ(Scores().GetScore(TEETH, player), points);

  // The new scene plays as the first did.
  Start(false, false);
  EXPECT_NE(ToFind(), "");
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Play, PlayWithEveryTargetSwitchedOffEndsAtOnce) {
  Press("BtnSections");
  runtime.Step();
  // The sections all start switched on, so one press switches them off.
  Press("ALLNONE");
  Press("BtnBack");
  Press("BtnPlay");

  // No frame is stepped between the press and this check: with no target to name, the game ends
  // within the call that starts it.
  EXPECT_TRUE(GameOverPanel().gameObject().activeSelf()) << "inside the start of the game";
  EXPECT_EQ(TextOf("ScorePercent"), "0%");
  runtime.StepSeconds(1.0f);
  EXPECT_EQ(GameOverPanel().score->text, "0 pts");
  EXPECT_EQ(GameOverPanel().message->text, "YOU NEED TO STUDY...");
  for (const auto* star : {&GameOverPanel().star1, &GameOverPanel().star2, &GameOverPanel().star3}) {
    // White at an opacity of 0.3 is the look of a star that was not earned.
    EXPECT_EQ((*star)->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.3f}));
  }
  EXPECT_EQ(CountSound("zero_stars.wav"), 1);
  EXPECT_EQ(GameOverPanel().percentSlider->value(), 0.0f) << "as the scene has it";
  EXPECT_EQ(GameOverPanel().percentage->text, "0 %");
  // A game without targets still leaves a record and counts as completed, unlike a topic that was
  // not played, which has no entry.
  ASSERT_EQ(Scores().myData.allScores.size(), 1u) << "stored with 0 points";
  EXPECT_EQ(Scores().myData.allScores.front().score, 0.0f);
  EXPECT_EQ(Scores().myData.allScores.front().timePlayed, "00:00") << "the clock's scene text";
  EXPECT_EQ(GamesCompleted(), 1);
}

class PlaySpeech : public Play {
 protected:
  PlaySpeech() {
    // The speech state is static and would carry over between tests, so it is reset before the
    // fake is installed. The first Speak comes before the engine has reported success; delivering
    // that report and running the UI thread then let "Ready" through.
    NativeTTS::ResetForTests();
    engine::AndroidSide::SetCurrent(fake);
    NativeTTS::Speak("Ready", "en-US");
    fake->DeliverInit(engine::FakeAndroidSide::kAndroidSuccess);
    fake->RunUiThread();
  }
  // Speech is reset while the fake is still installed, and then the fake is taken away so that the
  // next test starts without one.
  ~PlaySpeech() override {
    NativeTTS::ResetForTests();
    engine::AndroidSide::SetCurrent(nullptr);
  }
  std::vector<std::string> Spoken() const {
    auto spoken = fake->spokenTexts();
    // The constructor guarantees this first entry; on an empty list the erase would not be valid.
    spoken.erase(spoken.begin());  // "Ready"
    return spoken;
  }

  // Initialised before the constructor body, which needs it. The ownership is shared, so the fake
  // lives as long as the test or the current Android side holds it.
  std::shared_ptr<engine::FakeAndroidSide> fake = std::make_shared<engine::FakeAndroidSide>();
};

TEST_F(PlaySpeech, AMissShowsAndSpeaksTheTappedSectionsNameWhenBothAreOn) {
  // Both settings are stored before the game starts, so they are in place for its first target.
  engine::Prefs::Get().SetInt("infoWhenFailON", 1);
  engine::Prefs::Get().SetInt("voicesON", 1);
  Start(false, false);
  const std::string target = ToFind();
  EXPECT_EQ(Spoken(), std::vector<std::string>{target}) << "the target's name as it slides in";
  Miss();
  // An assertion and not an expectation, because the next line takes the last entry and has to
  // know that the miss added one.
  ASSERT_EQ(Spoken().size(), 2u);
  const std::string tapped = Spoken().back();
  EXPECT_NE(tapped, target);
  EXPECT_EQ(TextOf("InfoText"), tapped);
  for (const auto& utterance : fake->utterances()) EXPECT_EQ(utterance.language, "en-US");
}

TEST_F(PlaySpeech, WithInformationOnAMissOffNothingIsShownOrSpoken) {
  engine::Prefs::Get().SetInt("infoWhenFailON", 0);
  engine::Prefs::Get().SetInt("voicesON", 1);
  Start(false, false);
  Miss();
  // Voices are on, so the target is spoken as usual; it is the missed section's name that must
  // stay out.
  EXPECT_EQ(Spoken().size(), 1u) << "only the target";
  EXPECT_EQ(TextOf("InfoText"), "");
}

TEST_F(PlaySpeech, WithSpokenNamesOffTheMissShowsTheNameSilently) {
  engine::Prefs::Get().SetInt("infoWhenFailON", 1);
  engine::Prefs::Get().SetInt("voicesON", 0);
  Start(false, false);
  Miss();
  // The setting silences the target's name at the start as well as the name after the miss, so
  // nothing follows "Ready".
  EXPECT_TRUE(Spoken().empty());
  EXPECT_NE(TextOf("InfoText"), "");
}

TEST_F(Play, ATargetWithoutItsHintAnchorIsNotCentredButStillBlinks) {
  const std::filesystem::path file = topic.contentDir() / "topics/Teeth/topic.json";
  std::ifstream in(file, std::ios::binary);
  std::string description{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  for (const char* code : {"S_ROOT", "S_GUM", "S_BOTH"}) {  // their front anchors
    // The inner search finds the section by its code and the outer one the first "hint" after it,
    // which is the front's. Back anchors stay in the file.
    const std::size_t at = description.find("\"hint\": [", description.find(std::string("\"code\": \"") + code + "\""));
    // Erases from the key to the closing bracket and two characters beyond, meant for the comma
    // and the white space after it. The JSON stays valid only while topic.json keeps that layout.
    description.erase(at, description.find(']', at) - at + 3);
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << description;
  Reload();
  Start(false, false);
  while (OnTheBackOnly(CodeOfName(ToFind()))) FindTarget();
  // S_BOTH still has its anchor on the back, so the front must be the side on show for the hint to
  // be missing.
  if (BackShown()) Press("BtnTurnImage");
  GameObject* hint = GameObject::Find("EffectHint");
  const std::string target = MissTwice();

  EXPECT_FALSE(hint->GetComponent<engine::ParticleSystem>()->isPlaying()) << "no hint without its anchor";
  EXPECT_TRUE(runtime.logs().Contains(engine::LogLevel::Warning, "no hint anchor \"Location " + target + "\""));
  bool red = false;
  // Blinking alternates between colours, so a single look could fall into the wrong phase. Up to
  // 60 frames are searched for a red one.
  for (int frame = 0; frame < 60 && !red; ++frame) {
    runtime.Step();
    red = SectionColor(target) == kRed;
  }
  EXPECT_TRUE(red) << "the target blinks";
  TapBlinkingTarget(target);
  // The missing anchor costs the hint alone: the target can still be tapped and counts red once.
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "1"}));
}

}  // namespace
}  // namespace quorvex
