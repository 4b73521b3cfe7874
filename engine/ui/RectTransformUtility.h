#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {

class Canvas;
class RectTransform;

// Conversions between screen points (pixels from the lower-left corner) and
// layout rectangles, through the canvas that holds the rectangle: an overlay
// canvas's world space is screen pixels; a world-space canvas is seen through
// the main camera (Camera::main()).
class RectTransformUtility {
 public:
  // The point on the rectangle's plane under the screen point, in world space.
  // Empty when the rectangle is on no canvas, or on a world-space canvas with
  // no main camera.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
  // The same point in the rectangle's local space. Also empty when the
  // rectangle is scaled to nothing on an axis.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

  // Where a world point of `canvas` shows on the screen, in pixels. Empty for
  // a world-space canvas with no main camera.
  static std::optional<Vector2> WorldToScreenPoint(const Canvas& canvas, Vector3 worldPoint);
};

}  // namespace engine
