/*
 * Computes the rectangle, triangles, sprite and colour of a shadow from the Image above it, and
 * leaves the drawing to the caller. Triangles and SpriteUnder must choose the same sprite, since
 * the vertices are sampled from the one SpriteUnder returns.
 */
#include "engine/ui/DropShadow.h"

#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

namespace engine {

// With spread 3 and offset (0, -4), an image at (0, 0) sized 100 x 40 gives (-3, -7) sized 106 x
// 46.
Rect DropShadow::ShadowRect(const Rect& imageRect) const {
  return {imageRect.x - spread + offset.x, imageRect.y - spread + offset.y, imageRect.width + 2.0f * spread,
          imageRect.height + 2.0f * spread};
}

const std::shared_ptr<Sprite>& DropShadow::SpriteUnder(const Image& image) const {
  return sprite != nullptr ? sprite : image.sprite;
}

std::vector<UiVertex> DropShadow::Triangles(const Image& image) const {
  const Rect target = ShadowRect(image.GetDrawingRect());
  // A negative spread can shrink the target to nothing, which yields no triangles.
  if (!(target.width > 0.0f) || !(target.height > 0.0f)) return {};
  if (sprite != nullptr) return ImageGeometry::Sliced(target, *sprite, pixelsPerUnitMultiplier);
  // The image's own shape, moved and grown.
  if (image.type == Image::Type::Sliced && image.HasBorder()) {
    // Slicing again for the grown target avoids stretching the border, as the remapping below
    // would.
    return ImageGeometry::Sliced(target, *image.sprite, image.pixelsPerUnitMultiplier);
  }
  const Rect source = image.GetDrawingRect();
  if (!(source.width > 0.0f) || !(source.height > 0.0f)) return {};
  std::vector<UiVertex> vertices = ImageGeometry::Triangles(image);
  for (UiVertex& vertex : vertices) {
    // Moves each vertex by its fraction of the source: x = 25 of 0 to 100 is 0.25, which in a
    // target starting at -3 and 106 wide lands at 23.5.
    vertex.position = {target.x + (vertex.position.x - source.x) / source.width * target.width,
                       target.y + (vertex.position.y - source.y) / source.height * target.height};
  }
  return vertices;
}

Color DropShadow::ColorUnder(const Image& image) const {
  Color shadow = color;
  shadow.a *= image.EffectiveColor().a;
  return shadow;
}

}  // namespace engine
