#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Brings a scrolled content back to its top: its own layout rectangle's
// anchored y goes to 0, its x stays. Called by a control or an animation of the scene.
class ScrollToTop : public engine::Component {
  ENGINE_COMPONENT(ScrollToTop)

 public:
  void Adjust();
};

}  // namespace quorvex
