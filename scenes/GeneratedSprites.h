#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace quorvex {

// Pictures drawn in code: the stand-ins the menus show where a picture of
// the content (a topic's icon, an avatar) is missing.
class GeneratedSprites {
 public:
  GeneratedSprites() = delete;

  // A disc of `color` with a lighter ring inside, named like the picture it
  // stands in for.
  static std::shared_ptr<engine::Sprite> Badge(engine::Color color, const std::string& name);
};

}  // namespace quorvex
