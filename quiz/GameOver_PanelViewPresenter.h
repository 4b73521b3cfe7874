#pragma once

#include "catalogue/AudioController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace quorvex {

class Score_PanelViewPresenter;

// The game-over panel: the final score, a closing message, up to three stars,
// the found percentage counting up on a slider, and a closing sound.
class GameOver_PanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(GameOver_PanelViewPresenter)

 public:
  // What a displayed percentage earns when the game sets no new best score.
  struct Outcome {
    std::string messageTerm;
    int stars = 0;
    GAME_SOUNDS sound = GAMEOVER;
  };
  static Outcome OutcomeFor(std::int32_t percentage);

  static constexpr engine::Color kDimmedStar{1.0f, 1.0f, 1.0f, 0.3f};
  static constexpr std::int32_t kFirstCountedPercent = 5;
  static constexpr float kCountStepSeconds = 0.005f;
  static inline const std::string kNewHighScoreTerm = "NewHighScore";

  // Fills the panel; called by the game's end with the rounded points.
  void UpdatePanel(std::int32_t newScore, std::int32_t bestScore);

  // Set by the scene.
  engine::Ref<engine::Slider> percentSlider;
  engine::Ref<engine::Image> star1;
  engine::Ref<engine::Image> star2;
  engine::Ref<engine::Image> star3;
  engine::Ref<engine::Text> percentage;
  engine::Ref<engine::Text> score;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Text> scorePointsLabel;
  // The score panel's percent label, whose text is read back.
  engine::Ref<engine::Text> scorePercentLabel;
  engine::Ref<AudioController> myAudio;
  // The score panel itself: its found percentage stands in when the percent
  // label's text does not end in the percent sign.
  engine::Ref<Score_PanelViewPresenter> scorePanel;

 private:
  // The whole percentage the percent label shows.
  std::int32_t DisplayedPercentage() const;
  engine::Routine UpdateSlider(float p);
};

}  // namespace quorvex
