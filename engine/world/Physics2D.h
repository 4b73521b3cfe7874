#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/world/RaycastHit2D.h"

#include <limits>

namespace engine {

// Queries against the 2D colliders of the loaded scenes.
class Physics2D {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~(1 << kLayerIgnoreRaycast);
  static constexpr int AllLayers = ~0;

  // Casts a ray from `origin` along `direction` up to `distance` world units
  // against the enabled colliders of active objects on the layers of
  // `layerMask`, and reports the nearest. A ray that starts inside a
  // collider hits it at the origin, distance 0. A direction with no x or y
  // part (a camera looking straight at the picture plane) asks which
  // collider contains the origin: the first such one, in the order the
  // colliders were made.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
