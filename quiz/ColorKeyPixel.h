#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace quorvex {

// A pixel of a colour-key texture, columns and rows counted from the bottom-left.
struct PixelPosition {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPosition&) const = default;
};

// Where a world point falls on a colour-key texture laid out against the front
// picture root: the texture's pixel (width div 2, height div 2) lies at the
// root's origin, and one unit of the root's local space spans
// kPixelsPerUnit * kColorKeyScale = 25 texture pixels.
class ColorKeyPixel {
 public:
  ColorKeyPixel() = delete;

  static constexpr float kPixelsPerUnit = 100.0f;
  static constexpr float kColorKeyScale = 0.25f;

  // One axis, in single precision and in this order: (hit - origin) / scale,
  // times 100, times 0.25, plus size div 2, then the floor. Nothing when the
  // result is not a finite number that fits an int (a scale of 0).
  static std::optional<int> Coordinate(float hit, float origin, float scale, int size);

  // Both axes; nothing when either has no pixel.
  static std::optional<PixelPosition> At(engine::Vector2 hitPoint, engine::Vector2 rootOrigin, engine::Vector2 rootScale,
                                         int width, int height);
};

}  // namespace quorvex
