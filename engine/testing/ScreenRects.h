#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

// Where interface objects stand on the screen, for tests of layouts: on a
// screen-overlay canvas, world space is screen pixels.
namespace engine {

// The rectangle the object's layout rectangle covers, in screen pixels.
inline Rect ScreenRectOf(const GameObject& object) {
  const auto corners = static_cast<const RectTransform&>(object.transform()).GetWorldCorners();
  return Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// `inner` lies within `outer`, edges within `tolerance` counting as inside.
inline bool RectInside(const Rect& inner, const Rect& outer, float tolerance) {
  return inner.xMin() >= outer.xMin() - tolerance && inner.yMin() >= outer.yMin() - tolerance &&
         inner.xMax() <= outer.xMax() + tolerance && inner.yMax() <= outer.yMax() + tolerance;
}

// The two share more than `tolerance` on both axes; touching edges do not overlap.
inline bool RectsOverlap(const Rect& a, const Rect& b, float tolerance) {
  return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > tolerance &&
         std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > tolerance;
}

inline std::string DescribeRect(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

}  // namespace engine
