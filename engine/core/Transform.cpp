/*
 * Converts between local and world space by walking up the parent chain on each call; no world
 * value is cached, so a change to a parent shows at once in its descendants. Positions go through
 * the virtual accessors instead of the field, which lets a subclass derive them.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float radians = degrees * kDegreesToRadians;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* parentObject = gameObject().parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

// For scale 2, rotation 90 and position (5, 0, 0), the local point (1, 0, 0) is scaled to (2, 0,
// 0), turned to (0, 2, 0) and moved to (5, 2, 0) before the parent applies its own transform.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  const Vector3 scale = localScale();
  const Vector3 scaled{localPoint.x * scale.x, localPoint.y * scale.y, localPoint.z * scale.z};
  const Vector3 inParent = RotateZ(scaled, localRotationZ_) + localPosition();
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first, then translation, rotation and
// scale. Each scale component is a divisor, z included, so the inverse exists only where none of
// them is zero.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  const Transform* p = parent();
  const Vector3 inParent = p ? p->InverseTransformPoint(worldPoint) : worldPoint;
  const Vector3 unrotated = RotateZ(inParent - localPosition(), -localRotationZ_);
  const Vector3 scale = localScale();
  return {unrotated.x / scale.x, unrotated.y / scale.y, unrotated.z / scale.z};
}

// The object's own scale and rotation play no part: its origin is a point in the parent's space.
Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 worldPosition) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale()) : localScale();
}

// A plain sum of degrees that is not wrapped: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const {
  const Transform* p = parent();
  return p ? p->rotationZ() + localRotationZ_ : localRotationZ_;
}

std::size_t Transform::childCount() const { return gameObject().childCount(); }

Transform& Transform::GetChild(std::size_t index) const { return gameObject().GetChild(index).transform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = gameObject().FindChild(path);
  return found ? &found->transform() : nullptr;
}

}  // namespace engine
