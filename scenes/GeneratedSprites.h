#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace quorvex {

// Shapes drawn in code for the menus: backgrounds and the stand-ins shown
// where a picture of the content is missing.
class GeneratedSprites {
 public:
  GeneratedSprites() = delete;

  // A white disc with a soft edge, to be tinted by its image's colour.
  static std::shared_ptr<engine::Sprite> Disc(const std::string& name = "Disc");
  // A vertical blend from `top` to `bottom`, stretched over what it fills.
  static std::shared_ptr<engine::Sprite> VerticalGradient(engine::Color top, engine::Color bottom,
                                                          const std::string& name = "Gradient");
  // A disc of `color` with a white tick: a check box's or a list's "chosen" mark.
  static std::shared_ptr<engine::Sprite> CheckBadge(engine::Color color, const std::string& name = "Check");
  // A white padlock, to be tinted: the stand-in of a missing lock icon.
  static std::shared_ptr<engine::Sprite> Padlock(const std::string& name = "Padlock");
  // A disc of `color` with a lighter ring inside: a topic's or an avatar's
  // stand-in, named like the picture it replaces.
  static std::shared_ptr<engine::Sprite> Badge(engine::Color color, const std::string& name);
};

}  // namespace quorvex
