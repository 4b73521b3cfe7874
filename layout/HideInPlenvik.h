#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Hides its object in the partner edition (the build whose platform name is
// exactly "Plenvik"), when it starts.
class HideInPlenvik : public engine::Component {
  ENGINE_COMPONENT(HideInPlenvik)

 public:
  void Start() override;
};

}  // namespace quorvex
