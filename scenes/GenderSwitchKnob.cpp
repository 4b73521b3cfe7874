/*
 * Places the switch knob by the stored setting and tints its image along the way.
 */
#include "scenes/GenderSwitchKnob.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"

namespace quorvex {

float GenderSwitchKnob::Target() const {
  return engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON) == 1 ? 0.0f : 1.0f;
}

void GenderSwitchKnob::Placed(float eased) {
  engine::RectTransform* rect = knob.Get();
  if (auto* image = rect != nullptr ? rect->gameObject().GetComponent<engine::Image>() : nullptr) {
    // The tint follows the glide: 0 gives girlColour, 1 gives boyColour, 0.5 an even mix.
    image->color = girlColour + (boyColour - girlColour) * eased;
  }
}

}  // namespace quorvex
