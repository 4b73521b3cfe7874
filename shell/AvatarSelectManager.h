#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace quorvex {

// Holds the scene's avatar panels; nothing reads it.
class AvatarSelectManager : public engine::Component {
  ENGINE_COMPONENT(AvatarSelectManager)

 public:
  std::vector<engine::Ref<engine::GameObject>> avatarsPanels;
};

}  // namespace quorvex
