/*
 * Supplies the rectangle's side of the collider queries, working in local space and taking a
 * negative size by its magnitude.
 */
#include "engine/world/BoxCollider2D.h"

#include "engine/world/Geometry2D.h"

#include <array>
#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 localPoint) const {
  // The edges count as inside: size 2 at offset 1 covers 0 to 2 on that axis.
  return std::fabs(localPoint.x - offset.x) <= std::fabs(size.x) * 0.5f &&
         std::fabs(localPoint.y - offset.y) <= std::fabs(size.y) * 0.5f;
}

std::optional<float> BoxCollider2D::RayToOutlineLocal(Vector2 localOrigin, Vector2 localDirection) const {
  const Vector2 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  // The corners must go round the box in order, because each neighbouring pair is taken as an
  // edge.
  const std::array<Vector2, 4> corners{offset + Vector2(-half.x, -half.y), offset + Vector2(half.x, -half.y),
                                       offset + Vector2(half.x, half.y), offset + Vector2(-half.x, half.y)};
  return Geometry2D::RayToOutline(corners, localOrigin, localDirection);
}

}  // namespace engine
