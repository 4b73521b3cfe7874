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
  // Wakes before the scene's other components, so the objects it hides do not
  // wake first (a panel's entrance, a burst shown with its object).
  static constexpr int kExecutionOrder = -500;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;

  // Set by the scene: hidden in this order; empty slots are skipped.
  std::vector<engine::Ref<engine::GameObject>> windows;
};

}  // namespace quorvex
