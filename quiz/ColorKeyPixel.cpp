#include "quiz/ColorKeyPixel.h"

#include <cmath>
#include <limits>

namespace quorvex {

std::optional<int> ColorKeyPixel::Coordinate(float hit, float origin, float scale, int size) {
  // Each step is its own float operation, so every intermediate is rounded to
  // single precision exactly as the colour-key layout expects.
  const float offset = hit - origin;
  const float local = offset / scale;
  const float pixels = local * kPixelsPerUnit;
  const float keyPixels = pixels * kColorKeyScale;
  const float center = static_cast<float>(size / 2);
  const float position = center + keyPixels;
  const float floored = std::floor(position);
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
  constexpr float kBeyondHighest = -kLowest;  // 2^31, the first float past the int range
  if (!(floored >= kLowest && floored < kBeyondHighest)) return std::nullopt;  // also rejects NaN
  return static_cast<int>(floored);
}

std::optional<PixelPosition> ColorKeyPixel::At(engine::Vector2 hitPoint, engine::Vector2 rootOrigin,
                                               engine::Vector2 rootScale, int width, int height) {
  const std::optional<int> x = Coordinate(hitPoint.x, rootOrigin.x, rootScale.x, width);
  const std::optional<int> y = Coordinate(hitPoint.y, rootOrigin.y, rootScale.y, height);
  if (!x || !y) return std::nullopt;
  return PixelPosition{*x, *y};
}

}  // namespace quorvex
