/*
 * Slides a knob between two x positions to follow the state that the virtual Target reports. Start
 * places it without a glide, LateUpdate steps progress_ towards the target, and Place eases the
 * position and then tells a subclass through Placed.
 */
#include "scenes/kit/SwitchKnob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace quorvex {

float SwitchKnob::Target() const {
  const auto* toggle = GetComponent<engine::Toggle>();
  return toggle != nullptr && toggle->isOn() ? 1.0f : 0.0f;
}

void SwitchKnob::Start() {
  progress_ = Target();
  Place();
}

void SwitchKnob::LateUpdate() {
  const float target = Target();
  if (progress_ == target) return;
  // A duration of zero or less gives a full step, so the knob arrives in one frame.
  const float step = seconds > 0.0f ? engine::Time::Get().unscaledDeltaTime() / seconds : 1.0f;
  // A change of state midway, say at 0.6, turns the knob round from there rather than from an end.
  progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
  Place();
}

void SwitchKnob::Place() {
  engine::RectTransform* rect = knob.Get();
  if (rect == nullptr) return;
  const float eased = engine::EaseValue(engine::Ease::InOutQuad, progress_);
  rect->SetAnchoredPosition({engine::Mathf::Lerp(offX, onX, eased), rect->anchoredPosition().y});
  Placed(eased);
}

}  // namespace quorvex
