/*
 * Drives the game-over panel through UpdatePanel and checks what a player would see and hear. The
 * fixture builds the panel, the score panel and the audio objects by hand; a test writes the
 * percent label, calls UpdatePanel with a score and a best score, then steps frames until stars,
 * slider and sound have followed. The percentage comes from the score panel, not from the two
 * scores, so a test must set the label before the call.
 */
#include "QuizTestSupport.h"

#include "engine/services/Audio.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvex {
namespace {

// White like a lit star, so the alpha alone tells the two apart.
constexpr engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.3f};

// A game-over panel: slider, stars (each lit by its named tween), texts, the
// score panel whose percent label it reads, and a sound-effect player.
class GameOverPanel : public testing::Test {
 protected:
  GameOverPanel() {
    environment.SetLocale("en_US.UTF-8");
    // Set before the audio objects exist, so that they start with sounds switched on.
    engine::Prefs::Get().SetInt("soundsON", 1);
    engine::GameObject& sounds = engine::GameObject::Create("AudioController");
    sounds.AddComponent<engine::AudioSource>();
    audio = &sounds.AddComponent<AudioController>();
    audio->soundGameOver = engine::AudioClip::FromFile("gameover", "gameover.wav");
    audio->soundZeroStars = engine::AudioClip::FromFile("zero_stars", "zero_stars.wav");

    engine::GameObject& scoreObject = engine::GameObject::Create("ScorePanel");
    scorePanel = &scoreObject.AddComponent<Score_PanelViewPresenter>();
    scorePanel->scorePercentLabel = Text("ScorePercent");

    engine::GameObject& object = engine::GameObject::Create("GameOverPanel");
    panel = &object.AddComponent<GameOver_PanelViewPresenter>();
    slider = &engine::GameObject::Create("PercentSlider", &object).AddComponent<engine::Slider>();
    // An odd value that no test here uses as a percentage: finding it later proves the slider was
    // left alone.
    slider->SetValueWithoutNotify(0.42f);  // as the scene has it
    panel->percentSlider = *slider;
    panel->percentage = Text("Percentage", "-- %");
    panel->score = Text("Score");
    panel->message = Text("Message");
    // Both panels share this label, so text written through the score panel is what the game-over
    // panel reads.
    panel->scorePercentLabel = scorePanel->scorePercentLabel;
    panel->scorePanel = *scorePanel;
    panel->myAudio = *audio;
    engine::Ref<engine::Image>* stars[] = {&panel->star1, &panel->star2, &panel->star3};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& star = engine::GameObject::Create("Star" + std::to_string(i + 1), &object);
      *stars[i] = star.AddComponent<engine::Image>();
      auto& light = star.AddComponent<engine::TweenAnimation>();
      light.id = star.name;
      light.kind = engine::TweenAnimationKind::Color;
      light.to = engine::Color::White();
      light.duration = 0.1f;
      // The panel has to start a star's tween by its name; one that played by itself would light
      // stars no test had earned.
      light.autoPlay = false;
    }
    runtime.Step();
  }
  engine::Text& Text(const std::string& name, const std::string& text = "") {
    engine::Text& made = engine::GameObject::Create(name).AddComponent<engine::Text>();
    made.text = text;
    return made;
  }
  // A star caught in mid-tween is neither white nor dimmed and fails the check, so call this after
  // the 0.1 s tweens have ended.
  int LitStars() const {
    int lit = 0;
    for (const auto* star : {&panel->star1, &panel->star2, &panel->star3}) {
      const engine::Color color = (*star)->color;
      if (color == engine::Color::White()) {
        ++lit;
      } else {
        EXPECT_EQ(color, kDimmed) << "an unlit star stays dimmed";
      }
    }
    return lit;
  }

  // Order matters: the runtime is built from the content's directory, and goes before it on
  // destruction.
  engine::ScopedEnvironment environment;
  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  AudioController* audio = nullptr;
  Score_PanelViewPresenter* scorePanel = nullptr;
  GameOver_PanelViewPresenter* panel = nullptr;
  engine::Slider* slider = nullptr;
};

struct Outcome {
  int percentage;
  bool newBest;
  std::string message;
  int stars;
  std::string sound;
};

class GameOverOutcome : public GameOverPanel, public testing::WithParamInterface<Outcome> {};

TEST_P(GameOverOutcome, MessageStarsAndSoundFollowTheDisplayedPercentage) {
  const Outcome& row = GetParam();
  scorePanel->scorePercentLabel->text = std::to_string(row.percentage) + "%";
  // A new best must be strictly higher: 151 beats 150, while 150 against 150 does not.
  panel->UpdatePanel(row.newBest ? 151 : 150, 150);
  runtime.StepSeconds(1.0f);
  EXPECT_EQ(panel->message->text, row.message);
  EXPECT_EQ(LitStars(), row.stars);
  EXPECT_EQ(runtime.sounds().OneShotNames(), std::vector<std::string>{row.sound});
}

