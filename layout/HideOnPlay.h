#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace quorvex {

// Hides a list of objects as soon as its own object is created, so that they
// start hidden whatever state the scene gives them.
class HideOnPlay : public engine::Component {
  ENGINE_COMPONENT(HideOnPlay)

 public:
  void Awake() override;

  // Set by the scene: hidden in this order; empty slots are skipped.
  std::vector<engine::Ref<engine::GameObject>> windows;
};

}  // namespace quorvex
