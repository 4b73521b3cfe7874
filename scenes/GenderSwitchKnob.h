#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// The knob of the girl/boy switch: it rests on the girl's side (`girlX`, in
// `girlColour`) while the stored "PP_FEMALE_ON" reads 1, on the boy's side
// otherwise (anchored x positions in the switch), and glides across in
// `seconds` of unscaled time when the setting changes. It colours the image
// on the knob's own object; the switch's controller shows the chosen figure on it.
class GenderSwitchKnob : public engine::Component {
  ENGINE_COMPONENT(GenderSwitchKnob)

 public:
  engine::Ref<engine::RectTransform> knob;
  float girlX = 0.0f;
  float boyX = 0.0f;
  engine::Color girlColour;
  engine::Color boyColour;
  float seconds = KitMetrics::kSwitchSeconds;

  void Start() override;
  void LateUpdate() override;

 private:
  // 0 on the girl's side, 1 on the boy's.
  static float Target();
  void Place();

  float progress_ = 0.0f;
};

}  // namespace quorvex
