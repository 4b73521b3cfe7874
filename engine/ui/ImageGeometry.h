#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Image;
class Sprite;
struct Rect;

// One corner of a triangle to draw: a point in the image's local space and
// its texture coordinate, 0..1 across the sprite's rectangle.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
};

// The triangles that show an image: its drawing rectangle, cut down to the
// filled share for Filled images (horizontal and vertical fills keep a
// rectangle, radial fills a fan around the centre), or cut into nine patches
// by the sprite's border for Sliced images. Three vertices per triangle.
class ImageGeometry {
 public:
  static std::vector<UiVertex> Triangles(const Image& image);

  // The nine patches of `sprite` sliced over `target`: the border stays
  // kReferencePixelsPerUnit / (pixelsPerUnit * multiplier) units per sprite
  // pixel, and shrinks evenly on both axes (corners stay round) when the
  // target is too small for it. A sprite without a border gives one quad.
  static std::vector<UiVertex> Sliced(const Rect& target, const Sprite& sprite, float pixelsPerUnitMultiplier);
};

}  // namespace engine
