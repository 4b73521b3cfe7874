#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenAnimation.h"

#include <string>

namespace quorvex {

// The named tweens a scene defines on its objects, played by id and never on
// their own: the motions of the look of Quorvex (panels slide and fade in
// about 0.3 s with an ease-out, controls pop).
class SceneTweens {
 public:
  SceneTweens() = delete;

  // The scene's own tween, played when the learner leaves the game-over panel for the review.
  static inline const std::string kShowReviewBar = "ShowReviewBar";

  static constexpr float kPanelSeconds = 0.3f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPulseSeconds = 0.25f;

  // Grows from nothing to full size with a little overshoot. The object starts
  // at scale 0, so it is hidden (and takes no taps) until the tween plays.
  static engine::TweenAnimation& PopIn(engine::GameObject& object, const std::string& id, float delay = 0.0f);
  // Swells by `factor` and settles back: a count or a message that changed.
  static engine::TweenAnimation& Pulse(engine::GameObject& object, const std::string& id, float factor,
                                       float delay = 0.0f);
  // Fades the object's canvas group in from transparent; it starts transparent.
  static engine::TweenAnimation& FadeIn(engine::GameObject& object, const std::string& id, float delay = 0.0f);
  // Fades the object's canvas group from `from` to `to`, leaving it as it is until the tween plays.
  static engine::TweenAnimation& FadeBetween(engine::GameObject& object, const std::string& id, float from, float to,
                                             float delay = 0.0f);
  // Slides in from `offset` away from where the scene puts it.
  static engine::TweenAnimation& SlideIn(engine::GameObject& object, const std::string& id, engine::Vector2 offset,
                                         float delay = 0.0f);
  // Changes the colour of the object's image, text or renderer.
  static engine::TweenAnimation& ColorTo(engine::GameObject& object, const std::string& id, engine::Color color,
                                         float delay = 0.0f);
};

}  // namespace quorvex
