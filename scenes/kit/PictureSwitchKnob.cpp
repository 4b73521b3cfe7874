/*
 * Moves and tints a knob according to the sprite an image shows at the moment. Start jumps
 * straight to the matching end; LateUpdate then steps progress_ towards Target, and Place draws
 * it. progress_ itself stays linear, as easing is applied only in Place.
 */
#include "scenes/kit/PictureSwitchKnob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace quorvex {

float PictureSwitchKnob::Target() const {
  const engine::Image* image = picture.Get();
  // An absent image or an empty sprite counts as right, even when leftSprite is null too.
  return image != nullptr && image->sprite != nullptr && image->sprite == leftSprite ? 0.0f : 1.0f;
}

void PictureSwitchKnob::Start() {
  progress_ = Target();
  Place();
}

void PictureSwitchKnob::LateUpdate() {
  const float target = Target();
  if (progress_ == target) return;
  const float step = seconds > 0.0f ? engine::Time::Get().unscaledDeltaTime() / seconds : 1.0f;
  // With seconds at 0.2, a frame of 0.05 s moves progress_ by 0.25. The min and max stop it
  // exactly on the target, which the equality test above relies on.
  progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
  Place();
}

void PictureSwitchKnob::Place() {
  engine::RectTransform* rect = knob.Get();
  if (rect == nullptr) return;
  const float eased = engine::EaseValue(engine::Ease::InOutQuad, progress_);
  rect->SetAnchoredPosition({engine::Mathf::Lerp(leftX, rightX, eased), rect->anchoredPosition().y});
  if (auto* image = rect->gameObject().GetComponent<engine::Image>()) {
    image->color = leftColour + (rightColour - leftColour) * eased;
  }
}

}  // namespace quorvex
