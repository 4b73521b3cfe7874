#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace quorvex {

// Shows a picture whole in one area of the screen, the world origin in the
// area's middle. It sits on the area's own layout rectangle, on an overlay
// canvas (whose world units are screen pixels), and moves the main camera off
// the origin by the area's offset from the screen's middle; when the picture
// would not fit the area at the camera's size it widens the view just enough.
// The size the camera has from elsewhere (ScaleCameraBiggerSize, which runs
// before it) is the least it shows. Runs when it starts, at every physics step
// and when the area changes size, so it follows a window resize or a phone
// turning within the frame in which the area takes its new shape.
class FitCameraToArea : public engine::Component {
  ENGINE_COMPONENT(FitCameraToArea)

 public:
  // After the fixed-size camera component, which sets the size it starts
  // from, and before the components that size things to the camera's view.
  static constexpr int kExecutionOrder = -10;
  static constexpr float kDefaultFill = 0.9f;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;
  void FixedUpdate() override;
  void OnRectTransformDimensionsChange() override;

  void Fit();

  // Set by the scene: the picture's size in world units about the world origin, unzoomed.
  engine::Vector2 pictureSize;
  // The share of the area the picture fills along its tighter side.
  float fill = kDefaultFill;

 private:
  // Takes the camera's size as its least size unless it is the size this component gave it.
  void TakeLeastSize();

  float leastSize_ = 0.0f;
  float sizeGiven_ = -1.0f;
};

}  // namespace quorvex
