/*
 * Answers the polygon's point and ray tests by handing its local-space outline to the shared
 * Geometry2D routines.
 */
#include "engine/world/PolygonCollider2D.h"

#include "engine/world/Geometry2D.h"

namespace engine {

bool PolygonCollider2D::ContainsLocal(Vector2 localPoint) const {
  return Geometry2D::PolygonContains(points, localPoint);
}

std::optional<float> PolygonCollider2D::RayToOutlineLocal(Vector2 localOrigin, Vector2 localDirection) const {
  return Geometry2D::RayToOutline(points, localOrigin, localDirection);
}

}  // namespace engine
