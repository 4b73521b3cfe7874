/*
 * Answers ray queries by walking the whole collider list, so the cost grows with the number of
 * colliders. A zero direction goes to a point test that stops at the first match; any other is
 * normalised and the closest hit kept.
 */
#include "engine/world/Physics2D.h"

#include "engine/world/Collider2D.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

bool IsCastable(const Collider2D& collider, int layerMask) {
  if (!collider.isActiveAndEnabled()) return false;
  const int layer = collider.gameObject().layer;
  // A shift by a negative count, or by 32 or more, is undefined for a 32-bit mask, so such a layer
  // is turned away before the shift below.
  if (layer < 0 || layer >= kLayerCount) return false;
  // With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
  return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

RaycastHit2D ContainingCollider(Vector2 point, int layerMask) {
  for (Collider2D* collider : Collider2D::all()) {
    if (IsCastable(*collider, layerMask) && collider->OverlapPoint(point)) return {collider, point, 0.0f};
  }
  return {};
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  if (direction.x == 0.0f && direction.y == 0.0f) return ContainingCollider(origin, layerMask);

  // Unit length makes distances along the ray world units, so direction (0, 5) finds the same hit
  // as (0, 1).
  const Vector2 unitDirection = direction / direction.Magnitude();
  Collider2D* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (Collider2D* collider : Collider2D::all()) {
    if (!IsCastable(*collider, layerMask)) continue;
    const std::optional<float> along = collider->CastDistance(origin, unitDirection);
    if (!along || *along > distance) continue;
    // Strictly less, so of two colliders at equal distance the earlier in the list stays.
    if (nearest == nullptr || *along < nearestDistance) {
      nearest = collider;
      nearestDistance = *along;
    }
  }
  if (nearest == nullptr) return {};
  return {nearest, origin + unitDirection * nearestDistance, nearestDistance};
}

}  // namespace engine
