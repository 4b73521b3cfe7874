#include "layout/ScaleCameraBiggerSize.h"

#include "engine/world/Camera.h"

#include <cmath>

namespace quorvex {

void ScaleCameraBiggerSize::Start() { AdjustCamera(); }

void ScaleCameraBiggerSize::FixedUpdate() { AdjustCamera(); }

void ScaleCameraBiggerSize::AdjustCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const float size = static_cast<float>(maxHeight) / pixelsToUnits * 0.5f;
  // A zero or negative pixels-per-unit setting would leave the camera showing nothing.
  if (!(size > 0.0f) || !std::isfinite(size)) return;
  camera->orthographicSize = size;
}

}  // namespace quorvex
