/*
 * Swings the object's anchored x about a remembered rest position with a fading sine. Play sets up
 * the state, LateUpdate advances it, and Settle writes the rest position back at the end or on
 * disabling.
 */
#include "scenes/kit/Shake.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace quorvex {
namespace {

engine::RectTransform* RectOf(engine::Component& component) {
  return dynamic_cast<engine::RectTransform*>(&component.transform());
}

}  // namespace

void Shake::Play() {
  engine::RectTransform* rect = RectOf(*this);
  if (rect == nullptr) return;
  // Read only when no shake is running; a replay in mid-swing would otherwise take the displaced x
  // as the rest position.
  if (!shaking_) restX_ = rect->anchoredPosition().x;
  shaking_ = true;
  elapsed_ = 0.0f;
}

void Shake::LateUpdate() {
  if (!shaking_) return;
  engine::RectTransform* rect = RectOf(*this);
  elapsed_ += engine::Time::Get().unscaledDeltaTime();
  // Ending here when seconds is not above 0 also keeps the division below from a zero divisor.
  if (rect == nullptr || !(seconds > 0.0f) || elapsed_ >= seconds) {
    Settle();
    return;
  }
  const float progress = elapsed_ / seconds;
  const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(swings) * progress);
  // With the defaults, 0.1 s gives progress 0.25, a sine of -1 and an offset of 14 * -1 * 0.75 =
  // -10.5.
  rect->SetAnchoredPosition({restX_ + distance * swing * (1.0f - progress), rect->anchoredPosition().y});
}

void Shake::OnDisable() {
  if (shaking_) Settle();
}

void Shake::Settle() {
  shaking_ = false;
  if (engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition({restX_, rect->anchoredPosition().y});
}

}  // namespace quorvex
