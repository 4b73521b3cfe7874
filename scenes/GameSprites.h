#pragma once

#include "engine/math/Color.h"
#include "engine/world/Sprite.h"

#include <memory>

namespace quorvex {

// The small pictures the game scene draws itself: marks, effects, stars,
// the turn control's icons, the labels' pills and the info box's background.
// Each is drawn smooth-edged into a texture (`pixels` × `pixels` unless said
// otherwise) and shown at `pixelsPerUnit`. White shapes take the colour of
// the renderer or image that tints them.
class GameSprites {
 public:
  GameSprites() = delete;

  // A filled disc.
  static std::shared_ptr<engine::Sprite> Dot(int pixels, float pixelsPerUnit);
  // A white disc inside a rim of `rim` that is `rimShare` of the radius: a
  // marker that takes its renderer's colour and stays seen on light pictures.
  static std::shared_ptr<engine::Sprite> RimmedDot(int pixels, float pixelsPerUnit, float rimShare, engine::Color rim);
  // A white square one unit across (a line, when stretched).
  static std::shared_ptr<engine::Sprite> Solid();
  // A ring whose band is `thickness` of the radius.
  static std::shared_ptr<engine::Sprite> Ring(int pixels, float pixelsPerUnit, float thickness);
  // A diagonal cross.
  static std::shared_ptr<engine::Sprite> Cross(int pixels, float pixelsPerUnit);
  // A five-pointed star in `fill` with a darker rim.
  static std::shared_ptr<engine::Sprite> Star(int pixels, engine::Color fill);
  // A person from the front (face shown) or from the back (hair shown), in `color`.
  static std::shared_ptr<engine::Sprite> Person(int pixels, engine::Color color, bool fromTheBack);
  // A box of `width` × `height` pixels in `fill` with corners of `radius` pixels
  // (half the height makes a pill).
  static std::shared_ptr<engine::Sprite> RoundedBox(int width, int height, engine::Color fill, float radius);
};

}  // namespace quorvex
