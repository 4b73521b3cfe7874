#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Collider2D.h"

#include <vector>

namespace engine {

// A closed outline through `points`, in local units (even-odd rule, so a
// self-crossing outline has holes). Fewer than three points enclose nothing.
class PolygonCollider2D : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider2D)

 public:
  std::vector<Vector2> points;

 protected:
  bool ContainsLocal(Vector2 localPoint) const override;
  std::optional<float> RayToOutlineLocal(Vector2 localOrigin, Vector2 localDirection) const override;
};

}  // namespace engine
