#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line in world space: where it starts and the way it points (unit length).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
