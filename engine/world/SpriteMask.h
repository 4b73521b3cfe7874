#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/world/Sprite.h"

#include <memory>

namespace engine {

// An axis-aligned world rectangle inside which sprite renderers set to
// VisibleInsideMask are drawn. The rectangle is the mask sprite's box when
// there is a sprite, else a box of `size` local units centred on the object,
// carried through the transform either way.
class SpriteMask : public Component {
  ENGINE_COMPONENT(SpriteMask)

 public:
  std::shared_ptr<Sprite> sprite;
  Vector2 size{1.0f, 1.0f};

  Rect worldRect() const;
  bool Contains(Vector2 worldPoint) const { return worldRect().Contains(worldPoint); }
};

}  // namespace engine
