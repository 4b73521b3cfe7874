#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace quorvex {

// What the screen-fit components read: the main camera's orthographic size o
// (half the height it shows, in world units) and the screen's width over its
// height r in single precision. Empty without a main camera or while the
// screen has no area.
struct CameraView {
  float orthographicSize = 0.0f;
  float aspect = 0.0f;

  static std::optional<CameraView> Current();
};

}  // namespace quorvex
