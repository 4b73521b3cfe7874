#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// The knob of a toggle drawn as a switch: it rests at offX while the toggle
// on this object is off and at onX while it is on (anchored x positions in
// the track), and glides across in `seconds` of unscaled time when the state
// changes. It reads the state every frame, so copies of the switch follow
// their own toggles.
class SwitchKnob : public engine::Component {
  ENGINE_COMPONENT(SwitchKnob)

 public:
  engine::Ref<engine::RectTransform> knob;
  float offX = 0.0f;
  float onX = 0.0f;
  float seconds = KitMetrics::kSwitchSeconds;

  void Start() override;
  void LateUpdate() override;

 protected:
  // Where the knob belongs: 1 at onX, 0 at offX; the toggle's state here.
  virtual float Target() const;
  // After each move, with the eased share of the way from offX to onX.
  virtual void Placed(float /*eased*/) {}

 private:
  void Place();

  // 0 at offX, 1 at onX.
  float progress_ = 0.0f;
};

}  // namespace quorvex
