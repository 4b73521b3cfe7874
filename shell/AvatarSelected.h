#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace quorvex {

// Puts the picture of a chosen avatar into the image on its own object (the
// player editor's avatar image, whose picture name the player manager stores).
class AvatarSelected : public engine::Component {
  ENGINE_COMPONENT(AvatarSelected)

 public:
  void SelectAvatar(const engine::Image& avatar);
};

}  // namespace quorvex
