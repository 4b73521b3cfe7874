/*
 * Checks the start scene's controller: when it prompts for a review, and which panels its buttons
 * open. Tests store their preferences first, then call LoadStartScene and step the runtime,
 * because the prompt is decided as the scene starts. The prompt shows in two places at different
 * times: its counter rises within the first step, while the panel appears only after a delay.
 */
#include "shell/StartSceneController.h"

#include "ShellTestSupport.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"
#include "shell/Settings_PanelViewPresenter.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::ButtonIn;
using testsupport::ToggleIn;
using testsupport::Ui;

// The scene is not loaded in the constructor, so that a test can store preferences beforehand.
// Until LoadStartScene has run, controller is null.
class StartSceneControllerTest : public ::testing::Test {
 protected:
  // The start scene's controller with its panels, all hidden.
  void LoadStartScene() {
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [] {
      GameObject& canvas = Ui("Canvas");
      auto& controller = canvas.AddComponent<StartSceneController>();
      controller.settingsButton = ButtonIn("SettingsButton", &canvas);
      controller.playersButton = ButtonIn("PlayersButton", &canvas);
      GameObject& settings = Ui("SettingsPanel", &canvas);
      auto& panel = settings.AddComponent<Settings_PanelViewPresenter>();
      // Only the sound toggle and the e-mail button are handed to the panel, so its other
      // references stay unset in these tests.
      panel.sound = ToggleIn("Sound", &settings);
      engine::Button& email = ButtonIn("EmailButton", &settings);
      // Starts hidden as a marker: once it is active, Setup has run.
      email.gameObject().SetActive(false);
      panel.emailButton = email;
      settings.SetActive(false);
      controller.settings_PanelViewPresenter = panel;
      controller.playersPanel = Ui("PlayersPanel", &canvas);
      controller.playersPanel->SetActive(false);
      controller.reviewPanel = Ui("ReviewPanel", &canvas);
      controller.reviewPanel->SetActive(false);
    });
    controller = GameObject::FindObjectOfType<StartSceneController>();
  }

  engine::TestRuntime test;
  StartSceneController* controller = nullptr;
};

// Holds the two stored numbers that the decision depends on, and whether a prompt is expected from
// them.
struct ReviewCase {
  int gamesCompleted;
  int promptsShown;
  bool due;
};

class ReviewPromptTest : public StartSceneControllerTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewPromptTest, ShowsThePanelHalfASecondAfterTheStartWhenDue) {
  const ReviewCase& c = GetParam();
  engine::Prefs& prefs = engine::Prefs::Get();
  prefs.SetInt(MyConstants::PP_GAMES_COMPLETED, c.gamesCompleted);
  prefs.SetInt(MyConstants::PP_ASK_FOR_REVIEW_NR, c.promptsShown);
  LoadStartScene();
  test.Step();
  // The counter has already risen although the panel is still hidden, so a player who leaves
  // during the delay has used up that prompt.
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_ASK_FOR_REVIEW_NR), c.due ? c.promptsShown + 1 : c.promptsShown);
  EXPECT_FALSE(controller->reviewPanel->activeSelf());
  // Stops 0.05 seconds short of the delay; the 0.1 seconds that follow carry the time past it, so
  // the moment of showing is pinned from both sides.
  test.StepSeconds(StartSceneController::kReviewDelaySeconds - 0.05f);
  EXPECT_FALSE(controller->reviewPanel->activeSelf());
  test.StepSeconds(0.1f);
  EXPECT_EQ(controller->reviewPanel->activeSelf(), c.due);
  if (c.due) {
    test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
    EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_ASK_FOR_REVIEW_NR), c.promptsShown + 1) << "saved at once";
  }
}

// The cases fit the list 1, 5, 10, 15, 20, 25, 30 of completed games: a prompt is due when the
// count is in the list and fewer prompts were shown than its position there. 5 is second, so 0 or
// 1 shown is due and 2 is not; 30 is seventh, so 6 is due and 7 is not. Counts such as 3, 31, 0
// and -1 are never due.
INSTANTIATE_TEST_SUITE_P(Thresholds, ReviewPromptTest,
                         ::testing::Values(ReviewCase{1, 0, true}, ReviewCase{1, 1, false}, ReviewCase{5, 0, true},
                                           ReviewCase{5, 1, true}, ReviewCase{5, 2, false}, ReviewCase{10, 2, true},
                                           ReviewCase{15, 3, true}, ReviewCase{20, 4, true}, ReviewCase{25, 5, true},
                                           ReviewCase{30, 6, true}, ReviewCase{30, 7, false}, ReviewCase{30, 8, false},
                                           ReviewCase{1, 999, false}, ReviewCase{0, 0, false}, ReviewCase{3, 0, false},
                                           ReviewCase{31, 0, false}, ReviewCase{-1, 0, false}));

TEST_F(StartSceneControllerTest, NothingStoredMeansNoPromptAndNoCounterWritten) {
  LoadStartScene();
  test.StepSeconds(1.0f);
  EXPECT_FALSE(controller->reviewPanel->activeSelf());
  // HasKey is asked instead of GetInt, since a counter written as 0 would otherwise look the same
  // as none.
  EXPECT_FALSE(engine::Prefs::Get().HasKey(MyConstants::PP_ASK_FOR_REVIEW_NR));
}

TEST_F(StartSceneControllerTest, TheButtonsOpenTheSettingsPanelSetUpAndThePlayersPanel) {
  // The toggle is built off, so finding it on later shows that the stored value was read.
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 1);
  LoadStartScene();
  test.Step();
  auto* settings = controller->settings_PanelViewPresenter.Get();
  controller->settingsButton->onClick.Invoke();
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_TRUE(settings->emailButton->gameObject().activeSelf()) << "Setup ran";
  EXPECT_TRUE(settings->sound->isOn());
  // The panel was active before Setup, so its controls were already wired.
  settings->sound->SetIsOn(false);
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_SOUNDS_ON), 0);

  // Checked just before the click, so that opening the players panel can be put down to its own
  // button and not to the settings button.
  EXPECT_FALSE(controller->playersPanel->activeSelf());
  controller->playersButton->onClick.Invoke();
  EXPECT_TRUE(controller->playersPanel->activeSelf());
}

}  // namespace
}  // namespace quorvex
