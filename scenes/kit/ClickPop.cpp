/*
 * Scales a clicked object up and back along half a sine wave. A left click or a direct Pop starts
 * the clock and LateUpdate writes the scale from it; running out of time and being disabled both
 * end in Settle, which restores the remembered scale.
 */
#include "scenes/kit/ClickPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

#include <cmath>
#include <numbers>

namespace quorvex {

void ClickPop::Pop() {
  // A pop restarted midway keeps the first rest scale; reading the grown one would leave the
  // object larger after quick taps.
  if (!popping_) restScale_ = transform().localScale();
  popping_ = true;
  elapsed_ = 0.0f;
}

void ClickPop::OnPointerClick(engine::PointerEventData& eventData) {
  const auto* control = GetComponent<engine::Selectable>();
  if (eventData.button != engine::PointerEventData::InputButton::Left) return;
  if (control == nullptr || control->IsInteractable()) Pop();
}

void ClickPop::LateUpdate() {
  if (!popping_) return;
  elapsed_ += engine::Time::Get().unscaledDeltaTime();
  if (!(seconds > 0.0f) || elapsed_ >= seconds) {
    Settle();
    return;
  }
  // Up and back in one smooth hump.
  const float grow = 1.0f + (peakScale - 1.0f) * std::sin(std::numbers::pi_v<float> * elapsed_ / seconds);
  transform().SetLocalScale({restScale_.x * grow, restScale_.y * grow, restScale_.z});
}

void ClickPop::OnDisable() {
  if (popping_) Settle();
}

void ClickPop::Settle() {
  popping_ = false;
  transform().SetLocalScale(restScale_);
}

}  // namespace quorvex
