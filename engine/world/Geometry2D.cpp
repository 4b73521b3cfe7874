/*
 * Tests points and rays against a closed polygon by walking its edges, including the one from the
 * last point back to the first.
 */
#include "engine/world/Geometry2D.h"

#include <cstddef>

namespace engine::Geometry2D {
namespace {

constexpr std::size_t kMinimumPolygonPoints = 3;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool PolygonContains(std::span<const Vector2> polygon, Vector2 point) {
  if (polygon.size() < kMinimumPolygonPoints) return false;
  bool inside = false;
  // j trails i by one and starts at the last point, so the first pass handles the closing edge.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[j];
    // Treating a point at exactly this height as below keeps a shared corner from being counted
    // twice. It also skips level edges, so the division below never has a zero divisor.
    if ((a.y > point.y) != (b.y > point.y)) {
      const float crossingX = a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
      if (point.x < crossingX) inside = !inside;
    }
  }
  return inside;
}

std::optional<float> RayToOutline(std::span<const Vector2> polygon, Vector2 origin, Vector2 direction) {
  if (polygon.size() < kMinimumPolygonPoints) return std::nullopt;
  std::optional<float> nearest;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 start = polygon[j];
    const Vector2 edge = polygon[i] - start;
    const float denominator = Cross(direction, edge);
    if (denominator == 0.0f) continue;  // parallel: a grazing ray meets the neighbouring edges instead
    const Vector2 toStart = start - origin;
    // Solves origin + t * direction = start + along * edge. From (0, 0) towards (1, 0), the edge
    // from (2, -1) to (2, 1) gives t = 2 and along = 0.5, a hit halfway up the edge.
    const float t = Cross(toStart, edge) / denominator;
    const float along = Cross(toStart, direction) / denominator;
    // Written so that NaN (a shape squashed to zero scale) never counts as a crossing.
    if (!(t >= 0.0f) || !(along >= 0.0f) || !(along <= 1.0f)) continue;
    if (!nearest || t < *nearest) nearest = t;
  }
  return nearest;
}

}  // namespace engine::Geometry2D
