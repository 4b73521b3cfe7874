#pragma once

#include "engine/math/Color.h"
#include "scenes/kit/SwitchKnob.h"

namespace quorvex {

// The knob of the girl/boy switch: a switch knob that rests on the girl's
// side (offX, in `girlColour`) while the stored "PP_FEMALE_ON" reads 1, on
// the boy's side (onX, in `boyColour`) otherwise, and glides across when the
// setting changes. It colours the image on the knob's object; the switch's
// controller shows the chosen figure on it.
class GenderSwitchKnob : public SwitchKnob {
  ENGINE_COMPONENT(GenderSwitchKnob)

 public:
  engine::Color girlColour;
  engine::Color boyColour;

 protected:
  float Target() const override;
  void Placed(float eased) override;
};

}  // namespace quorvex
