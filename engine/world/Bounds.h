#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box: its centre and its half-sizes.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace engine
