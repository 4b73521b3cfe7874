#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/world/Bounds.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteMaskInteraction.h"

#include <memory>

namespace engine {

// Draws a sprite at its object's transform, tinted by `color`. Renderers are
// drawn by sortingOrder, then from far (high z) to near, then in hierarchy order.
class SpriteRenderer : public Component {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // The world-space box the sprite covers; an empty box at the object's
  // position when there is no sprite.
  Bounds bounds() const;
};

}  // namespace engine
