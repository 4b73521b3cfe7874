#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace quorvex {

// The caption under a count that the game leaves empty when there is nothing
// to count (the sections switched off): the caption shows only beside a number,
// so the panel never names a count it does not show.
class CountCaption : public engine::Component {
  ENGINE_COMPONENT(CountCaption)

 public:
  void LateUpdate() override;

  // Set by the scene.
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Text> caption;
};

}  // namespace quorvex
