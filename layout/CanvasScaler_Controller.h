#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Gives the canvas scaler on its own object a width-or-height match by the
// screen's rounded aspect ratio: one value for portrait screens, one for
// landscape tablets and one for landscape phones. It checks every frame and
// writes only when the rounded ratio has moved since the last write, so a
// window resize or a phone turning is followed on the next frame.
class CanvasScaler_Controller : public engine::Component {
  ENGINE_COMPONENT(CanvasScaler_Controller)

 public:
  void Update() override;

 private:
  // The rounded ratio last applied; 0 until the first frame applies one.
  double prevAspectRatio = 0.0;

 public:
  // Set by the scene: match values (0 fits the reference width, 1 its height).
  float aspectRatioPortrait = 0.0f;         // rounded ratio below 1.0
  float aspectRatioLandscapeTablet = 0.0f;  // from 1.0 to below 1.4
  float aspectRationLandscapeMobile = 0.0f; // 1.4 and above
};

}  // namespace quorvex
