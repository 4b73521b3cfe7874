/*
 * Recomputes the mask's world rectangle on each call, so a moved object or a swapped sprite shows
 * at once.
 */
#include "engine/world/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/world/TransformBounds.h"

namespace engine {

Rect SpriteMask::worldRect() const {
  // Bounds takes a centre and half sizes, hence size times 0.5.
  const Bounds local = sprite ? sprite->bounds() : Bounds{Vector3::Zero(), Vector3(size.x * 0.5f, size.y * 0.5f, 0.0f)};
  const Bounds world = TransformBounds(transform(), local);
  const Vector3 min = world.min();
  const Vector3 max = world.max();
  return Rect::MinMax(min.x, min.y, max.x, max.y);
}

}  // namespace engine
