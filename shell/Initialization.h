#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Prepares the process each time the scene that holds it starts: only
// exceptions reach the log from then on, the frame rate is set to 60, and the
// stored settings that are missing get their first-run defaults (a value
// that is there, whatever it is, stays); then the store is saved.
class Initialization : public engine::Component {
  ENGINE_COMPONENT(Initialization)

 public:
  static constexpr int kTargetFrameRate = 60;
  // Starts before every other component of its scene, the managers included,
  // so that whatever reads a setting when it starts finds the defaults.
  static constexpr int kExecutionOrder = -1000;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;
};

}  // namespace quorvex
