#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace quorvex {

// Sizes its own layout rectangle to the area the main camera shows, in world
// units (for a world-space canvas at scale 1), at every physics step, so it
// follows the screen's shape and the camera's size.
class AdjustToScreen : public engine::Component {
  ENGINE_COMPONENT(AdjustToScreen)

 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  // Its own layout rectangle, taken when it starts.
  engine::Ref<engine::RectTransform> rect;
};

}  // namespace quorvex
