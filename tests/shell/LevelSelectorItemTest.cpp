/*
 * Tests one topic's entry in the menu: the progress it shows and what happens when it is chosen.
 * Results are stored in a scene of their own, and then the menu scene is loaded with a new entry
 * that has to find them again. The current player and the girl or boy setting reach the entry
 * through the preferences, while a choice shows in GameData::windowTitle and
 * LevelManager::levelChanged. That state is shared, so the tests set it to known values before
 * they rely on it.
 */
#include "shell/LevelSelector_ItemViewPresenter.h"

#include "ShellTestSupport.h"
#include "catalogue/GameData.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TestRuntime.h"
#include "players/ScoreManager.h"
#include "shell/LevelManager.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::ButtonIn;
using testsupport::TextIn;
using testsupport::Ui;

constexpr int kPlayer = 1;
constexpr int kOtherPlayer = 2;

// A topic entry as the menu holds it.
LevelSelector_ItemViewPresenter& MakeEntry(GameObject& parent, GAME_IDs gameID, const std::string& title) {
  engine::Button& button = ButtonIn("Entry " + title, &parent);
  GameObject& card = button.gameObject();
  auto& entry = card.AddComponent<LevelSelector_ItemViewPresenter>();
  entry.gameID = gameID;
  entry.goLevelButton = button;
  entry.titleText = TextIn("Title", card, title);
  GameObject& progress = Ui("Progress", &card);
  // The progress and the unavailable mark start hidden, so finding one of them shown proves that
  // the entry turned it on.
  progress.SetActive(false);
  entry.percentGameObject = progress;
  entry.percentageText = TextIn("Percentage", progress);
  engine::Image& fill = Ui("Fill", &progress).AddComponent<engine::Image>();
  fill.type = engine::Image::Type::Filled;
  entry.percentageImage = fill;
  // Left visible on purpose of the checks: an entry that is not complete has to hide it by itself.
  entry.completeImage = Ui("Complete", &card).AddComponent<engine::Image>();
  GameObject& unavailable = Ui("Unavailable", &card);
  unavailable.SetActive(false);
  entry.unavailableGameObject = unavailable;
  return entry;
}

class LevelSelectorItemTest : public ::testing::Test {
 protected:
  LevelSelectorItemTest() {
    platform.SetLocale("en_US.UTF-8");  // percentages as an American desktop writes them
    LevelManager::levelChanged = false;
    engine::SceneManager& scenes = test.runtime().scenes();
    for (const char* topic : {"Skeletal_System_Girl", "Skeletal_System_Boy", "Circulatory_System"}) {
      scenes.Register(topic, [](engine::Scene&, const std::shared_ptr<void>&) {
        // A bare changer without overlay, bar or slider is enough here, so a change has to work
        // with those unset.
        GameObject::Create("LevelManager").AddComponent<LevelManager>();
      });
    }
    engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, kPlayer);
  }
  ~LevelSelectorItemTest() override { LevelManager::levelChanged = false; }

  // Declared before the runtime, so it is destroyed after it.
  engine::ScopedEnvironment platform;

  // Stores results as finished games do, in a scene of their own.
  void StoreScores(const std::function<void(ScoreManager&)>& store) {
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Results",
                                  [] { GameObject::Create("ScoreManager").AddComponent<ScoreManager>(); });
    // The frame has to run before the lookup below, whose result is used without a check for null.
    test.Step();
    store(*GameObject::FindObjectOfType<ScoreManager>());
  }
  // The menu: its score manager, changer and the entry of one topic.
  LevelSelector_ItemViewPresenter& LoadMenu(GAME_IDs gameID, const std::string& title = "Title") {
    // The title is captured by value, so the builder does not depend on the caller's string, which
    // may be a temporary.
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [gameID, title] {
      GameObject::Create("LevelManager").AddComponent<LevelManager>();
      GameObject& canvas = Ui("Canvas");
      MakeEntry(canvas, gameID, title);
      GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
    });
    test.Step();
    return *GameObject::FindObjectOfType<LevelSelector_ItemViewPresenter>();
  }

  engine::TestRuntime test;
};

// The two inputs are fractions from 0 to 1. The expected fill is kept apart from the text because
// the text is rounded and the fill is not.
struct ProgressCase {
  float percentTotalFound;
  float percentFound;
  const char* shown;
  float fill;
  bool complete;
};

class EntryProgressTest : public LevelSelectorItemTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(EntryProgressTest, ShowsTheStoredProgressOfTheCurrentPlayer) {
  const ProgressCase& c = GetParam();
  StoreScores([&](ScoreManager& scores) {
    scores.SaveScore(CIRCULATORY_SYSTEM, kPlayer, 1, 100.0f, c.percentFound, c.percentTotalFound, "01:00");
    // The other player has finished everything, so an entry that read the wrong record would show
    // 100%.
    scores.SaveScore(CIRCULATORY_SYSTEM, kOtherPlayer, 1, 100.0f, 1.0f, 1.0f, "01:00");
  });
  LevelSelector_ItemViewPresenter& entry = LoadMenu(CIRCULATORY_SYSTEM);
  EXPECT_TRUE(entry.percentGameObject->activeSelf());
  EXPECT_FALSE(entry.unavailableGameObject->activeSelf());
  EXPECT_EQ(entry.percentageText->text, c.shown);
  EXPECT_FLOAT_EQ(entry.percentageImage->fillAmount(), c.fill);
  EXPECT_EQ(entry.completeImage->gameObject().activeSelf(), c.complete);
  EXPECT_EQ(entry.lastPlayer, kPlayer);
}

