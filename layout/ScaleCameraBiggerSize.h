#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace quorvex {

// Gives the main camera a fixed orthographic size from a design height in
// pixels and the pixels per world unit, whatever the screen's size: it shows
// maxHeight / pixelsToUnits world units from bottom to top. Applies when it
// starts and at every physics step.
class ScaleCameraBiggerSize : public engine::Component {
  ENGINE_COMPONENT(ScaleCameraBiggerSize)

 public:
  static constexpr std::int32_t kDefaultDesignSize = 4096;
  static constexpr float kDefaultPixelsToUnits = 100.0f;
  // The camera's size is settled, at each step, before the components that read it.
  static constexpr int kExecutionOrder = -20;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;
  void FixedUpdate() override;

  void AdjustCamera();

  // Set by the scene. The design width is kept with the height; nothing reads it.
  std::int32_t maxWidth = kDefaultDesignSize;
  std::int32_t maxHeight = kDefaultDesignSize;
  float pixelsToUnits = kDefaultPixelsToUnits;
};

}  // namespace quorvex
