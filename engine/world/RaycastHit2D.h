#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

// What a 2D ray cast found: the collider, the world point where the ray
// enters it and how far along the ray that is. False when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  float distance = 0.0f;

  explicit operator bool() const { return collider.IsAlive(); }
};

}  // namespace engine
