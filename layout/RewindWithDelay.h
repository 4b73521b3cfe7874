#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Plays the tween animation on its own object backwards after a delay. Called
// by a control, an animation or a tween's completion in the scene; each call
// schedules its own rewind.
class RewindWithDelay : public engine::Component {
  ENGINE_COMPONENT(RewindWithDelay)

 public:
  void Rewind(float delay);

 private:
  // The timed call: the animation goes back from where it stands towards its start.
  void RewindDelay();
};

}  // namespace quorvex
