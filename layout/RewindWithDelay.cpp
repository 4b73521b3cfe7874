#include "layout/RewindWithDelay.h"

#include "engine/tween/TweenAnimation.h"

#include <stdexcept>

namespace quorvex {

void RewindWithDelay::Rewind(float delay) {
  // Timed calls end with their component, so `this` outlives the call.
  Invoke(delay, [this] { RewindDelay(); });
}

void RewindWithDelay::RewindDelay() {
  auto* animation = GetComponent<engine::TweenAnimation>();
  if (animation == nullptr) throw std::logic_error("RewindWithDelay needs a tween animation on its object");
  animation->PlayBackwards();
}

}  // namespace quorvex
