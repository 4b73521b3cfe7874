#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Collider2D.h"

namespace engine {

// A rectangle of `size` centred at `offset`, both in local units.
class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  Vector2 size{1.0f, 1.0f};
  Vector2 offset{0.0f, 0.0f};

 protected:
  bool ContainsLocal(Vector2 localPoint) const override;
  std::optional<float> RayToOutlineLocal(Vector2 localOrigin, Vector2 localDirection) const override;
};

}  // namespace engine
