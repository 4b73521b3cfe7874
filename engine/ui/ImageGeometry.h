#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Image;

// One corner of a triangle to draw: a point in the image's local space and
// its texture coordinate, 0..1 across the sprite's rectangle.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
};

// The triangles that show an image: its drawing rectangle, cut down to the
// filled share for Filled images (horizontal and vertical fills keep a
// rectangle, radial fills a fan around the centre). Three vertices per triangle.
class ImageGeometry {
 public:
  static std::vector<UiVertex> Triangles(const Image& image);
};

}  // namespace engine