// The total counts when it is above 0, so 0.5 beside 0.9 gives 50%, and with a total of 0 the
// other value is used, giving 25%. Text is rounded, 0.005 to 1% and 0.999 to 100%, but only a full
// 1.0 counts as complete. Nothing done still fills 0.03 of the bar.
INSTANTIATE_TEST_SUITE_P(
    Percentages, EntryProgressTest,
    ::testing::Values(ProgressCase{0.0f, 0.0f, "0%", 0.03f, false}, ProgressCase{0.5f, 0.9f, "50%", 0.5f, false},
                      ProgressCase{0.0f, 0.25f, "25%", 0.25f, false}, ProgressCase{0.005f, 0.0f, "1%", 0.005f, false},
                      ProgressCase{0.999f, 0.0f, "100%", 0.999f, false}, ProgressCase{1.0f, 0.0f, "100%", 1.0f, true}));

TEST_F(LevelSelectorItemTest, APlayerWithoutARecordShowsNothingDone) {
  // No scores are stored here, and the result has to look the same as a record of 0.
  LevelSelector_ItemViewPresenter& entry = LoadMenu(CIRCULATORY_SYSTEM);
  EXPECT_EQ(entry.percentageText->text, "0%");
  EXPECT_FLOAT_EQ(entry.percentageImage->fillAmount(), LevelSelector_ItemViewPresenter::kEmptyFill);
  EXPECT_FALSE(entry.completeImage->gameObject().activeSelf());
}

TEST_F(LevelSelectorItemTest, FollowsAChangeOfTheCurrentPlayerWithinOnePhysicsStep) {
  StoreScores([](ScoreManager& scores) {
    scores.SaveScore(CIRCULATORY_SYSTEM, kPlayer, 1, 100.0f, 0.4f, 0.4f, "01:00");
    scores.SaveScore(CIRCULATORY_SYSTEM, kOtherPlayer, 1, 100.0f, 1.0f, 1.0f, "01:00");
  });
  LevelSelector_ItemViewPresenter& entry = LoadMenu(CIRCULATORY_SYSTEM);
  EXPECT_EQ(entry.percentageText->text, "40%");
  engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, kOtherPlayer);
  // Nothing tells the entry about the new player, so it has to notice the changed setting by
  // itself within this time.
  test.StepSeconds(engine::Time::kDefaultFixedDeltaTime);
  EXPECT_EQ(entry.percentageText->text, "100%");
  EXPECT_TRUE(entry.completeImage->gameObject().activeSelf());
  EXPECT_EQ(entry.lastPlayer, kOtherPlayer);
}

TEST_F(LevelSelectorItemTest, ThePercentageIsWrittenThePlatformsWayWhateverTheInterfaceLanguage) {
  StoreScores(
      [](ScoreManager& scores) { scores.SaveScore(CIRCULATORY_SYSTEM, kPlayer, 1, 1.0f, 0.71f, 0.71f, "01:00"); });
  struct Case {
    const char* locale;
    const char* expected;
  };
  for (const Case& c : {Case{"en_US.UTF-8", "71%"}, Case{"tr_TR.UTF-8", "%71"}, Case{"de_DE.UTF-8", "71 %"}}) {
    // Made anew in each round, so one locale does not carry over into the next. The menu is loaded
    // again as well, and its new entry writes the text under the current locale.
    engine::ScopedEnvironment environment;
    environment.SetLocale(c.locale);
    // The interface language stays the same in all rounds, so the differences in the text can come
    // only from the locale.
    engine::Localization::Get().SetLanguage("English");
    EXPECT_EQ(LoadMenu(CIRCULATORY_SYSTEM).percentageText->text, c.expected) << c.locale;
  }
}

TEST_F(LevelSelectorItemTest, ChoosingAnEntryHandsOverTheTitleAndLoadsTheSceneOfTheGirlBoySettingAtThatMoment) {
  GameData::windowTitle.clear();
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, 1);
  LevelSelector_ItemViewPresenter& entry = LoadMenu(SKELETAL_SYSTEM, "Skeleton");
  // Changed after the menu was built with the girl setting, so the boy's scene opens only if the
  // setting is read at the click.
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, 0);
  entry.goLevelButton->onClick.Invoke();
  EXPECT_EQ(GameData::windowTitle, "Skeleton");
  EXPECT_TRUE(LevelManager::levelChanged);
  // Leaves time for the changer's wait of 0.3 s before it loads the scene.
  test.StepSeconds(0.5f);
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), "Skeletal_System_Boy");
}

TEST_F(LevelSelectorItemTest, ATopicWithoutAGameSceneShowsAsNotAvailableAndOpensNothing) {
  GameData::windowTitle = "before";
  LevelSelector_ItemViewPresenter& entry = LoadMenu(TEETH, "Teeth");
  EXPECT_TRUE(entry.unavailableGameObject->activeSelf());
  EXPECT_FALSE(entry.percentGameObject->activeSelf());
  EXPECT_FALSE(entry.goLevelButton->interactable);
  // Called directly, since a button that cannot be pressed does not protect the method itself. The
  // method has to refuse before it touches the title.
  entry.LoadThisLevel();
  EXPECT_EQ(GameData::windowTitle, "before");
  EXPECT_FALSE(LevelManager::levelChanged);
  test.StepSeconds(0.5f);
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), "Start");
  // The changer logs an error for a scene without a builder, so none here means that it was not
  // even asked.
  EXPECT_EQ(test.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace quorvex
