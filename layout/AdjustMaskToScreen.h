#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace quorvex {

// Scales its object to the area the main camera shows and shifts it sideways
// by a slider's value, read as a percentage of its width; at every physics
// step. Its local scale is (o × r × 200, o × 200, 1) and its local x the
// scale's x × value / 100: a mask one unit square under a parent scaled by
// 0.01 then covers the camera's view, and a value of 50 moves it right by
// half the view's width.
class AdjustMaskToScreen : public engine::Component {
  ENGINE_COMPONENT(AdjustMaskToScreen)

 public:
  static constexpr float kScalePerUnit = 200.0f;
  static constexpr float kPercent = 100.0f;

  void FixedUpdate() override;

  // Set by the scene.
  engine::Ref<engine::Slider> sliderMask;
};

}  // namespace quorvex
