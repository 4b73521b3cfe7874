#include "scenes/GenderSwitchKnob.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/services/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace quorvex {

float GenderSwitchKnob::Target() {
  return engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON) == 1 ? 0.0f : 1.0f;
}

void GenderSwitchKnob::Start() {
  progress_ = Target();
  Place();
}

void GenderSwitchKnob::LateUpdate() {
  const float target = Target();
  if (progress_ == target) return;
  const float step = seconds > 0.0f ? engine::Time::Get().unscaledDeltaTime() / seconds : 1.0f;
  progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
  Place();
}

void GenderSwitchKnob::Place() {
  engine::RectTransform* rect = knob.Get();
  if (rect == nullptr) return;
  const float eased = engine::EaseValue(engine::Ease::InOutQuad, progress_);
  rect->SetAnchoredPosition({engine::Mathf::Lerp(girlX, boyX, eased), rect->anchoredPosition().y});
  if (auto* image = rect->gameObject().GetComponent<engine::Image>()) {
    image->color = girlColour + (boyColour - girlColour) * eased;
  }
}

}  // namespace quorvex
