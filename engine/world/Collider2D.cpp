#include "engine/world/Collider2D.h"

#include "engine/core/Transform.h"
#include "engine/world/LiveInstances.h"

namespace engine {
namespace {

LiveInstances<Collider2D>& Colliders() {
  static LiveInstances<Collider2D> colliders;
  return colliders;
}

}  // namespace

Collider2D::Collider2D() { Colliders().Add(this); }

Collider2D::Collider2D(const Collider2D& other) : Component(other) { Colliders().Add(this); }

Collider2D::~Collider2D() { Colliders().Remove(this); }

const std::vector<Collider2D*>& Collider2D::all() { return Colliders().items(); }

Vector2 Collider2D::ToLocal(Vector2 worldPoint) const {
  return transform().InverseTransformPoint(Vector3(worldPoint)).XY();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return ContainsLocal(ToLocal(worldPoint)); }

std::optional<float> Collider2D::CastDistance(Vector2 origin, Vector2 unitDirection) const {
  // The world-to-local map is affine, so a point t units along the world ray
  // maps to the point at the same t along the mapped ray.
  const Vector2 localOrigin = ToLocal(origin);
  if (ContainsLocal(localOrigin)) return 0.0f;
  const Vector2 localDirection = ToLocal(origin + unitDirection) - localOrigin;
  return RayToOutlineLocal(localOrigin, localDirection);
}

}  // namespace engine