// Rows sit on both sides of each limit. Three stars need more than 90, two more than 60, one more
// than 30; the texts change above 60, above 80 and at 100, and a new best replaces them. The sound
// has its own limit: 30 has no stars yet still plays gameover, 29 plays zero_stars.
INSTANTIATE_TEST_SUITE_P(Table, GameOverOutcome,
                         testing::Values(Outcome{100, false, "PERFECT!", 3, "gameover"},
                                         Outcome{100, true, "New high score!", 3, "gameover"},
                                         Outcome{99, false, "WELL DONE!", 3, "gameover"},
                                         Outcome{91, false, "WELL DONE!", 3, "gameover"},
                                         Outcome{90, false, "WELL DONE!", 2, "gameover"},
                                         Outcome{81, false, "WELL DONE!", 2, "gameover"},
                                         Outcome{80, false, "NOT BAD...", 2, "gameover"},
                                         Outcome{61, false, "NOT BAD...", 2, "gameover"},
                                         Outcome{60, false, "YOU NEED TO STUDY...", 1, "gameover"},
                                         Outcome{31, false, "YOU NEED TO STUDY...", 1, "gameover"},
                                         Outcome{30, false, "YOU NEED TO STUDY...", 0, "gameover"},
                                         Outcome{29, true, "New high score!", 0, "zero_stars"},
                                         Outcome{0, false, "YOU NEED TO STUDY...", 0, "zero_stars"}));

TEST_F(GameOverPanel, TheScoreIsWrittenInPlainDigitsAndTheMessageInTheLanguage) {
  ASSERT_TRUE(engine::Localization::Get().SetLanguage("German"));
  scorePanel->scorePercentLabel->text = "85 %";
  panel->UpdatePanel(12345, 99999);
  EXPECT_EQ(panel->score->text, "12345 Pkt.");
  EXPECT_EQ(panel->message->text, "GUT GEMACHT!");
  panel->UpdatePanel(7, 6);
  EXPECT_EQ(panel->message->text, "Neuer Rekord!") << "not upper-cased";
}

TEST_F(GameOverPanel, TheMessageIsUpperCasedByTheRulesOfTheInterfaceLanguage) {
  ASSERT_TRUE(engine::Localization::Get().SetLanguage("Turkish"));
  scorePanel->scorePercentLabel->text = "%70";
  scorePanel->scorePercent = 0.7f;
  panel->UpdatePanel(10, 20);
  EXPECT_EQ(panel->message->text, "FENA DEĞİL...") << "a dotted capital I in Turkish, whatever the process locale";
}

// The label starts with its sign, so the value comes from scorePercent: 0.705 is 70.5 percent,
// shown as 71. The message would read the same for 70, which is why the counted label is checked
// too.
TEST_F(GameOverPanel, APercentageWithItsSignFirstIsReadFromTheFoundFraction) {
  scorePanel->scorePercentLabel->text = "%71";  // the Turkish form
  scorePanel->scorePercent = 0.705f;
  panel->UpdatePanel(10, 20);
  EXPECT_EQ(panel->message->text, "NOT BAD...") << "71 %, halves away from zero as the label rounds";
  runtime.StepSeconds(2.0f);
  EXPECT_EQ(panel->percentage->text, "71 %");
}

// Steps for 8 percent are 5, 6, 7 and 8: the first comes with the call, the second after one frame
// and the last after three.
TEST_F(GameOverPanel, TheSliderCountsUpOneStepPerFrameFromFiveToThePercentage) {
  scorePanel->scorePercentLabel->text = "8%";
  panel->UpdatePanel(10, 20);
  EXPECT_FLOAT_EQ(slider->value(), 0.05f) << "the first step at once";
  EXPECT_EQ(panel->percentage->text, "5 %");
  runtime.Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.06f);
  runtime.Step(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.08f);
  EXPECT_EQ(panel->percentage->text, "8 %");
  runtime.Step(5);
  EXPECT_FLOAT_EQ(slider->value(), 0.08f) << "the last step shown is the percentage itself";
}

// The count begins at 5, so 4 percent has no step to show, and slider and label keep the values
// the fixture gave them.
TEST_F(GameOverPanel, BelowFivePercentTheSliderKeepsTheScenesValue) {
  scorePanel->scorePercentLabel->text = "4%";
  panel->UpdatePanel(0, 0);
  runtime.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 0.42f);
  EXPECT_EQ(panel->percentage->text, "-- %");
  EXPECT_EQ(panel->message->text, "YOU NEED TO STUDY...") << "0 points against 0 is no new best";
}

}  // namespace
}  // namespace quorvex
