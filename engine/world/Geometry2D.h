#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <span>

namespace engine::Geometry2D {

// Whether `point` lies inside the closed outline `polygon` (even-odd rule).
// Fewer than three points enclose nothing.
bool PolygonContains(std::span<const Vector2> polygon, Vector2 point);

// The smallest t >= 0 at which origin + t * direction crosses an edge of the
// closed outline `polygon`, or nothing when the ray misses every edge (or
// there are fewer than three points).
std::optional<float> RayToOutline(std::span<const Vector2> polygon, Vector2 origin, Vector2 direction);

}  // namespace engine::Geometry2D
