#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImageGeometry.h"

#include <memory>
#include <vector>

namespace engine {

class Image;
class Sprite;

// A shadow drawn beneath the Image on the same object, before it: `sprite`
// (sliced by its border, so a blurred rounded rectangle keeps its soft edge
// at any size) over the image's rectangle grown by `spread` on every side and
// moved by `offset`. Without a sprite, the image's own shape is drawn in the
// shadow's colour. The image's alpha (canvas groups included) fades the
// shadow with it. Several shadows on one object are drawn in component order.
class DropShadow : public Component {
  ENGINE_COMPONENT(DropShadow)

 public:
  static constexpr Color kDefaultColor{0.0f, 0.0f, 0.0f, 0.2f};
  static constexpr Vector2 kDefaultOffset{0.0f, -4.0f};

  std::shared_ptr<Sprite> sprite;
  Color color = kDefaultColor;
  // In the image's local units (canvas units on an unscaled object).
  Vector2 offset = kDefaultOffset;
  float spread = 0.0f;
  // As on Image: scales the sprite's border.
  float pixelsPerUnitMultiplier = 1.0f;

  // Where the shadow is drawn for an image drawn in `imageRect`.
  Rect ShadowRect(const Rect& imageRect) const;
  // Its triangles beneath `image`, in the image's local space.
  std::vector<UiVertex> Triangles(const Image& image) const;
  // The sprite the triangles sample: its own, else the image's (may be nullptr: a plain fill).
  const std::shared_ptr<Sprite>& SpriteUnder(const Image& image) const;
  // The colour to draw with, faded by the image's effective alpha.
  Color ColorUnder(const Image& image) const;
};

}  // namespace engine
