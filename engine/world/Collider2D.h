#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace engine {

// Base of the 2D colliders: a shape on the picture plane, given in its
// object's local space and carried through the transform (scale, rotation,
// position, parents included). Ray casts see colliders that are enabled on
// active objects.
class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  // Every live collider, in the order they were made. Valid until one is
  // made or destroyed.
  static const std::vector<Collider2D*>& all();

  bool OverlapPoint(Vector2 worldPoint) const;
  // How far along the ray from `origin` (world units, `unitDirection` of
  // length 1) the shape begins: 0 when the origin lies inside it, nothing
  // when the ray misses it.
  std::optional<float> CastDistance(Vector2 origin, Vector2 unitDirection) const;

 protected:
  virtual bool ContainsLocal(Vector2 localPoint) const = 0;
  // The smallest t >= 0 at which localOrigin + t * localDirection crosses the outline.
  virtual std::optional<float> RayToOutlineLocal(Vector2 localOrigin, Vector2 localDirection) const = 0;

 private:
  Vector2 ToLocal(Vector2 worldPoint) const;
};

}  // namespace engine
