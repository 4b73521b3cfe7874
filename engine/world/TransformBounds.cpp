/*
 * Finds the upright box around a transformed one from the smallest and largest x and y of its
 * corners. A unit square turned by 45 degrees yields a box about 1.41 wide and high.
 */
#include "engine/world/TransformBounds.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

namespace engine {

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
  const Vector3 lo = local.min();
  const Vector3 hi = local.max();
  const std::array<Vector3, 4> corners{transform.TransformPoint({lo.x, lo.y, 0.0f}),
                                       transform.TransformPoint({hi.x, lo.y, 0.0f}),
                                       transform.TransformPoint({lo.x, hi.y, 0.0f}),
                                       transform.TransformPoint({hi.x, hi.y, 0.0f})};
  // Starting from a real corner keeps the world origin out of the box when the object lies away
  // from it.
  Vector3 min = corners[0];
  Vector3 max = corners[0];
  for (const Vector3& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y), 0.0f};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y), 0.0f};
  }
  // The loop sets z to 0 on both ends, so the depth has to be written after it.
  const float z = transform.position().z;
  min.z = z;
  max.z = z;
  return Bounds::MinMax(min, max);
}

}  // namespace engine
